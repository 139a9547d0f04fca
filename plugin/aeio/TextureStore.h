// The decoded textures of the module's footage, kept apart from the options blocks the host
// saves with a project: one entry per in-spec, keyed by its handle. The host keeps an in-spec
// for every footage item while a project is open and may call from several threads, so the
// store is guarded by one mutex and holds at most a budget of decoded pixels: beyond it the
// least recently used textures are released, and the next draw of one decodes it again.
//
// Entries are shared: a draw keeps the bitmap it took alive while another thread releases it.
//
// The module's store grants what its budget leaves free to the pool that keeps released
// bitmap buffers for reuse, so that those count in the budget too and are given back first
// when textures need the room.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "aeio/BaseBitmap.h"
#include "container/BufferPool.h"

class TextureStore {
  public:
    // The module's one store. Its budget comes from KARVOS_TEXTURE_MEMORY_MB (mebibytes) when
    // that holds a whole number, else from an eighth of the machine's physical memory.
    static TextureStore& Module();

    // pool, when given, is granted the room the budget leaves free.
    explicit TextureStore(uint64_t budgetBytes, BufferPool* pool = nullptr)
        : budget_(budgetBytes), pool_(pool) {}
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // The key's texture, now the most recently used; null when the store holds none.
    std::shared_ptr<BaseBitmap> Find(const void* key);
    // Holds bitmap for key (replacing what the key had), then releases the least recently used
    // other textures until the store is within its budget. The key's own texture always stays,
    // also when it alone is larger than the budget.
    void Put(const void* key, std::shared_ptr<BaseBitmap> bitmap);
    // Forgets the key's texture, if any.
    void Release(const void* key);

    uint64_t BudgetBytes() const;
    // Sets another budget (releasing textures beyond it) and returns the one before.
    uint64_t SetBudgetBytes(uint64_t bytes);
    uint64_t BytesHeld() const;
    std::size_t Count() const;

    // The bytes a bitmap's buffers take.
    static uint64_t BytesOf(const BaseBitmap& bitmap);

  private:
    struct Entry {
        const void* key;
        std::shared_ptr<BaseBitmap> bitmap;
        uint64_t bytes;
    };
    using Order = std::list<Entry>;  // most recently used first

    // Unlinks the least recently used entries but keep until within the budget; the caller
    // drops them after unlocking.
    void Trim(const void* keep, Order* released);
    // Grants the pool what the budget leaves free; the buffers it gives back, to be released
    // after unlocking. The lock is held.
    BufferPool::Surplus GrantRoom();

    mutable std::mutex mutex_;
    uint64_t budget_;
    BufferPool* pool_;
    uint64_t held_ = 0;
    Order order_;
    std::unordered_map<const void*, Order::iterator> index_;
};

// The budget the environment or the machine gives: KARVOS_TEXTURE_MEMORY_MB when set to a whole
// number of mebibytes, else an eighth of the physical memory (512 MiB when that is unknown).
uint64_t DefaultTextureBudget();
// The same from the variable's text (null when unset) and the machine's memory (0: unknown).
uint64_t TextureBudgetFrom(const char* setting, uint64_t physicalBytes);
