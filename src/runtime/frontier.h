#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qx {

/// The candidates of a search, given out by their `estimate`, the lowest first; `yields_to` orders equal ones.
///
/// A search's estimates only creep upward from its first, so they are filed in narrow bands, each a short sorted list.
/// A newcomer then passes only a few others, however many are waiting. A long way around a wall leaves thousands of
/// bands empty on the way, so a bit for each tells which hold any.
template <class Candidate>
class Frontier {
public:
    /// Takes the memory for searches whose estimates rise up to `span` above their first, with room in each band for a
    /// few, so that the first searches of a game, which a crowd may make all in one frame, mostly find it taken.
    void make_room(std::size_t span) {
        constexpr std::size_t few = 4;
        const std::size_t count = span * static_cast<std::size_t>(per_unit) + 1;
        if (bands_.size() < count) bands_.resize(count);
        for (std::vector<Candidate>& band : bands_) band.reserve(few);
        filled_.resize(std::max(filled_.size(), (count + word_bits - 1) / word_bits));
    }

    void restart(double first_estimate) {
        for (std::size_t word = lowest_ / word_bits; word < filled_.size() && word * word_bits < used_; ++word) {
            for (std::uint64_t bits = filled_[word]; bits != 0; bits &= bits - 1) {
                bands_[word * word_bits + std::countr_zero(bits)].clear();
            }
            filled_[word] = 0;
        }
        lowest_ = used_ = size_ = 0;
        floor_ = first_estimate;
    }

    bool empty() const { return size_ == 0; }

    void add(const Candidate& newcomer) {
        const auto number =
            static_cast<std::size_t>(std::max(0, static_cast<int>((newcomer.estimate - floor_) * per_unit)));
        if (number >= used_) use_bands(number + 1);
        lowest_ = std::min(lowest_, number);
        ++size_;
        filled_[number / word_bits] |= std::uint64_t{1} << (number % word_bits);

        std::vector<Candidate>& band = bands_[number];
        band.push_back(newcomer);
        auto slot = band.end() - 1;
        for (; slot != band.begin() && comes_after(newcomer, slot[-1]); --slot) *slot = slot[-1];
        *slot = newcomer;
    }

    Candidate take_best() {
        std::size_t word = lowest_ / word_bits;
        std::uint64_t bits = filled_[word] & (~std::uint64_t{0} << (lowest_ % word_bits));
        while (bits == 0) bits = filled_[++word];
        lowest_ = word * word_bits + std::countr_zero(bits);

        std::vector<Candidate>& band = bands_[lowest_];
        const Candidate best = band.back();
        band.pop_back();
        if (band.empty()) filled_[word] &= ~(std::uint64_t{1} << (lowest_ % word_bits));
        --size_;
        return best;
    }

private:
    static constexpr double per_unit = 8;
    static constexpr std::size_t word_bits = 64;

    static bool comes_after(const Candidate& one, const Candidate& other) {
        return one.estimate > other.estimate || (one.estimate == other.estimate && one.yields_to(other));
    }

    void use_bands(std::size_t count) {
        used_ = count;
        if (bands_.size() < count) bands_.resize(count);
        if (filled_.size() * word_bits < count) filled_.resize((count + word_bits - 1) / word_bits);
    }

    std::vector<std::vector<Candidate>> bands_;  ///< each with its best last
    std::vector<std::uint64_t> filled_;          ///< a bit for each band that holds any
    std::size_t lowest_ = 0;                     ///< the bands below are empty
    std::size_t used_ = 0;                       ///< and so are those from here up
    std::size_t size_ = 0;
    double floor_ = 0;
};

}  // namespace qx
