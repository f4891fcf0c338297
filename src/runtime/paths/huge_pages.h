#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <new>

namespace qx {

/// Memory of its own for a large array, in huge pages where the system grants them; it ends with the array, advice and
/// all.
void* take_huge_pages(std::size_t bytes);
void give_back_huge_pages(void* memory, std::size_t bytes);

/// Gives each array of a megabyte or more its own huge pages, where the system grants them: read at random, as a search
/// reads a grid, it then misses the processor's cache of addresses far less often. Smaller arrays come from the heap as
/// usual.
template <class T>
class HugePageAllocator {
public:
    using value_type = T;

    HugePageAllocator() = default;
    template <class U>
    constexpr HugePageAllocator(const HugePageAllocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t count) {
        if (count > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
        if (large(count)) return static_cast<T*>(take_huge_pages(count * sizeof(T)));
        return std::allocator<T>{}.allocate(count);
    }

    void deallocate(T* memory, std::size_t count) {
        if (large(count)) return give_back_huge_pages(memory, count * sizeof(T));
        std::allocator<T>{}.deallocate(memory, count);
    }

    template <class U>
    bool operator==(const HugePageAllocator<U>& /*other*/) const {
        return true;
    }

private:
    static constexpr bool large(std::size_t count) { return count * sizeof(T) >= std::size_t{1} << 20; }
};

}  // namespace qx
