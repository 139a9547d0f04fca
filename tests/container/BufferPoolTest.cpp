// The pool keeps released buffers only within its room, hands one back only for the same size
// and the same release, and gives back the oldest first when its room shrinks; what it gives
// back is released exactly once, when the surplus goes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "container/BufferPool.h"

namespace {

// Shared by the tests, so each one clears it first: malloc may hand out an address again, and a
// leftover entry would then look like a second release.
std::set<void*>& Released() {
    static std::set<void*> released;
    return released;
}
void CountingRelease(void* buffer) {
    EXPECT_TRUE(Released().insert(buffer).second) << "released twice";
    std::free(buffer);
}
// Does the same work at another address, which is what lets a test show that the release function
// is part of the match.
void OtherRelease(void* buffer) { CountingRelease(buffer); }

}  // namespace

TEST(BufferPool, KeepsWithinItsRoomAndHandsOutOnlyTheSameSizeAndRelease) {
    Released().clear();
    BufferPool pool;
    void* a = std::malloc(100);
    EXPECT_FALSE(pool.Keep(a, 100, &CountingRelease)) << "no room granted yet";
    pool.SetRoom(250);
    ASSERT_TRUE(pool.Keep(a, 100, &CountingRelease));
    void* b = std::malloc(100);
    ASSERT_TRUE(pool.Keep(b, 100, &CountingRelease));
    // 200 bytes are kept already, and 60 more would make 260 against a room of 250. A refused
    // buffer stays with the caller, which therefore frees it here.
    void* c = std::malloc(60);
    EXPECT_FALSE(pool.Keep(c, 60, &CountingRelease)) << "beyond the room";
    std::free(c);
    EXPECT_EQ(200u, pool.BytesKept());

    EXPECT_EQ(nullptr, pool.Take(99, &CountingRelease));
    EXPECT_EQ(nullptr, pool.Take(100, &OtherRelease)) << "another memory's buffer";
    EXPECT_EQ(b, pool.Take(100, &CountingRelease)) << "the newest first";
    EXPECT_EQ(100u, pool.BytesKept());
    // A taken buffer belongs to the caller again. Freeing it directly bypasses CountingRelease, so
    // the set stays empty.
    std::free(b);
    EXPECT_TRUE(Released().empty());
    {
        BufferPool::Surplus all = pool.TakeAll();
        EXPECT_EQ(1u, all.Count());
        EXPECT_TRUE(Released().empty()) << "released only when the surplus goes";
    }
    EXPECT_EQ(std::set<void*>{a}, Released());
    EXPECT_EQ(0u, pool.BytesKept());
}

TEST(BufferPool, ASmallerRoomGivesBackTheOldestFirst) {
    Released().clear();
    BufferPool pool;
    pool.SetRoom(1000);
    std::vector<void*> buffers;
    for (int i = 0; i < 4; ++i) {
        buffers.push_back(std::malloc(200));
        ASSERT_TRUE(pool.Keep(buffers.back(), 200, &CountingRelease));
    }
    {
        // Four buffers make 800 bytes. Dropping the first leaves 600, still over 450, and dropping
        // the second leaves 400, which fits. The two are released when the surplus leaves this
        // block.
        BufferPool::Surplus surplus = pool.SetRoom(450);
        EXPECT_EQ(2u, surplus.Count());
    }
    EXPECT_EQ((std::set<void*>{buffers[0], buffers[1]}), Released());
    EXPECT_EQ(400u, pool.BytesKept());
    { BufferPool::Surplus none = pool.SetRoom(450); }
    EXPECT_EQ(2u, Released().size());
    { BufferPool::Surplus rest = pool.SetRoom(0); }
    EXPECT_EQ(4u, Released().size());
}
