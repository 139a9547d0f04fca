// The pool when work fails: an exception of the work alongside, of a piece on the calling
// thread or of a piece on a worker stops the job (no further piece starts, the running ones
// finish) and leaves Run on the caller's thread, with nothing of the job left on the queue, so
// the pool goes on serving; and a pool whose threads cannot all be started (no memory for a
// thread or for the list of them) is a smaller one, down to the caller alone.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "FailingAllocation.h"
#include "concurrency/WorkerPool.h"

namespace {

struct PieceFailed {
    int64_t index;
};

enum class Where { kMeanwhile, kCallerPiece, kWorkerPiece };

const char* Named(Where where) {
    switch (where) {
        case Where::kMeanwhile:
            return "meanwhile";
        case Where::kCallerPiece:
            return "a piece on the caller";
        default:
            return "a piece on a worker";
    }
}

// Every piece of a job of count runs once, after the pool survived a failed one.
void ExpectPoolServes(WorkerPool& pool, int64_t count) {
    std::vector<std::atomic<int>> runs(static_cast<size_t>(count));
    pool.Run(count, [&](int64_t i) { runs[static_cast<size_t>(i)].fetch_add(1); });
    for (int64_t i = 0; i < count; ++i) {
        EXPECT_EQ(runs[static_cast<size_t>(i)].load(), 1) << "piece " << i;
    }
}

}  // namespace

TEST(WorkerPool, AnExceptionStopsTheJobAndLeavesRunOnTheCaller) {
    constexpr int64_t kCount = 64;
    for (const int threads : {1, 4}) {
        for (const Where where : {Where::kMeanwhile, Where::kCallerPiece, Where::kWorkerPiece}) {
            if (threads == 1 && where == Where::kWorkerPiece) {
                continue;  // no worker to throw on
            }
            SCOPED_TRACE(std::to_string(threads) + " threads, " + Named(where) + " throws");
            WorkerPool pool(threads);
            ASSERT_EQ(pool.Threads(), threads);
            const std::thread::id caller = std::this_thread::get_id();
            std::atomic<int64_t> started{0};
            std::atomic<int64_t> running{0};
            std::atomic<bool> thrown{false};
            const auto piece = [&](int64_t i) {
                started.fetch_add(1);
                running.fetch_add(1);
                const bool onCaller = std::this_thread::get_id() == caller;
                const bool throws =
                    (where == Where::kCallerPiece && onCaller) ||
                    (where == Where::kWorkerPiece && !onCaller && !thrown.exchange(true));
                if (throws) {
                    thrown = true;
                    running.fetch_sub(1);
                    throw PieceFailed{i};
                }
                // Slow pieces: the ones that run beside the failure are still running when it
                // happens, and must have finished when Run leaves. On the caller, a piece waits
                // for a worker's failure, so that the workers surely have pieces to take.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                for (int waited = 0;
                     where == Where::kWorkerPiece && onCaller && !thrown && waited < 5000;
                     ++waited) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                running.fetch_sub(1);
            };
            const std::function<void()> meanwhile = [&] {
                if (where == Where::kMeanwhile) {
                    thrown = true;
                    throw std::bad_alloc();
                }
            };
            bool caught = false;
            try {
                pool.Run(kCount, piece, meanwhile);
            } catch (const std::bad_alloc&) {
                caught = where == Where::kMeanwhile;
            } catch (const PieceFailed&) {
                caught = where != Where::kMeanwhile;
            }
            EXPECT_TRUE(caught) << "the first exception leaves Run";
            EXPECT_EQ(running.load(), 0) << "the pieces running beside the failure finished";
            EXPECT_LT(started.load(), kCount) << "no further pieces started";
            ExpectPoolServes(pool, 200);
        }
    }
}

TEST(WorkerPool, ExceptionsOfSeveralCallersStayWithTheirOwnJobs) {
    WorkerPool pool(4);
    constexpr int kRounds = 100;
    std::atomic<int> wrong{0};
    auto caller = [&](int which) {
        for (int round = 0; round < kRounds; ++round) {
            try {
                pool.Run(16, [&](int64_t i) {
                    if (i == (round + which) % 16) {
                        throw PieceFailed{which};
                    }
                });
                wrong.fetch_add(1);
            } catch (const PieceFailed& failed) {
                if (failed.index != which) {
                    wrong.fetch_add(1);
                }
            }
        }
    };
    std::thread other(caller, 1);
    caller(0);
    other.join();
    EXPECT_EQ(wrong.load(), 0);
    ExpectPoolServes(pool, 100);
}

TEST(WorkerPool, ThreadsThatCannotStartLeaveASmallerPool) {
    constexpr int kThreads = 5;
    // The list of threads and every thread's start take allocations: each of the first ones
    // fails in turn, the last case none.
    for (std::size_t nth = 1; nth <= 12; ++nth) {
        SCOPED_TRACE("allocation " + std::to_string(nth) + " fails");
        fixture::FailAllocation(nth);
        std::optional<WorkerPool> pool;
        EXPECT_NO_THROW(pool.emplace(kThreads));
        const bool failed = fixture::AllocationFailed();
        fixture::FailAllocation(0);
        if (!pool.has_value()) {
            ADD_FAILURE() << "no pool at all";
            continue;  // the later cases are the ones that ended the process
        }
        EXPECT_GE(pool->Threads(), 1);
        EXPECT_LE(pool->Threads(), kThreads);
        if (!failed) {
            EXPECT_EQ(pool->Threads(), kThreads);
        } else {
            EXPECT_LT(pool->Threads(), kThreads);
        }
        ExpectPoolServes(*pool, 100);
    }
}
