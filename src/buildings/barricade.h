#pragma once

#include "buildings/piece.h"

namespace qx {

struct BarricadeTraits {
    PieceTraits piece;
    double refund = 0;  ///< the material that removing it returns in Roduza
    bool heeds_allowed = true;
    bool lost_outside_room = false;
};

/// A piece that holds zombies back, but neither sight nor shots.
class Barricade : public Piece {
public:
    explicit Barricade(const BarricadeTraits& traits) : Piece(traits.piece), traits_(traits) {}

    static void contacts(Contacts& on, const BarricadeTraits& traits) { Piece::contacts(on, traits.piece); }

    void on_hold() override;
    void on_outside_room() override;

private:
    void take_down() override;

    const BarricadeTraits& traits_;
};

/// The row of `concretebarricade`, for kinds that vary it.
BarricadeTraits concrete_barricade();

}  // namespace qx
