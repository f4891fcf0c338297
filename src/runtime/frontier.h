#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace qx {

/// The candidates of a search, given out by their `estimate`, the lowest first; `yields_to` orders equal ones.
///
/// A search's estimates only creep upward from its first, so they are filed in narrow bands, each a short sorted list.
/// A newcomer then passes only a few others, however many are waiting.
template <class Candidate>
class Frontier {
public:
    void restart(double first_estimate) {
        for (; lowest_ < used_; ++lowest_) bands_[lowest_].clear();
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

        std::vector<Candidate>& band = bands_[number];
        band.push_back(newcomer);
        auto slot = band.end() - 1;
        for (; slot != band.begin() && comes_after(newcomer, slot[-1]); --slot) *slot = slot[-1];
        *slot = newcomer;
    }

    Candidate take_best() {
        while (bands_[lowest_].empty()) ++lowest_;
        const Candidate best = bands_[lowest_].back();
        bands_[lowest_].pop_back();
        --size_;
        return best;
    }

private:
    static constexpr double per_unit = 8;

    static bool comes_after(const Candidate& one, const Candidate& other) {
        return one.estimate > other.estimate || (one.estimate == other.estimate && one.yields_to(other));
    }

    void use_bands(std::size_t count) {
        used_ = count;
        if (bands_.size() < count) bands_.resize(count);
    }

    std::vector<std::vector<Candidate>> bands_;  ///< each with its best last
    std::size_t lowest_ = 0;                     ///< the bands below are empty
    std::size_t used_ = 0;                       ///< and so are those from here up
    std::size_t size_ = 0;
    double floor_ = 0;
};

}  // namespace qx
