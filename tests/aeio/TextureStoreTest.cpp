// The texture store's decoding under several threads: two draws of one in-spec that both miss
// decode its texture once (the second waits for the first's result, or decodes in turn when
// the first failed); a texture decoded for an in-spec released meanwhile goes to its draw
// alone; Put out of memory leaves the key's earlier texture in place. The ThreadSanitizer stage
// of the tests runs these.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <thread>

#include "aeio/BaseBitmap.h"
#include "aeio/TextureStore.h"
#include "concurrency/FailingAllocation.h"

namespace {

constexpr std::uint64_t kLarge = std::uint64_t{1} << 40;

std::shared_ptr<BaseBitmap> Texture(int64_t side, unsigned short value) {
    auto bitmap = std::make_shared<BaseBitmap>();
    bitmap->Init(side, side, 24);
    for (int64_t i = 0; i < 3 * side * side; ++i) {
        bitmap->pixels[i] = value;
    }
    return bitmap;
}

// A decode that holds until let go, so that a test can act while it runs.
class HeldDecode {
  public:
    // The decode's function: counts itself, says it started, waits, then gives result (a
    // texture when 0) or throws when result is -1.
    int operator()(std::shared_ptr<BaseBitmap>* bitmap) {
        calls.fetch_add(1);
        std::unique_lock<std::mutex> lock(mutex_);
        started_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return released_; });
        if (result == -1) {
            throw std::runtime_error("decode failed");
        }
        if (result == 0) {
            *bitmap = Texture(8, 7);
        }
        return result;
    }
    void WaitUntilStarted() {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return started_; });
    }
    void LetGo() {
        std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

    int result = 0;
    std::atomic<int> calls{0};

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool started_ = false;
    bool released_ = false;
};

// A decode that must not be called while the other runs, and gives a texture of its own.
int SecondDecode(std::atomic<int>* calls, std::shared_ptr<BaseBitmap>* bitmap) {
    calls->fetch_add(1);
    *bitmap = Texture(4, 9);
    return 0;
}

}  // namespace

TEST(TextureStore, TwoDrawsOfOneKeyDecodeOnce) {
    struct Case {
        const char* what;
        int firstResult;     // 0, an error code, or -1 for an exception
        bool secondDecodes;  // the waiting caller decodes in turn
    };
    const Case cases[] = {
        {"the first decodes", 0, false},
        {"the first fails", 5, true},
        {"the first throws", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextureStore store(kLarge);
        int key = 0;
        HeldDecode first;
        first.result = c.firstResult;
        std::shared_ptr<BaseBitmap> firstBitmap;
        int firstResult = 0;
        bool firstThrew = false;
        std::thread drawing([&] {
            try {
                firstResult = store.FindOrDecode(
                    &key, [&](auto* bitmap) { return first(bitmap); }, &firstBitmap);
            } catch (const std::runtime_error&) {
                firstThrew = true;
            }
        });
        first.WaitUntilStarted();
        std::atomic<int> secondCalls{0};
        std::atomic<bool> secondDone{false};
        std::shared_ptr<BaseBitmap> secondBitmap;
        int secondResult = -2;
        std::thread waiting([&] {
            secondResult = store.FindOrDecode(
                &key, [&](auto* bitmap) { return SecondDecode(&secondCalls, bitmap); },
                &secondBitmap);
            secondDone = true;
        });
        // The second caller waits for the first's result instead of decoding beside it.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(secondDone.load());
        EXPECT_EQ(secondCalls.load(), 0);
        first.LetGo();
        drawing.join();
        waiting.join();
        EXPECT_EQ(first.calls.load(), 1);
        EXPECT_EQ(secondResult, 0);
        EXPECT_EQ(secondCalls.load(), c.secondDecodes ? 1 : 0);
        if (c.firstResult == 0) {
            EXPECT_EQ(firstResult, 0);
            EXPECT_EQ(secondBitmap, firstBitmap) << "the first's texture, shared";
        } else {
            EXPECT_EQ(firstThrew, c.firstResult == -1);
            EXPECT_EQ(firstThrew ? 0 : firstResult, firstThrew ? 0 : c.firstResult);
            EXPECT_EQ(secondBitmap->width, 4) << "the second's own texture";
        }
        EXPECT_EQ(store.Find(&key), secondBitmap);
        EXPECT_EQ(store.Count(), 1u);
    }
}

TEST(TextureStore, OtherKeysDecodeWhileOneDoes) {
    TextureStore store(kLarge);
    int held = 0;
    int other = 0;
    HeldDecode first;
    std::shared_ptr<BaseBitmap> heldBitmap;
    std::thread drawing([&] {
        store.FindOrDecode(
            &held, [&](auto* bitmap) { return first(bitmap); }, &heldBitmap);
    });
    first.WaitUntilStarted();
    std::atomic<int> calls{0};
    std::shared_ptr<BaseBitmap> otherBitmap;
    EXPECT_EQ(store.FindOrDecode(
                  &other, [&](auto* bitmap) { return SecondDecode(&calls, bitmap); }, &otherBitmap),
              0);
    EXPECT_EQ(calls.load(), 1);
    first.LetGo();
    drawing.join();
    EXPECT_EQ(store.Count(), 2u);
}

TEST(TextureStore, ATextureDecodedForAReleasedKeyIsNotKept) {
    TextureStore store(kLarge);
    int key = 0;
    HeldDecode decode;
    std::shared_ptr<BaseBitmap> bitmap;
    int result = -2;
    std::thread drawing([&] {
        result = store.FindOrDecode(
            &key, [&](auto* b) { return decode(b); }, &bitmap);
    });
    decode.WaitUntilStarted();
    store.Release(&key);  // the in-spec is disposed of while its draw decodes
    decode.LetGo();
    drawing.join();
    EXPECT_EQ(result, 0);
    ASSERT_NE(bitmap, nullptr) << "the draw still has its texture";
    EXPECT_EQ(bitmap->width, 8);
    EXPECT_EQ(store.Find(&key), nullptr);
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_EQ(store.BytesHeld(), 0u);
    // A later draw of the key (a new in-spec at the same address) decodes and keeps again.
    std::atomic<int> calls{0};
    std::shared_ptr<BaseBitmap> again;
    EXPECT_EQ(store.FindOrDecode(
                  &key, [&](auto* b) { return SecondDecode(&calls, b); }, &again),
              0);
    EXPECT_EQ(store.Find(&key), again);
}

TEST(TextureStore, PutWithoutMemoryKeepsTheEarlierTexture) {
    TextureStore store(kLarge);
    int key = 0;
    int other = 0;
    const std::shared_ptr<BaseBitmap> earlier = Texture(8, 1);
    store.Put(&key, earlier);
    store.Put(&other, Texture(4, 2));
    const std::uint64_t held = store.BytesHeld();
    const std::shared_ptr<BaseBitmap> newer = Texture(16, 3);
    for (std::size_t nth = 1; nth <= 3; ++nth) {
        SCOPED_TRACE("allocation " + std::to_string(nth) + " fails");
        fixture::FailAllocation(nth);
        bool threw = false;
        try {
            store.Put(&key, newer);
        } catch (const std::bad_alloc&) {
            threw = true;
        }
        fixture::FailAllocation(0);
        if (!threw) {
            EXPECT_EQ(store.Find(&key), newer);  // Put needed fewer allocations
            break;
        }
        EXPECT_EQ(store.Find(&key), earlier);
        EXPECT_EQ(store.BytesHeld(), held);
        EXPECT_EQ(store.Count(), 2u);
    }
    store.Put(&key, newer);
    EXPECT_EQ(store.Find(&key), newer);
    EXPECT_EQ(store.BytesHeld(),
              held - TextureStore::BytesOf(*earlier) + TextureStore::BytesOf(*newer));
}
