/*
 * Moves a follower along a line of corners by distance. The constructor drops repeated corners and
 * sums the length, `advance` spends its distance leg by leg, and `begin_leg` sets the next corner
 * and the heading. A single corner counts as finished from the outset.
 */
#include "runtime/paths/route.h"

#include <algorithm>
#include <utility>

namespace qx {

Route::Route(Path path, PathEnd end) : corners_(std::move(path)), end_(end), position_(corners_.front()) {
    corners_.erase(std::unique(corners_.begin(), corners_.end()), corners_.end());
    for (std::size_t corner = 1; corner < corners_.size(); ++corner) {
        length_ += distance(corners_[corner - 1], corners_[corner]);
    }
    begin_leg(1);
}

void Route::advance(double distance) {
    // Whole rounds change nothing, and a very short patrol would otherwise take very many of them.
    if (end_ == PathEnd::turn_back && leads_anywhere()) distance = std::fmod(distance, 2 * length_);
    while (distance > 0 && !finished()) {
        const Vec2 ahead = corners_[next_] - position_;
        const double remaining = length(ahead);
        // A distance that ends exactly on a corner falls through, so the next leg's heading is set
        // at once.
        if (distance < remaining) {
            position_ += ahead * (distance / remaining);
            return;
        }
        distance -= remaining;
        position_ = corners_[next_];
        begin_leg(next_ + 1);
    }
}

void Route::begin_leg(std::size_t next) {
    next_ = next;
    if (finished() && end_ == PathEnd::turn_back && leads_anywhere()) {
        // Corners A, B, C become C, B, A: the follower stands on the new first, so it heads for
        // index 1.
        std::ranges::reverse(corners_);
        next_ = 1;
    }
    if (!finished()) direction_ = direction_between(position_, corners_[next_]);
}

}  // namespace qx
