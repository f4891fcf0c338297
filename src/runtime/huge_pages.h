#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace qx {

/// Gives an array of a megabyte or more huge pages of its own, where the system grants them: read at random, as a
/// search reads a grid, it then misses the processor's cache of addresses far less often. Smaller arrays, and all on
/// other systems, come from the heap as usual.
template <class T>
class HugePageAllocator {
public:
    using value_type = T;

    HugePageAllocator() = default;
    template <class U>
    explicit HugePageAllocator(const HugePageAllocator<U>& /*other*/) {}

    T* allocate(std::size_t count) {
        if (!large(count)) return std::allocator<T>{}.allocate(count);
#if defined(__linux__)
        void* memory = std::aligned_alloc(page, whole_pages(count));
        if (memory == nullptr) throw std::bad_alloc();
        // Only advice: where it is refused, the array keeps the usual pages.
        madvise(memory, whole_pages(count), MADV_HUGEPAGE);
        return static_cast<T*>(memory);
#else
        return std::allocator<T>{}.allocate(count);
#endif
    }

    void deallocate(T* memory, std::size_t count) {
#if defined(__linux__)
        if (large(count)) return std::free(memory);
#endif
        std::allocator<T>{}.deallocate(memory, count);
    }

    bool operator==(const HugePageAllocator& /*other*/) const = default;

private:
    static constexpr std::size_t page = std::size_t{2} << 20;

    static constexpr bool large(std::size_t count) {
        return count * sizeof(T) >= std::size_t{1} << 20;
    }
    static constexpr std::size_t whole_pages(std::size_t count) {
        return (count * sizeof(T) + page - 1) / page * page;
    }
};

}  // namespace qx
