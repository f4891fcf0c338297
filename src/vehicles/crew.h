#pragma once

#include <array>
#include <span>

#include "model/actor.h"

namespace qx {

/// One kind of unit that a ride carries.
struct Seat {
    Kind kind = no_kind;
    int count = 0;         ///< aboard a new ride
    int weaponchoice = 0;  ///< what the unit is left holding when it is shooed away
};

/// The people aboard a vehicle or an emplacement. They are only counted: one who boards leaves the world, and one who
/// gets out is a new unit, healthy whatever went in.
class Crew {
public:
    static constexpr std::size_t most_kinds = 12;

    /// `total` is the ride's own count. Others may write it, as a map does to empty a vehicle.
    Crew(Actor& ride, std::span<const Seat> seats, int& total);

    int aboard(Kind kind) const;

    /// Takes `unit` aboard as one of `kind`, which may be a class of its own kind.
    void board(Instance& unit, Kind kind);

    /// False if none of that kind is aboard.
    bool let_out(Kind kind, Vec2 offset);
    /// In the order of the seats, each up to `scatter` from the ride on both axes. False if nobody got out.
    bool let_out_one_of_each(double scatter, Kind but = no_kind);

private:
    std::size_t row_of(Kind kind) const;

    Actor& ride_;
    std::span<const Seat> seats_;
    int& total_;
    std::array<int, most_kinds> counts_{};
};

}  // namespace qx
