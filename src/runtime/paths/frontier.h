#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qx {

/// The candidates of a search, given out by their `estimate`, the lowest first; `yields_to` orders equal ones, and must
/// tell any two apart: of two wholly equal, either may come out first.
///
/// A search's estimates only creep upward from its first, so they are filed in narrow bands, each a short sorted list.
/// A newcomer then passes only a few others, however many are waiting. A long way around a wall leaves thousands of
/// bands empty on the way, so a bit for each tells which hold any.
///
/// A crowd's searches run between other work that leaves little of them in the cache, and most bands never hold more
/// than one or two. So each band holds its best few in place, as many as fill a cache line, all bands in one array:
/// filing a candidate or taking one touches that line and its count. The rest of a crowded band wait in one heap that
/// all bands share, by band and then in the order in which they come out, and all come after those it holds in place.
template <class Candidate>
class Frontier {
public:
    /// Takes the memory for searches whose estimates rise up to `span` above their first, with room for one crowded
    /// candidate to a band, so that the first searches of a game, which a crowd may make all in one frame, mostly find
    /// it taken.
    void make_room(std::size_t span) {
        const std::size_t count = span * static_cast<std::size_t>(per_unit) + 1;
        make_bands(count);
        waiting_.reserve(count);
    }

    void restart(double first_estimate) {
        for (std::size_t word = lowest_ / word_bits; word < filled_.size() && word * word_bits < used_; ++word) {
            for (std::uint64_t bits = filled_[word]; bits != 0; bits &= bits - 1) {
                counts_[word * word_bits + std::countr_zero(bits)] = 0;
            }
            filled_[word] = 0;
        }
        waiting_.clear();
        lowest_ = used_ = size_ = 0;
        floor_ = first_estimate;
    }

    bool empty() const { return size_ == 0; }

    /// Kept in the caller's loop, as filing a candidate takes hardly more than a call would: a search files one or two
    /// in each expansion.
    [[gnu::always_inline]] void add(const Candidate& newcomer) {
        const auto number =
            static_cast<std::size_t>(std::max(0, static_cast<int>((newcomer.estimate - floor_) * per_unit)));
        if (number >= used_) use_bands(number + 1);
        lowest_ = std::min(lowest_, number);
        ++size_;
        filled_[number / word_bits] |= std::uint64_t{1} << (number % word_bits);

        Band& band = bands_[number];
        std::uint16_t& count = counts_[number];
        if (count < held) [[likely]] {
            file(band, count++, newcomer);
        } else {
            crowd(band, number, newcomer);
        }
    }

    Candidate take_best() {
        std::size_t word = lowest_ / word_bits;
        std::uint64_t bits = filled_[word] & (~std::uint64_t{0} << (lowest_ % word_bits));
        while (bits == 0) bits = filled_[++word];
        lowest_ = word * word_bits + std::countr_zero(bits);

        Band& band = bands_[lowest_];
        std::uint16_t& count = counts_[lowest_];
        const Candidate best = band[count - 1];
        if (count == held && !waiting_.empty() && waiting_.front().band == lowest_) [[unlikely]] {
            // The best of those waiting comes after all the band holds, so it goes in front of them.
            std::shift_right(band.begin(), band.end(), 1);
            std::ranges::pop_heap(waiting_, comes_out_later);
            band.front() = waiting_.back().candidate;
            waiting_.pop_back();
        } else if (--count == 0) {
            filled_[word] &= ~(std::uint64_t{1} << (lowest_ % word_bits));
        }
        --size_;
        return best;
    }

private:
    static constexpr double per_unit = 8;
    static constexpr std::size_t word_bits = 64;
    static constexpr std::size_t line = 64;  ///< bytes in a cache line
    static constexpr std::size_t held = std::max(std::size_t{1}, line / sizeof(Candidate));

    /// Those it holds in place, its best last.
    struct alignas(line) Band : std::array<Candidate, held> {};
    struct Waiting {
        std::size_t band;
        Candidate candidate;
    };

    static bool comes_after(const Candidate& one, const Candidate& other) {
        return one.estimate > other.estimate || (one.estimate == other.estimate && one.yields_to(other));
    }
    static bool comes_out_later(const Waiting& one, const Waiting& other) {
        return one.band != other.band ? one.band > other.band : comes_after(one.candidate, other.candidate);
    }

    /// Files the newcomer among the first `count` that the band holds, which it then holds one more of.
    static void file(Band& band, std::size_t count, const Candidate& newcomer) {
        std::size_t slot = count;
        for (; slot != 0 && comes_after(newcomer, band[slot - 1]); --slot) band[slot] = band[slot - 1];
        band[slot] = newcomer;
    }

    /// The newcomer waits, or the worst of those the band holds waits in its place.
    [[gnu::cold]] void crowd(Band& band, std::size_t number, const Candidate& newcomer) {
        if (comes_after(newcomer, band.front())) {
            wait({number, newcomer});
        } else {
            wait({number, band.front()});
            std::shift_left(band.begin(), band.end(), 1);
            file(band, held - 1, newcomer);
        }
    }

    void wait(const Waiting& waiting) {
        waiting_.push_back(waiting);
        std::ranges::push_heap(waiting_, comes_out_later);
    }

    void use_bands(std::size_t count) {
        used_ = count;
        make_bands(count);
    }

    void make_bands(std::size_t count) {
        if (bands_.size() < count) {
            bands_.resize(count);
            counts_.resize(count);
        }
        if (filled_.size() * word_bits < count) filled_.resize((count + word_bits - 1) / word_bits);
    }

    std::vector<Band> bands_;
    /// How many each band holds in place. Not bytes: a store through a byte may change anything else, so the compiler
    /// would read all else again after each.
    std::vector<std::uint16_t> counts_;
    std::vector<Waiting> waiting_;       ///< a heap, its front what comes out first
    std::vector<std::uint64_t> filled_;  ///< a bit for each band that holds any
    std::size_t lowest_ = 0;             ///< the bands below are empty
    std::size_t used_ = 0;               ///< and so are those from here up
    std::size_t size_ = 0;
    double floor_ = 0;
};

}  // namespace qx
