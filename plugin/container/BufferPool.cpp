/*
 * Keeps buffers that are no longer in use for later reuse, up to a limit in bytes. Keep takes a
 * buffer over together with the function that frees it, and Take hands out one that fits. Buffers
 * that have to go are moved into a Surplus, whose destructor frees them, so SetRoom and TakeAll
 * can return it and leave the slow freeing until the mutex is released.
 */
#include "container/BufferPool.h"

#include <utility>

BufferPool::Surplus::~Surplus() {
    for (const Buffer& buffer : buffers_) {
        buffer.release(buffer.data);
    }
}

BufferPool::Surplus::Surplus(Surplus&& other) noexcept : buffers_(std::move(other.buffers_)) {
    other.buffers_.clear();
}

BufferPool::Surplus& BufferPool::Surplus::operator=(Surplus&& other) noexcept {
    if (this != &other) {
        // Takes over the present buffers and frees them at the end of this block, after the new
        // ones have moved in.
        Surplus old(std::move(*this));
        buffers_ = std::move(other.buffers_);
        other.buffers_.clear();
    }
    return *this;
}

BufferPool& BufferPool::Module() {
    // Never destroyed, like the store that grants its room: a late release still finds it.
    static BufferPool* const pool = new BufferPool();
    return *pool;
}

BufferPool::~BufferPool() { Surplus all = TakeAll(); }

void* BufferPool::Take(std::size_t bytes, Release release) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The newest first: its pages are the likeliest to be in the caches still.
    for (auto it = buffers_.rbegin(); it != buffers_.rend(); ++it) {
        if (it->bytes == bytes && it->release == release) {
            void* const data = it->data;
            kept_ -= it->bytes;
            // A reverse iterator's base() lies one element past it, so the next one's base() is
            // the matched buffer itself.
            buffers_.erase(std::next(it).base());
            return data;
        }
    }
    return nullptr;
}

// On false the buffer remains the caller's to release.
bool BufferPool::Keep(void* buffer, std::size_t bytes, Release release) {
    if (buffer == nullptr || release == nullptr) {
        return false;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // Subtracting avoids an overflow of kept_ + bytes, and the first test keeps the subtraction
    // from wrapping. With room 100 and 70 kept, 40 more is refused because 70 > 60.
    if (bytes > room_ || kept_ > room_ - bytes) {
        return false;
    }
    try {
        buffers_.push_back(Buffer{buffer, bytes, release});
    } catch (...) {
        return false;  // no room for the note: the buffer goes back as it would have
    }
    kept_ += bytes;
    return true;
}

void BufferPool::Shrink(Surplus* surplus) {
    std::size_t dropped = 0;
    // Drops the oldest first and stops as soon as the rest fits: 30, 20 and 40 bytes in a room of
    // 50 lose the first two.
    while (kept_ > room_ && dropped < buffers_.size()) {
        kept_ -= buffers_[dropped].bytes;
        ++dropped;
    }
    if (dropped == 0) {
        return;
    }
    try {
        surplus->buffers_.insert(surplus->buffers_.end(), buffers_.begin(),
                                 buffers_.begin() + static_cast<std::ptrdiff_t>(dropped));
    } catch (...) {
        // Without room for the list the buffers are released here, under the lock.
        for (std::size_t i = 0; i < dropped; ++i) {
            buffers_[i].release(buffers_[i].data);
        }
    }
    buffers_.erase(buffers_.begin(), buffers_.begin() + static_cast<std::ptrdiff_t>(dropped));
}

BufferPool::Surplus BufferPool::SetRoom(uint64_t room) {
    Surplus surplus;
    std::lock_guard<std::mutex> lock(mutex_);
    room_ = room;
    Shrink(&surplus);
    return surplus;
}

uint64_t BufferPool::Room() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return room_;
}

uint64_t BufferPool::BytesKept() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return kept_;
}

BufferPool::Surplus BufferPool::TakeAll() {
    Surplus surplus;
    std::lock_guard<std::mutex> lock(mutex_);
    surplus.buffers_.swap(buffers_);
    kept_ = 0;
    return surplus;
}
