// The decoded textures of the module's footage, kept apart from the options blocks the host
// saves with a project: one entry per in-spec, keyed by its handle. The host keeps an in-spec
// for every footage item while a project is open and may call from several threads, so the
// store is guarded by one mutex and holds at most a budget of decoded pixels: beyond it the
// least recently used textures are released, and the next draw of one decodes it again.
//
// Entries are shared: a draw keeps the bitmap it took alive while another thread releases it.
// A texture is decoded for one in-spec at a time: a second draw of it waits for the first's
// result instead of decoding the same file beside it, and a texture decoded for an in-spec the
// host disposed of meanwhile is handed to its draw but not kept.
//
// The module's store grants what its budget leaves free to the pool that keeps released
// bitmap buffers for reuse, so that those count in the budget too and are given back first
// when textures need the room.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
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
    // The key's texture as Find has it, else the one decode makes (0 and the bitmap, or its
    // own nonzero result), stored under the key as Put does unless the key was released while
    // decode ran (or there is no memory to store it: the caller still has it). While one caller
    // decodes for a key, others asking for it wait and take its texture, or decode themselves when
    // it failed. An exception of decode leaves here too.
    int FindOrDecode(const void* key,
                     const std::function<int(std::shared_ptr<BaseBitmap>*)>& decode,
                     std::shared_ptr<BaseBitmap>* bitmap);
    // Holds bitmap for key (replacing what the key had), then releases the least recently used
    // other textures until the store is within its budget. The key's own texture always stays,
    // also when it alone is larger than the budget. Running out of memory leaves the store as
    // it was, the key's earlier texture included.
    void Put(const void* key, std::shared_ptr<BaseBitmap> bitmap);
    // Forgets the key's texture, if any; a decode under way for the key keeps its result to
    // itself.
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
    // Put with the lock held; the texture the key had goes to released.
    void PutLocked(const void* key, std::shared_ptr<BaseBitmap> bitmap, Order* released);

    // A decode under way for a key: released when the key was released meanwhile.
    struct Decoding {
        bool released = false;
    };

    mutable std::mutex mutex_;
    uint64_t budget_;
    BufferPool* pool_;
    uint64_t held_ = 0;
    Order order_;
    std::unordered_map<const void*, Order::iterator> index_;
    std::unordered_map<const void*, Decoding> decoding_;
    std::condition_variable decoded_;
};

// The budget the environment or the machine gives: KARVOS_TEXTURE_MEMORY_MB when set to a whole
// number of mebibytes, else an eighth of the physical memory (512 MiB when that is unknown).
uint64_t DefaultTextureBudget();
// The same from the variable's text (null when unset) and the machine's memory (0: unknown).
uint64_t TextureBudgetFrom(const char* setting, uint64_t physicalBytes);
