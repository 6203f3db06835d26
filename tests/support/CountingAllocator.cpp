/*
 * Replaces the global new and delete operators with ones built on malloc and aligned_alloc, and
 * counts each request on the thread that makes it. The plain and the aligned forms of new each
 * lead to one helper, with a throwing wrapper for the forms that must not return null. A caller
 * measures a stretch of code by reading AllocationCount before and after it, since the counter is
 * not reset here.
 */
#include "tests/support/CountingAllocator.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// One counter per thread needs no lock and keeps other threads' allocations out of a measurement.
// Its constant initial value means operator new can use it at any time without further setup.
thread_local std::size_t allocations = 0;

// The request is counted before malloc runs, so a failed one counts too. malloc(0) may return
// null, which AllocateOrThrow would take for a failure, so an empty request asks for one byte.
void* Allocate(std::size_t size) noexcept {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) noexcept {
    ++allocations;
    // Size 20 at alignment 16 becomes (20 + 15) / 16 * 16 = 32, and size 0 is first raised to 1
    // and becomes 16.
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (std::max<std::size_t>(size, 1) + align - 1) / align * align;
    return std::aligned_alloc(align, rounded);
}

void* AllocateOrThrow(std::size_t size) {
    if (void* memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}

void* AllocateAlignedOrThrow(std::size_t size, std::align_val_t alignment) {
    if (void* memory = AllocateAligned(size, alignment)) return memory;
    throw std::bad_alloc();
}

}  // namespace

namespace testing_support {
std::size_t AllocationCount() { return allocations; }
}  // namespace testing_support

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
// The nothrow forms skip the throwing wrapper, so the caller gets the null itself.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAlignedOrThrow(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAlignedOrThrow(size, alignment); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, alignment);
}

// Memory from malloc and from aligned_alloc is released by the same free, so the size and
// alignment arguments can be ignored. Deletes leave the counter alone: it is a total of requests,
// not of live blocks.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
