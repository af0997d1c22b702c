#include "platform/core/BlockPool.h"

#include <cstdint>
#include <cstdlib>

namespace engine::detail {

namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kBypass = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kBypass = true;
#else
constexpr bool kBypass = false;
#endif
#else
constexpr bool kBypass = false;
#endif

constexpr std::size_t kGrain = alignof(std::max_align_t);
constexpr std::size_t kClasses = kPooledBlockLimit / kGrain;
constexpr std::size_t kChunkBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// One free list per size class, and the unused rest of the chunk each class carves from.
struct SizeClass {
    FreeBlock* free = nullptr;
    char* fresh = nullptr;
    char* freshEnd = nullptr;
};

struct PoolState {
    SizeClass classes[std::size_t(PoolLane::Count)][kClasses];
    std::size_t inUse = 0;
};

// Trivially destructible and constant-initialized: objects freed by static destructors at exit
// still return their blocks here.
constinit PoolState gPool{};
PoolState& P() { return gPool; }

std::size_t ClassOf(std::size_t bytes) { return (bytes + kGrain - 1) / kGrain - 1; }
} // namespace

void* PoolAllocate(std::size_t bytes, PoolLane lane) {
    if (kBypass || bytes == 0 || bytes > kPooledBlockLimit) return ::operator new(bytes);
    PoolState& p = P();
    SizeClass& sc = p.classes[std::size_t(lane)][ClassOf(bytes)];
    p.inUse++;
    if (FreeBlock* b = sc.free) {
        sc.free = b->next;
        return b;
    }
    const std::size_t size = (ClassOf(bytes) + 1) * kGrain;
    if (std::size_t(sc.freshEnd - sc.fresh) < size) {
        // The rest of the old chunk (less than one block) is left unused.
        char* chunk = static_cast<char*>(std::malloc(kChunkBytes));
        if (!chunk) {
            p.inUse--;
            throw std::bad_alloc();
        }
        sc.fresh = chunk;
        sc.freshEnd = chunk + kChunkBytes;
    }
    void* out = sc.fresh;
    sc.fresh += size;
    return out;
}

void PoolFree(void* ptr, std::size_t bytes, PoolLane lane) noexcept {
    if (!ptr) return;
    if (kBypass || bytes == 0 || bytes > kPooledBlockLimit) {
        ::operator delete(ptr);
        return;
    }
    PoolState& p = P();
    SizeClass& sc = p.classes[std::size_t(lane)][ClassOf(bytes)];
    auto* b = static_cast<FreeBlock*>(ptr);
    b->next = sc.free;
    sc.free = b;
    p.inUse--;
}

std::size_t PoolBlocksInUse() { return P().inUse; }
bool PoolIsBypassed() { return kBypass; }

} // namespace engine::detail
