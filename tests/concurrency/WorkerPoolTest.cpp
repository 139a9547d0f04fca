// The module's worker pool: every piece of a job runs exactly once and is done when Run returns,
// also while other callers run jobs of their own on the same pool; the size comes from
// KARVOS_THREADS or the machine; small work stays on the caller.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "concurrency/WorkerPool.h"

// Each piece adds to a counter of its own, so a lost piece shows as 0 and a repeated one as 2, and
// the message names the piece. Reading the counters straight after Run, with no further waiting,
// is what proves the pieces are done by then.
TEST(WorkerPool, RunsEveryPieceOnceBeforeItReturns) {
    struct Case {
        int threads;
        int64_t count;
    };
    // Covers a job without pieces, a pool of one thread, fewer pieces than threads (3 on 7) and
    // one piece more than threads (17 on 16).
    const Case cases[] = {{1, 0}, {1, 5}, {2, 1}, {2, 100}, {7, 3}, {7, 1000}, {16, 17}};
    for (const Case& c : cases) {
        WorkerPool pool(c.threads);
        EXPECT_EQ(pool.Threads(), c.threads);
        std::vector<std::atomic<int>> runs(static_cast<size_t>(c.count));
        pool.Run(c.count, [&](int64_t i) { runs[static_cast<size_t>(i)].fetch_add(1); });
        for (int64_t i = 0; i < c.count; ++i) {
            EXPECT_EQ(runs[static_cast<size_t>(i)].load(), 1)
                << c.threads << " threads, piece " << i << " of " << c.count;
        }
    }
}

// The second callable must run exactly once on the calling thread, even with count 0, where there
// is no piece to run beside it.
TEST(WorkerPool, WorkAlongsideStaysOnTheCaller) {
    for (int threads : {1, 3}) {
        for (int64_t count : {0, 1, 9}) {
            WorkerPool pool(threads);
            const std::thread::id caller = std::this_thread::get_id();
            // Plain int and bool are enough here because only the calling thread may touch them;
            // the piece counters are atomic because pieces may run on other threads.
            int alongside = 0;
            bool onCaller = false;
            std::vector<std::atomic<int>> runs(static_cast<size_t>(count));
            pool.Run(
                count, [&](int64_t i) { runs[static_cast<size_t>(i)].fetch_add(1); },
                [&] {
                    ++alongside;
                    onCaller = std::this_thread::get_id() == caller;
                });
            EXPECT_EQ(alongside, 1) << threads << " threads, " << count << " pieces";
            EXPECT_TRUE(onCaller);
            for (const std::atomic<int>& run : runs) {
                EXPECT_EQ(run.load(), 1);
            }
        }
    }
}

TEST(WorkerPool, CallersOnSeveralThreadsEachGetTheirOwnPiecesDone) {
    WorkerPool pool(4);
    constexpr int kCallers = 3;
    constexpr int kRounds = 200;
    // One slot per caller, written only by that caller's thread and read after the joins, so the
    // slots need no lock.
    std::vector<int> wrong(kCallers, 0);
    std::vector<std::thread> callers;
    for (int who = 0; who < kCallers; ++who) {
        callers.emplace_back([&pool, &wrong, who] {
            for (int round = 0; round < kRounds; ++round) {
                // Job sizes move between 1 and 23 from round to round: caller 0 asks for 1 piece
                // in round 0, 22 in round 3 and 6 in round 4.
                const int64_t count = 1 + (round * 7 + who) % 23;
                // Expected values are never negative, so a piece that did not run leaves a
                // recognisable -1.
                std::vector<int64_t> seen(static_cast<size_t>(count), -1);
                // The value mixes piece, caller and round, so results of an earlier job do not
                // pass for this one: caller 2 in round 5 expects 3 * 2 + 5 = 11 from piece 3. The
                // elements are not atomic, so Run must also make the pieces' writes visible to its
                // caller before it returns.
                pool.Run(count, [&](int64_t i) { seen[static_cast<size_t>(i)] = i * who + round; });
                for (int64_t i = 0; i < count; ++i) {
                    if (seen[static_cast<size_t>(i)] != i * who + round) {
                        ++wrong[static_cast<size_t>(who)];
                    }
                }
            }
        });
    }
    // Joining comes before the slots are read, and a std::thread destroyed while still joinable
    // would terminate the program.
    for (std::thread& caller : callers) {
        caller.join();
    }
    for (int who = 0; who < kCallers; ++who) {
        EXPECT_EQ(wrong[static_cast<size_t>(who)], 0) << "caller " << who;
    }
}

TEST(WorkerPool, SmallWorkStaysOnTheCaller) {
    WorkerPool one(1);
    WorkerPool eight(8, 1000);
    struct Case {
        const WorkerPool* pool;
        int64_t bytes;
        int64_t pieces;
    };
    // With 1000 bytes as the least per piece, the count is the bytes divided by 1000, rounded
    // down: 5999 gives 5. The huge size is held at 32, four for each of the eight threads.
    const Case cases[] = {
        {&one, int64_t{1} << 40, 1},  // one thread: never split
        {&eight, 1999, 1},            // below two pieces' worth
        {&eight, 2000, 2},            // as many pieces as the bytes allow
        {&eight, 5999, 5},           {&eight, int64_t{1} << 40, 32},  // a few per thread
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.pool->PiecesFor(c.bytes), c.pieces) << c.bytes << " bytes";
    }

    // Rows below the threshold come as one range on the calling thread.
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<std::pair<int64_t, int64_t>> ranges;
    bool elsewhere = false;
    // Ten rows of 100 bytes make 1000, less than the 2000 that two pieces need. The plain vector
    // and flag in the callable rely on that single range.
    RunRows(&eight, 10, 100, [&](int64_t from, int64_t to) {
        ranges.emplace_back(from, to);
        elsewhere = elsewhere || std::this_thread::get_id() != caller;
    });
    // The end of a range is exclusive, so {0, 10} means rows 0 to 9.
    EXPECT_EQ(ranges, (std::vector<std::pair<int64_t, int64_t>>{{0, 10}}));
    EXPECT_FALSE(elsewhere);
}

TEST(WorkerPool, RowRangesCoverEveryRowOnce) {
    WorkerPool pool(7, 1);
    for (int64_t count : {1, 2, 6, 7, 29, 1000}) {
        std::vector<std::atomic<int>> rows(static_cast<size_t>(count));
        std::atomic<int> ranges{0};
        // The least size of 1 byte makes the rows themselves the limit on splitting. With 2 rows
        // and 7 threads there can be at most two ranges, since an empty one fails the check
        // inside.
        RunRows(&pool, count, 64, [&](int64_t from, int64_t to) {
            EXPECT_LT(from, to);
            ranges.fetch_add(1);
            for (int64_t y = from; y < to; ++y) {
                rows[static_cast<size_t>(y)].fetch_add(1);
            }
        });
        for (int64_t y = 0; y < count; ++y) {
            EXPECT_EQ(rows[static_cast<size_t>(y)].load(), 1) << "row " << y << " of " << count;
        }
        // One row needs just one range, while two or more must arrive in at least two.
        EXPECT_GT(ranges.load(), count > 1 ? 1 : 0) << count << " rows are split";
    }
}

TEST(WorkerPool, ThreadCountFromTheEnvironmentOrTheMachine) {
    struct Case {
        const char* text;
        unsigned machine;
        int threads;
    };
    // Text counts only when all of it is a positive number; otherwise the machine's count is used.
    // Either source is held between 1 and 256, so "999" on 8 gives 256 and an unknown machine
    // count of 0 gives 1.
    const Case cases[] = {
        {nullptr, 16, 16}, {"", 16, 16},    {"4", 16, 4},        {"1", 16, 1},
        {"0", 16, 16},     {"-3", 16, 16},  {"abc", 8, 8},       {"4x", 8, 8},
        {"999", 8, 256},   {nullptr, 0, 1}, {nullptr, 999, 256},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ThreadCountFrom(c.text, c.machine), c.threads)
            << (c.text != nullptr ? c.text : "(unset)") << " on " << c.machine;
    }
}

TEST(WorkerPool, TheModulesPoolIsMadeAgainAfterItStops) {
    SetModuleThreadCount(3);
    // Drops a pool that may be left from earlier use, so that the next ModuleWorkers call makes
    // one with the three threads just set.
    StopModuleWorkers();
    std::shared_ptr<WorkerPool> held = ModuleWorkers();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->Threads(), 3);
    EXPECT_EQ(ModuleWorkers(), held) << "one pool for the module";
    // A weak pointer does not keep the pool alive, so it can show later when the last holder is
    // gone.
    std::weak_ptr<WorkerPool> watched = held;

    StopModuleWorkers();
    // A call still holding the pool finishes its work on it.
    std::atomic<int> done{0};
    held->Run(10, [&](int64_t) { done.fetch_add(1); });
    EXPECT_EQ(done.load(), 10);
    const std::shared_ptr<WorkerPool> fresh = ModuleWorkers();
    // Compared while the old pool is still held, so the new one cannot happen to sit at the same
    // address.
    EXPECT_NE(fresh, held);
    held.reset();
    EXPECT_TRUE(watched.expired()) << "the stopped pool ends with its last holder";

    // Work too small to split leaves the pool unmade.
    SetModuleThreadCount(2, 1000);
    StopModuleWorkers();
    // 1999 bytes are less than two pieces of 1000, so the caller gets null and has to do the work
    // itself; 2000 bytes are the first size that makes the pool.
    EXPECT_EQ(ModuleWorkersFor(1999), nullptr);
    const std::shared_ptr<WorkerPool> enough = ModuleWorkersFor(2000);
    ASSERT_NE(enough, nullptr);
    EXPECT_EQ(enough->Threads(), 2);

    SetModuleThreadCount(0);
    StopModuleWorkers();
    EXPECT_EQ(ModuleWorkers()->Threads(), ModuleThreadCount());
    // Leaves no module pool behind for tests that run later in the same process.
    StopModuleWorkers();
}
