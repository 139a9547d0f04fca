// What one run of the benchmark program measured: the CPU seconds of every repetition of every
// benchmark, by name, and the table the figures are printed in.
#pragma once

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace bench {

class Results {
  public:
    // The CPU seconds of the benchmark's thread, and the wall-clock seconds, of one
    // repetition.
    void Add(const std::string& name, double seconds, double wallSeconds) {
        measured_[name].seconds.push_back(seconds);
        measured_[name].wall.push_back(wallSeconds);
    }
    void Fail(const std::string& name, const std::string& why) { measured_[name].error = why; }

    // Whether the benchmark ran at least once without failing.
    bool Has(const std::string& name) const;
    // The median seconds per iteration over the repetitions; 0 when it did not run.
    double Median(const std::string& name) const;
    // The median wall-clock seconds: the figure for work spread over several threads, whose
    // CPU time is not the benchmark thread's alone.
    double WallMedian(const std::string& name) const;
    // Why it failed, or empty.
    std::string Error(const std::string& name) const;
    // Repetitions that ran for the benchmark.
    std::size_t Count(const std::string& name) const;
    // "not measured: " and why the first of the benchmarks that did not run failed.
    std::string Missing(std::initializer_list<std::string> names) const;

  private:
    struct Measured {
        std::vector<double> seconds;
        std::vector<double> wall;
        std::string error;
    };
    std::map<std::string, Measured> measured_;
};

// Collects every repetition into the results and shows progress on the given stream.
class CollectingReporter : public benchmark::BenchmarkReporter {
  public:
    CollectingReporter(Results* results, std::ostream* progress)
        : results_(results), progress_(progress) {}
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;

  private:
    Results* results_;
    std::ostream* progress_;
};

// A text table: sections of rows, columns as wide as their widest cell.
class Table {
  public:
    explicit Table(std::vector<std::string> header) : header_(std::move(header)) {}
    void Section(const std::string& title);
    void Row(std::vector<std::string> cells);
    void Print(std::ostream& out) const;

  private:
    std::vector<std::string> header_;
    // A row with one cell and no others is a section title.
    std::vector<std::vector<std::string>> rows_;
};

// Number formatting for the table.
std::string Fixed(double value, int decimals);
std::string Rate(double bytes, double seconds);      // "1234 MB/s"
std::string Millis(double seconds);                  // "12.3 ms"
std::string NanosPer(double seconds, double count);  // "45.6 ns"

// A goal: "met" or "NOT met" after the ratio and what it must reach.
std::string Verdict(bool met);

}  // namespace bench
