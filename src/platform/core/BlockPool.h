#pragma once
// Small-block storage for the scene's bookkeeping: objects, components, their life blocks and
// component lists. A scene creates and frees them by the ten thousand; taking them from per-size free
// lists instead of the C allocator makes that cost a few stores per block. Blocks come from chunks
// that are kept for reuse until exit. Single-threaded, like the world itself.
//
// Built with AddressSanitizer, every block goes to the global allocator instead, so that a use after
// free is still caught at once.
#include <cstddef>
#include <new>

namespace engine::detail {

// Blocks up to this size are pooled; larger ones go to the global allocator.
inline constexpr std::size_t kPooledBlockLimit = 1024;

// Separate free lists by kind: blocks of one kind are mostly freed in the order they were made, so
// the next batch of that kind comes back in address order instead of interleaved with another kind.
enum class PoolLane : unsigned char { General, Objects, Components, ObjectLives, ComponentLives, Count };

void* PoolAllocate(std::size_t bytes, PoolLane lane = PoolLane::General);
// `bytes` and `lane` must be those the block was asked with.
void PoolFree(void* p, std::size_t bytes, PoolLane lane = PoolLane::General) noexcept;
// Blocks handed out and not freed yet (pooled ones only; 0 when the pool is bypassed).
std::size_t PoolBlocksInUse();
// True when every block goes to the global allocator (sanitizer builds).
bool PoolIsBypassed();

// Standard allocator over the pool, for shared blocks and containers.
template <class T, PoolLane Lane = PoolLane::General>
struct PoolAllocator {
    using value_type = T;
    template <class U>
    struct rebind {
        using other = PoolAllocator<U, Lane>;
    };
    PoolAllocator() noexcept = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U, Lane>&) noexcept {}
    T* allocate(std::size_t n) {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        return static_cast<T*>(PoolAllocate(n * sizeof(T), Lane));
    }
    void deallocate(T* p, std::size_t n) noexcept { PoolFree(p, n * sizeof(T), Lane); }
    template <class U>
    bool operator==(const PoolAllocator<U, Lane>&) const noexcept {
        return true;
    }
};

// Base giving a class hierarchy pooled `new`/`delete` (the sized delete sees the dynamic type's size
// through a virtual destructor). Over-aligned types keep the global aligned allocator.
template <PoolLane Lane>
struct PooledNew {
    static void* operator new(std::size_t bytes) { return PoolAllocate(bytes, Lane); }
    static void operator delete(void* p, std::size_t bytes) noexcept { PoolFree(p, bytes, Lane); }
    static void* operator new(std::size_t bytes, std::align_val_t a) { return ::operator new(bytes, a); }
    static void operator delete(void* p, std::size_t, std::align_val_t a) noexcept {
        ::operator delete(p, a);  // the unsized form: clang declares the sized one only with -fsized-deallocation
    }
    static void* operator new(std::size_t, void* where) noexcept { return where; }
    static void operator delete(void*, void*) noexcept {}
};

} // namespace engine::detail
