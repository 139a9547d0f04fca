/*
 * Benchmark timings come in through CollectingReporter, which turns each measured repetition into
 * seconds and stores it in Results under the benchmark's registered name, or stores the error
 * instead. Report code then asks Results for medians by that same name, so the two spellings must
 * agree. Queries about a name that was not stored give 0 or a reason rather than throwing. Table
 * gathers rows first and lays them out only in Print, when the widest cells are known.
 */
#include "Results.h"

#include <algorithm>
#include <cstdio>
#include <iomanip>

namespace bench {

bool Results::Has(const std::string& name) const {
    // One failed repetition is enough to make this false, even when others left times, for the
    // error stays beside them.
    auto it = measured_.find(name);
    return it != measured_.end() && it->second.error.empty() && !it->second.seconds.empty();
}

namespace {

// Takes a copy, so sorting leaves the stored order alone; 1, 2, 4 and 9 give (2 + 4) / 2 = 3.
double MedianOf(std::vector<double> s) {
    if (s.empty()) {
        return 0;
    }
    std::sort(s.begin(), s.end());
    const size_t n = s.size();
    return n % 2 == 1 ? s[n / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
}

}  // namespace

double Results::Median(const std::string& name) const {
    return Has(name) ? MedianOf(measured_.at(name).seconds) : 0;
}

double Results::WallMedian(const std::string& name) const {
    return Has(name) ? MedianOf(measured_.at(name).wall) : 0;
}

std::string Results::Error(const std::string& name) const {
    auto it = measured_.find(name);
    if (it == measured_.end() || (it->second.error.empty() && it->second.seconds.empty())) {
        return "did not run";
    }
    return it->second.error;
}

std::size_t Results::Count(const std::string& name) const {
    auto it = measured_.find(name);
    return it == measured_.end() ? 0 : it->second.seconds.size();
}

std::string Results::Missing(std::initializer_list<std::string> names) const {
    for (const std::string& name : names) {
        if (!Has(name)) {
            const std::string why = Error(name);
            return "not measured: " + name + (why.empty() ? "" : " (" + why + ")");
        }
    }
    return "";
}

bool CollectingReporter::ReportContext(const Context& context) {
    *progress_ << "running on " << context.cpu_info.num_cpus << " CPUs at "
               << context.cpu_info.cycles_per_second / 1e6 << " MHz\n";
    return true;
}

void CollectingReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // With repetitions the library also reports aggregates such as mean and standard
        // deviation; kept as samples, they would distort the median.
        if (run.run_type != Run::RT_Iteration) {
            continue;
        }
        const std::string name = run.run_name.function_name;
        if (run.error_occurred) {
            results_->Fail(name, run.error_message);
            *progress_ << name << ": failed: " << run.error_message << "\n";
            continue;
        }
        // The adjusted time is per iteration in the benchmark's own unit: 12.5 in milliseconds,
        // divided by 1000, is stored as 0.0125.
        const double seconds =
            run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        const double wall =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        results_->Add(name, seconds, wall);
        *progress_ << std::left << std::setw(48) << name << " " << Millis(seconds) << " ("
                   << run.iterations << " iterations)\n";
    }
    progress_->flush();
}

void Table::Section(const std::string& title) { rows_.push_back({title}); }

void Table::Row(std::vector<std::string> cells) {
    // A lone cell would be taken for a section title by Print, so it gets an empty second one.
    cells.resize(std::max(cells.size(), size_t{2}));
    rows_.push_back(std::move(cells));
}

void Table::Print(std::ostream& out) const {
    std::vector<size_t> widths(header_.size(), 0);
    auto widen = [&](const std::vector<std::string>& cells) {
        for (size_t i = 0; i < cells.size() && i < widths.size(); ++i) {
            widths[i] = std::max(widths[i], cells[i].size());
        }
    };
    widen(header_);
    for (const auto& row : rows_) {
        // Titles may run past the columns and must not stretch the first one.
        if (row.size() > 1) {
            widen(row);
        }
    }
    size_t total = 0;
    for (size_t w : widths) {
        total += w + 2;
    }
    auto print = [&](const std::vector<std::string>& cells) {
        std::string line;
        for (size_t i = 0; i < widths.size(); ++i) {
            const std::string cell = i < cells.size() ? cells[i] : "";
            line += cell;
            if (i + 1 < widths.size()) {
                line += std::string(widths[i] - cell.size() + 2, ' ');
            }
        }
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        out << line << "\n";
    };
    print(header_);
    // The last column has no gap after it: widths 10 and 6 make total 20 and a rule of 18.
    out << std::string(total - 2, '-') << "\n";
    for (const auto& row : rows_) {
        if (row.size() == 1) {
            out << row[0] << "\n";
        } else {
            print(row);
        }
    }
}

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof(text), "%.*f", decimals, value);
    return text;
}

std::string Rate(double bytes, double seconds) {
    if (seconds <= 0) {
        return "-";
    }
    const double mbs = bytes / seconds / 1e6;
    return Fixed(mbs, mbs < 100 ? 1 : 0) + " MB/s";
}

std::string Millis(double seconds) {
    if (seconds <= 0) {
        return "-";
    }
    const double ms = seconds * 1e3;
    // About four significant digits: 0.0042 s gives 4.200, 0.042 s 42.00 and 0.42 s 420.0.
    return Fixed(ms, ms < 10 ? 3 : (ms < 100 ? 2 : 1)) + " ms";
}

std::string NanosPer(double seconds, double count) {
    if (count <= 0) {
        return "-";
    }
    return Fixed(seconds / count * 1e9, 1) + " ns";
}

std::string Verdict(bool met) { return met ? "met" : "NOT met"; }

}  // namespace bench
