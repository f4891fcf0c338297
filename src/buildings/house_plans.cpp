/*
 * Builds the list of pieces for each kind of house, with offsets from the house's own position. A
 * plan starts from a lying set of walls, which is varied by replacing single pieces, mirrored for
 * upright houses and then fitted so that the walls meet; partitions and floors are appended
 * afterwards. Replacements and fits find a piece by its place in the list, so adding, removing or
 * reordering a wall shifts the numbers used further on. Mirroring keeps the order, so a number
 * means the same wall in both directions.
 */
#include "buildings/house_plans.h"

#include <algorithm>
#include <array>
#include <utility>

#include "model/kinds.h"

namespace qx {

namespace {

using Pieces = std::vector<HousePiece>;

constexpr Kind wall_h = kind::woodhorizontal, wall_v = kind::woodvertical;
constexpr Kind inner_h = kind::drywallhorizontal, inner_v = kind::drywallvertical;
constexpr Kind door_h = kind::doorhorizontal, door_v = kind::doorvertical;
constexpr Kind window_h = kind::windowhorizontal, window_v = kind::windowvertical;
// Half the width of a floor tile at scale 1, and half the thickness of a wall.
constexpr double half_tile = 16, half_wall = 2;

void add(Pieces& pieces, Kind kind, std::initializer_list<Vec2> offsets) {
    for (const Vec2 offset : offsets) pieces.push_back({kind, offset});
}

void add_row(Pieces& pieces, Kind kind, double y, std::initializer_list<double> xs) {
    for (const double x : xs) pieces.push_back({kind, {x, y}});
}

void add_column(Pieces& pieces, Kind kind, double x, std::initializer_list<double> ys) {
    for (const double y : ys) pieces.push_back({kind, {x, y}});
}

/// Turns each kind of a pair into the other.
Pieces exchanged(Pieces pieces, std::initializer_list<std::pair<Kind, Kind>> pairs) {
    for (HousePiece& piece : pieces) {
        // A piece is changed once, by the first pair that holds its kind. Exchanging one way and
        // then the other in two passes would turn the first results back again. Kinds in no pair,
        // such as floors, stay as they are.
        const auto holds = [&](const auto& pair) { return pair.first == piece.kind || pair.second == piece.kind; };
        const auto* pair = std::ranges::find_if(pairs, holds);
        if (pair != pairs.end()) piece.kind = pair->first == piece.kind ? pair->second : pair->first;
    }
    return pieces;
}

// Swaps the axes but leaves the kinds alone, which is enough for floors. Walls need `mirrored`, or
// they would still lie along their old direction.
Pieces transposed(Pieces pieces) {
    for (HousePiece& piece : pieces) {
        std::swap(piece.offset.x, piece.offset.y);
        std::swap(piece.scale.x, piece.scale.y);
    }
    return pieces;
}

/// Mirrored at the diagonal, which stands a horizontal house upright.
Pieces mirrored(Pieces pieces) {
    return exchanged(transposed(std::move(pieces)),
                     {{wall_h, wall_v}, {inner_h, inner_v}, {door_h, door_v}, {window_h, window_v}});
}

struct Replacement {
    std::size_t number;  ///< counted from 1
    Kind kind;
    Vec2 offset;
};

Pieces replaced(Pieces pieces, std::initializer_list<Replacement> replacements) {
    // The new piece gets the default scale, so any earlier fit of that piece is lost and replacing
    // has to come before fitting. The number must lie between 1 and the size of the list, as it is
    // not checked.
    for (const auto& [number, kind, offset] : replacements) pieces[number - 1] = {kind, offset};
    return pieces;
}

struct Fit {
    std::size_t number;  ///< counted from 1
    double length;
};

/// Lengthens or shortens walls and doors about their middles, so that they meet their neighbours and end at corners.
Pieces fitted(Pieces pieces, std::initializer_list<Fit> fits) {
    constexpr double usual_length = 16;
    for (const auto& [number, length] : fits) {
        HousePiece& piece = pieces[number - 1];
        // The length goes along y for these kinds and along x for any other. An upright window is
        // not among them, so fits are given for walls and doors only.
        const bool upright = piece.kind == wall_v || piece.kind == inner_v || piece.kind == door_v;
        (upright ? piece.scale.y : piece.scale.x) = length / usual_length;
    }
    return pieces;
}

Pieces operator+(Pieces pieces, const Pieces& more) {
    pieces.insert(pieces.end(), more.begin(), more.end());
    return pieces;
}

// The numbers run 1 to 10 along the top, 11 to 15 down the left, 16 to 20 down the right, 21 to 30
// along the bottom and 31 to 38 through the partitions. Later replacements and fits rely on this
// order.
Pieces house_walls() {
    Pieces pieces;
    // Top
    add_row(pieces, wall_h, 10, {0, 16, 32, 48});
    pieces.insert(pieces.end(), {{window_h, {66, 10}}, {wall_h, {80, 10}}, {door_h, {96, 8.5}}});
    add_row(pieces, wall_h, 10, {113, 129, 145});
    // Left
    add_column(pieces, wall_v, -6, {21, 37, 51});
    pieces.insert(pieces.end(), {{door_v, {-6.25, 68}}, {wall_v, {-6, 85}}});
    // Right
    add_column(pieces, wall_v, 150, {21, 37});
    pieces.push_back({window_v, {148, 55}});
    add_column(pieces, wall_v, 150, {69, 85});
    // Bottom
    add_row(pieces, wall_h, 90, {5, 21, 37, 53});
    pieces.push_back({window_h, {71, 90}});
    add_row(pieces, wall_h, 90, {85, 101, 117, 133, 140});
    // Partitions
    add_column(pieces, inner_v, 108, {25, 36, 80});
    add(pieces, inner_h, {{135, 40}, {9, 45}, {30, 45}});
    add_column(pieces, inner_v, 45, {45, 60});
    return pieces;
}

Pieces fitted_house_walls(Pieces walls) {
    // Piece 10 shows the aim: centred on 145 with length 14 it ends at 152, the outer face of the
    // right wall at 150. Piece 9, at 129 with length 18, ends at 138, just where piece 10 begins.
    walls = fitted(std::move(walls), {{9, 18}, {10, 14}, {11, 18}, {15, 14}, {16, 18}, {19, 18}, {20, 14}, {21, 18}});
    // Piece 14 is a door in some houses and a window in others, and only a door is stretched. At
    // 68 with length 18 it begins at 59, where the wall before it ends.
    if (const Kind opening = walls[13].kind; opening == door_h || opening == door_v) walls = fitted(walls, {{14, 18}});
    // These partitions reach the inner faces of the outer walls or the next partition. Piece 31,
    // at 25 with length 26, starts at 12, right below the top wall.
    return fitted(std::move(walls), {{31, 26}, {34, 26}, {35, 26}, {36, 26}});
}

/// The wood comes last and so lies on top, where its edges follow the living room's walls.
Pieces house_floors(Kind wood, Kind tile, Kind carpet) {
    Pieces pieces;
    add(pieces, tile, {{13, 28}, {32, 28}, {12, 60}, {40, 60}, {13, 75}, {32, 75}});
    add(pieces, carpet, {{126, 29}, {135, 29}, {120, 51}, {120, 72}, {135, 61}, {135, 77}});
    add(pieces, wood, {{63, 29}, {90, 29}, {63, 60}, {90, 60}, {90, 75}, {63, 75}});
    // Each reaches under the walls beside it, and none beyond the bottom wall.
    constexpr double reach = 17, bottom = 92;
    // The scale stretches a tile to 17 on each side of its centre, or less near the bottom. The
    // carpet at y 77 gets only 15 downwards, a scale of 0.9375, and so ends at 92.
    for (HousePiece& piece : pieces) piece.scale = Vec2{reach, std::min(reach, bottom - piece.offset.y)} / half_tile;
    return pieces;
}

std::vector<HousePlan> small_houses() {
    const Pieces walls = house_walls();
    // Moves the doors from pieces 7 and 14 to pieces 3 and 25, closes the old top doorway with
    // wall and puts a window in the left one. The neighbours shift a little to make room.
    const Pieces second_walls = replaced(walls, {{3, door_h, {32, 8.5}},
                                                 {4, wall_h, {48.5, 10}},
                                                 {6, wall_h, {84, 10}},
                                                 {7, wall_h, {97, 10}},
                                                 {14, window_v, {-8, 68}},
                                                 {25, door_h, {70, 88.5}},
                                                 {26, wall_h, {87, 90}}});
    // The replacements come after the mirroring, so their offsets are those of the upright house.
    const Pieces upright = replaced(mirrored(walls), {{5, wall_v, {10, 64}},
                                                      {6, wall_v, {10, 79}},
                                                      {7, door_v, {10, 96}},
                                                      {14, door_h, {68.5, -7.5}},
                                                      {18, window_h, {55, 150}},
                                                      {25, window_v, {88, 71}}});
    const Pieces second_upright = replaced(upright, {{14, window_h, {68, -6}}, {25, door_v, {90, 70}}});
    const Pieces floors = house_floors(kind::floorwood, kind::floortile, kind::floorcarpet);
    const Pieces floors1 = house_floors(kind::floorwood1, kind::floortile1, kind::floorcarpet1);
    const Pieces floors2 = house_floors(kind::floorwood2, kind::floortile2, kind::floorcarpet2);
    return {
        {kind::househorizontal1, fitted_house_walls(walls) + floors},
        {kind::househorizontal2, fitted_house_walls(second_walls) + floors2},
        {kind::housevertical1, fitted_house_walls(upright) + transposed(floors1)},
        {kind::housevertical2, fitted_house_walls(second_upright) + transposed(floors2)},
        // Its walls stand crosswise, and its floors lie partly outside them.
        {kind::housevertical, transposed(walls) + floors},
    };
}

/// A door or a window in a long wall. Their sprites have their origins in different places, hence the `y`.
struct Opening {
    Kind kind;
    double y;
};

/// Four flats side by side, each with one opening in the top wall and one in the bottom wall.
Pieces apartment_walls(Opening top, Opening bottom, double left_wall_x) {
    Pieces pieces;
    const auto add_stretch = [&](double y, std::initializer_list<double> walls, Opening opening, double opening_x) {
        add_row(pieces, wall_h, y, walls);
        pieces.push_back({opening.kind, {opening_x, opening.y}});
    };
    // A door is narrower than a window, so the wall closes up to it.
    const double close_up = top.kind == door_h ? 2 : 0;
    add_stretch(10, {close_up, 16 + close_up, 32 + close_up, 48 + close_up}, top, 66);
    add_stretch(10, {82, 97, 113, 129, 145, 161}, top, 177);
    add_stretch(10, {193, 209, 225, 241, 257}, top, 273);
    add_stretch(10, {289, 305, 321, 337}, top, 353);
    pieces.push_back({wall_h, {369, 10}});

    add_column(pieces, wall_v, left_wall_x, {20, 36, 52});
    pieces.insert(pieces.end(), {{window_v, {left_wall_x - 2, 68}}, {wall_v, {left_wall_x, 84}}});
    add_column(pieces, wall_v, 374, {21, 37, 53, 69, 85});

    add_stretch(90, {5, 21, 37, 53}, bottom, 69);
    add_stretch(90, {85, 100, 114, 128, 143, 157}, bottom, 173);
    add_stretch(90, {189, 205, 221, 237, 253}, bottom, 269);
    add_stretch(90, {285, 301, 317, 333}, bottom, 349);
    pieces.push_back({wall_h, {366, 90}});
    // Piece 1 grows by twice the shift, so its left end stays put: 0 less 8 and 2 less 10 both
    // give -8. The other fits close gaps and end walls at the corners, as in the small houses.
    return fitted(std::move(pieces), {{1, 16 + 2 * close_up}, {24, 14}, {30, 18}, {33, 18}, {34, 14}, {35, 18}});
}

Pieces apartment_interior(double left_wall_x) {
    struct Flat {
        double left, corner, right;
        Kind left_floor, right_floor;
    };
    constexpr std::array flats{Flat{-4, 45, 108, kind::floortile, kind::floorwood},
                               Flat{108, 146, 200, kind::floortile1, kind::floorwood1},
                               Flat{200, 238, 290, kind::floorcarpet, kind::floorwood2},
                               Flat{290, 328, 374, kind::floorcarpet1, kind::floortile2}};
    Pieces partitions;
    Pieces floors;
    const auto add_floor = [&](Kind floor, double left, double right) {
        // Two columns of three tiles, flush with both sides, overlap in the middle. For the room
        // from 45 to 108 they stand at 61 and 92 and cover 45 to 77 and 76 to 108. A room wider
        // than 64 would show a gap.
        for (const double x : {left + half_tile, right - half_tile}) add_column(floors, floor, x, {28, 52, 74});
    };
    for (const Flat& flat : flats) {
        // Each flat but the last has a wall to its right neighbour. The test compares addresses,
        // so the loop must go on binding a reference and not a copy.
        if (&flat != &flats.back()) {
            Pieces party_wall;
            add_column(party_wall, inner_v, flat.right, {25, 46, 63, 80});
            // Fitted before it is appended, so the numbers count within this wall alone. Its four
            // pieces then join without gaps from 12 to 88, between the faces of the top and bottom
            // walls.
            partitions = partitions + fitted(party_wall, {{1, 26}, {3, 18}});
        }
        // The cross wall starts at the inner face of the wall on its left. In the first flat, with
        // the outer wall at -6, that is -4; up to the corner at 45 each half is 24.5 long, centred
        // on 8.25 and 32.75.
        const double start = (&flat == &flats.front() ? left_wall_x : flat.left) + half_wall;
        const double half = (flat.corner - start) / 2;
        Pieces cross_wall;
        add_row(cross_wall, inner_h, 45, {start + half / 2, flat.corner - half / 2});
        partitions = partitions + fitted(cross_wall, {{1, half}, {2, half}});
        // This wall ends at 68, which leaves a way between the two rooms above the bottom wall.
        add_column(partitions, inner_v, flat.corner, {45, 60});
        add_floor(flat.left_floor, flat.left, flat.corner);
        add_floor(flat.right_floor, flat.corner, flat.right);
    }
    return partitions + floors;
}

/// Upright, the first flat has its opening nearer to the gable, whose window lies in the wall's line.
Pieces upright_apartment_walls(Opening left, Opening right) {
    const double close_up = left.kind == door_h ? 2 : 0;
    const Pieces walls = replaced(apartment_walls(left, right, -4), {{1, wall_h, {2 + close_up, 10}},
                                                                     {2, wall_h, {18 + close_up, 10}},
                                                                     {3, wall_h, {34 + close_up, 10}},
                                                                     {4, left.kind, {52, left.y}},
                                                                     {5, wall_h, {66 + close_up, 10}},
                                                                     {28, window_v, {-4, 68}}});
    // The first wall has to be fitted again because its replacement reset the scale. It then
    // starts at -6 with a door or a window alike, the outer face of the gable at -4. Mirroring
    // comes last, as the numbers and offsets above describe the lying form.
    return mirrored(fitted(walls, {{1, 16 + 2 * close_up}}));
}

}  // namespace

std::vector<HousePlan> house_plans() {
    // The wall position given here must match the one used for the outer walls: -6 for lying
    // houses and -4 for upright ones, or the cross wall of the first flat would miss the gable.
    const Pieces interior = apartment_interior(-6);
    const Pieces upright_interior = mirrored(apartment_interior(-4));
    std::vector<HousePlan> plans = small_houses();
    plans.insert(
        plans.end(),
        {{kind::househorizontalapartment1, apartment_walls({window_h, 10}, {door_h, 88.5}, -6) + interior},
         {kind::househorizontalapartment2, apartment_walls({door_h, 8.5}, {window_h, 90}, -6) + interior},
         {kind::houseverticalapartment1, upright_apartment_walls({window_h, 8}, {door_h, 89.75}) + upright_interior},
         {kind::houseverticalapartment2, upright_apartment_walls({door_h, 10}, {window_h, 88}) + upright_interior}});
    return plans;
}

}  // namespace qx
