// Large buffers kept for reuse after their owner let go of them: a texture's pixel buffers and
// the bytes of the file it was read from. Memory fresh from the system costs a page fault for
// every page on its first touch, and giving it back costs as much again; a buffer that was
// written before is written again at the speed of memory.
//
// The pool keeps buffers only within a room it is granted (the texture store grants what its
// budget leaves free, so kept buffers count in the budget); a smaller room gives back the
// buffers beyond it first. A buffer is handed out again only for the same size, and only to
// a caller that would release it the same way, so that replaced allocators (tests) always see
// their own buffers. Kept buffers hold whatever was last written into them.
//
// Several threads may keep and take buffers at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

class BufferPool {
  public:
    using Release = void (*)(void* buffer);

    struct Buffer {
        void* data;
        std::size_t bytes;
        Release release;
    };

    // Buffers that left the pool to be released; released when this goes, outside the pool's
    // lock (and the caller's): giving a large buffer back to the system takes a while.
    class Surplus {
      public:
        Surplus() = default;
        ~Surplus();
        Surplus(Surplus&& other) noexcept;
        Surplus& operator=(Surplus&& other) noexcept;
        Surplus(const Surplus&) = delete;
        Surplus& operator=(const Surplus&) = delete;

        std::size_t Count() const { return buffers_.size(); }

      private:
        friend class BufferPool;
        std::vector<Buffer> buffers_;
    };

    // The module's pool, whose room the module's texture store grants.
    static BufferPool& Module();

    BufferPool() = default;
    BufferPool(const BufferPool&) = delete;
    BufferPool& operator=(const BufferPool&) = delete;
    ~BufferPool();

    // A kept buffer of exactly bytes that release frees, taken out of the pool; null when there
    // is none.
    void* Take(std::size_t bytes, Release release);
    // Keeps buffer (of bytes, freed by release) when it fits the room beside what is kept
    // already; false when not kept, and the caller releases it.
    bool Keep(void* buffer, std::size_t bytes, Release release);

    // Grants room bytes; the buffers beyond it, the oldest first, come back in surplus.
    Surplus SetRoom(uint64_t room);
    uint64_t Room() const;
    uint64_t BytesKept() const;
    // Every kept buffer, for release.
    Surplus TakeAll();

  private:
    // Moves the oldest buffers into surplus until what is kept fits the room; the lock is held.
    void Shrink(Surplus* surplus);

    mutable std::mutex mutex_;
    uint64_t room_ = 0;
    uint64_t kept_ = 0;
    std::vector<Buffer> buffers_;  // oldest first
};
