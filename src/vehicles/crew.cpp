/*
 * Keeps a count for each seat beside a total that belongs to the ride. Since others may write the
 * total, it wins wherever the two disagree.
 */
#include "vehicles/crew.h"

#include <algorithm>
#include <cassert>

namespace qx {

Crew::Crew(Actor& ride, std::span<const Seat> seats, int& total) : ride_(ride), seats_(seats), total_(total) {
    assert(seats.size() <= most_kinds);
    total_ = 0;
    for (std::size_t row = 0; row < seats.size(); ++row) {
        counts_[row] = seats[row].count;
        total_ += seats[row].count;
    }
}

int Crew::aboard(Kind kind) const {
    // With a single seat the total alone answers. Otherwise it caps the count: 10 soldiers on the
    // books and a total of 0 give 0.
    return seats_.size() == 1 ? total_ : std::min(counts_[row_of(kind)], total_);
}

void Crew::board(Instance& unit, Kind kind) {
    // Old counts would otherwise come back to life as the total grows again.
    if (total_ == 0) counts_ = {};  // it may have been emptied from outside
    ++counts_[row_of(kind)];
    ++total_;
    unit.destroy();
}

bool Crew::let_out(Kind kind, Vec2 offset) {
    if (aboard(kind) <= 0) return false;
    --counts_[row_of(kind)];
    --total_;
    ride_.world().create(kind, ride_.position() + offset, layer::Units);
    return true;
}

bool Crew::let_out_one_of_each(double scatter, Kind but) {
    const int before = total_;
    for (const Seat& seat : seats_) {
        if (seat.kind != but && aboard(seat.kind) > 0) let_out(seat.kind, ride_.random().offset(scatter));
    }
    return total_ < before;
}

std::size_t Crew::row_of(Kind kind) const {
    const auto seat = std::ranges::find(seats_, kind, &Seat::kind);
    assert(seat != seats_.end());
    return static_cast<std::size_t>(seat - seats_.begin());
}

}  // namespace qx
