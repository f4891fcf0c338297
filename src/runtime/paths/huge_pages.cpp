#include "runtime/paths/huge_pages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace qx {

#if defined(__linux__)

namespace {

constexpr std::size_t huge_page = std::size_t{2} << 20;

constexpr std::size_t whole_pages(std::size_t bytes) {
    return (bytes + huge_page - 1) / huge_page * huge_page;
}

}  // namespace

/// Mapped a page longer than asked and trimmed to a page's edge, since only whole pages on their edges can be huge.
void* take_huge_pages(std::size_t bytes) {
    const std::size_t size = whole_pages(bytes);
    void* mapped = mmap(nullptr, size + huge_page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    auto* const start = static_cast<std::byte*>(mapped);
    const std::size_t ahead = (huge_page - reinterpret_cast<std::uintptr_t>(start) % huge_page) % huge_page;
    if (ahead > 0) munmap(start, ahead);
    munmap(start + ahead + size, huge_page - ahead);
    // Only advice: where it is refused, the array keeps the usual pages.
    madvise(start + ahead, size, MADV_HUGEPAGE);
    return start + ahead;
}

void give_back_huge_pages(void* memory, std::size_t bytes) {
    munmap(memory, whole_pages(bytes));
}

#else

/// Elsewhere a large array is only aligned to the cache's lines.
void* take_huge_pages(std::size_t bytes) {
    return ::operator new[](bytes, std::align_val_t{64});
}

void give_back_huge_pages(void* memory, std::size_t /*bytes*/) {
    ::operator delete[](memory, std::align_val_t{64});
}

#endif

}  // namespace qx
