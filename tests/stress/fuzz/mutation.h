#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "runtime/random.h"

// Changes of single bytes seldom leave a file readable, so half of each fuzzer's mutations know its format.

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace qx {

inline std::string_view as_text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A number of everyday size, or one at or beyond the edge of what a file may hold.
inline double any_number(Random& random) {
    const double size = random.one_in(2) ? random.real(0, random.pick({2, 30, 3000}))
                                         : random.pick({0.0, 1e-320, 1e-9, 1.0, 255.0, 1e3, 1e6, 1e9, 3e9, 1e308});
    return random.one_in(4) ? -size : size;
}

/// `change(text, random)` gives the changed file, or an empty one if it cannot read this one.
template <class Change>
std::size_t mutate(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed, Change change) {
    Random random(seed);
    const auto changed = random.one_in(2) ? change(as_text(data, size), random) : "";
    if (changed.empty() || changed.size() > room) return LLVMFuzzerMutate(data, size, room);
    std::ranges::copy(changed, data);
    return changed.size();
}

}  // namespace qx
