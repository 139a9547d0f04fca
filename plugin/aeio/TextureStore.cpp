#include "aeio/TextureStore.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>

#include "host/SettingLog.h"
#include "platform/PhysicalMemory.h"

namespace {

constexpr uint64_t kMebibyte = uint64_t{1} << 20;
constexpr uint64_t kUnknownMachineBudget = 512 * kMebibyte;

// A whole decimal number of mebibytes that fits 64 bits as bytes; false for anything else.
bool ParseMebibytes(const char* text, uint64_t* bytes) {
    if (text == nullptr || *text == '\0') {
        return false;
    }
    uint64_t value = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9') {
            return false;
        }
        const uint64_t digit = static_cast<uint64_t>(*c - '0');
        if (value > (UINT64_MAX / kMebibyte - digit) / 10) {
            return false;
        }
        value = value * 10 + digit;
    }
    *bytes = value * kMebibyte;
    return true;
}

}  // namespace

uint64_t TextureBudgetFrom(const char* setting, uint64_t physicalBytes) {
    uint64_t bytes = 0;
    if (ParseMebibytes(setting, &bytes)) {
        return bytes;
    }
    // Beside the host's own cache of drawn frames, which takes a share of its own.
    return physicalBytes != 0 ? physicalBytes / 8 : kUnknownMachineBudget;
}

uint64_t DefaultTextureBudget() {
    static std::atomic<bool> logged{false};
    const char* const text = std::getenv("KARVOS_TEXTURE_MEMORY_MB");
    const uint64_t budget = TextureBudgetFrom(text, PhysicalMemoryBytes());
    uint64_t bytes = 0;
    if (text != nullptr && *text != '\0' && !ParseMebibytes(text, &bytes)) {
        LogIgnoredSettingOnce(&logged, "KARVOS_TEXTURE_MEMORY_MB", text,
                              "a whole number of mebibytes",
                              std::to_string(budget / kMebibyte) + " MiB used");
    }
    return budget;
}

TextureStore& TextureStore::Module() {
    // Never destroyed: the host may call a handler while the module's statics go away.
    static TextureStore* const store =
        new TextureStore(DefaultTextureBudget(), &BufferPool::Module());
    return *store;
}

uint64_t TextureStore::BytesOf(const BaseBitmap& bitmap) {
    int64_t values = 0;
    uint64_t bytes = 0;
    if (bitmap.pixels != nullptr &&
        BaseBitmap::ValueCount(bitmap.width, bitmap.height, bitmap.depth, &values)) {
        bytes += static_cast<uint64_t>(values);
    }
    if (bitmap.alpha != nullptr && bitmap.width > 0 && bitmap.height > 0) {
        bytes += static_cast<uint64_t>(bitmap.width) * static_cast<uint64_t>(bitmap.height);
    }
    return bytes;
}

std::shared_ptr<BaseBitmap> TextureStore::Find(const void* key) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = index_.find(key);
    if (found == index_.end()) {
        return nullptr;
    }
    order_.splice(order_.begin(), order_, found->second);
    return found->second->bitmap;
}

int TextureStore::FindOrDecode(const void* key,
                               const std::function<int(std::shared_ptr<BaseBitmap>*)>& decode,
                               std::shared_ptr<BaseBitmap>* bitmap) {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            const auto found = index_.find(key);
            if (found != index_.end()) {
                order_.splice(order_.begin(), order_, found->second);
                *bitmap = found->second->bitmap;
                return 0;
            }
            if (decoding_.find(key) == decoding_.end()) {
                break;
            }
            // Another draw decodes this texture: its result is stored for the key, or it
            // failed and this caller tries in turn.
            decoded_.wait(lock);
        }
        decoding_.emplace(key, Decoding{});
    }
    // Whatever way decode ends, the key is no longer being decoded and the waiting callers
    // look again.
    struct Finish {
        TextureStore* store;
        const void* key;
        ~Finish() {
            {
                std::lock_guard<std::mutex> lock(store->mutex_);
                store->decoding_.erase(key);
            }
            store->decoded_.notify_all();
        }
    };
    // Both go outside the lock: freeing a large texture, or a buffer, takes a while.
    BufferPool::Surplus surplus;
    Order released;
    Finish finish{this, key};
    std::shared_ptr<BaseBitmap> made;
    const int result = decode(&made);
    if (result != 0) {
        return result;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto decoding = decoding_.find(key);
        if (decoding != decoding_.end() && !decoding->second.released) {
            try {
                PutLocked(key, made, &released);
                surplus = GrantRoom();
            } catch (const std::bad_alloc&) {
                // Not kept, for want of memory to hold it: this draw has it all the same, and
                // the next decodes it again.
            }
        }
    }
    *bitmap = std::move(made);
    return 0;
}

void TextureStore::Put(const void* key, std::shared_ptr<BaseBitmap> bitmap) {
    BufferPool::Surplus surplus;
    Order released;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        PutLocked(key, std::move(bitmap), &released);
        surplus = GrantRoom();
    }
    // released and surplus go here, outside the lock: freeing a large texture takes a while.
}

void TextureStore::PutLocked(const void* key, std::shared_ptr<BaseBitmap> bitmap, Order* released) {
    const uint64_t bytes = bitmap ? BytesOf(*bitmap) : 0;
    // Everything that allocates comes before the store changes, so that running out of memory
    // leaves it as it was, the key's earlier texture included.
    Order fresh;
    fresh.push_back({key, std::move(bitmap), bytes});
    auto found = index_.find(key);
    if (found == index_.end()) {
        found = index_.emplace(key, fresh.begin()).first;
    } else {
        held_ -= found->second->bytes;
        released->splice(released->end(), order_, found->second);
        found->second = fresh.begin();
    }
    order_.splice(order_.begin(), fresh);
    held_ += bytes;
    Trim(key, released);
}

void TextureStore::Release(const void* key) {
    Order released;
    std::lock_guard<std::mutex> lock(mutex_);
    const auto decoding = decoding_.find(key);
    if (decoding != decoding_.end()) {
        decoding->second.released = true;
    }
    const auto found = index_.find(key);
    if (found == index_.end()) {
        return;
    }
    held_ -= found->second->bytes;
    released.splice(released.end(), order_, found->second);
    index_.erase(found);
    GrantRoom();  // more room: nothing comes back
}

void TextureStore::Trim(const void* keep, Order* released) {
    auto it = order_.end();
    while (held_ > budget_ && it != order_.begin()) {
        --it;
        if (it->key == keep) {
            continue;
        }
        const auto victim = it++;
        held_ -= victim->bytes;
        index_.erase(victim->key);
        released->splice(released->end(), order_, victim);
    }
}

uint64_t TextureStore::BudgetBytes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return budget_;
}

uint64_t TextureStore::SetBudgetBytes(uint64_t bytes) {
    BufferPool::Surplus surplus;
    Order released;
    std::lock_guard<std::mutex> lock(mutex_);
    const uint64_t before = budget_;
    budget_ = bytes;
    Trim(nullptr, &released);
    surplus = GrantRoom();
    return before;
}

BufferPool::Surplus TextureStore::GrantRoom() {
    if (pool_ == nullptr) {
        return BufferPool::Surplus();
    }
    return pool_->SetRoom(held_ < budget_ ? budget_ - held_ : 0);
}

uint64_t TextureStore::BytesHeld() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return held_;
}

std::size_t TextureStore::Count() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return index_.size();
}
