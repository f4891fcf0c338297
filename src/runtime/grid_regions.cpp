/*
 * Groups free cells that meet side by side into regions. Each tile is flooded on its own, which
 * splits its free cells into pieces named by the index of their first cell; join() then links the
 * pieces that meet across tile borders through roots_. A change therefore floods only the tiles it
 * touches, while the joining is done afresh each time. In pieces_, 0 means no piece, which clashes
 * with no name because cell 0 lies on the rim.
 */
#include "runtime/grid_regions.h"

#include <algorithm>

namespace qx {

// The tile counts round up, so the last tile across or down may be smaller: with tiles of 16, 33
// columns need (33 + 15) / 16 = 3.
GridRegions::GridRegions(int columns, int rows)
    : columns_(columns),
      rows_(rows),
      stride_(columns + 2),
      tiles_across_((columns + tile_side - 1) / tile_side),
      tiles_down_((rows + tile_side - 1) / tile_side),
      pieces_(static_cast<std::size_t>(stride_) * (rows + 2)),
      roots_(pieces_.size()),
      tile_pieces_(tile_count()) {}

void GridRegions::label(std::span<const std::uint8_t> free) {
    for (int number = 0; number < tile_count(); ++number) label_tile(free, number);
    join();
}

// Needs an earlier label(), since the tiles without a change keep their pieces from before.
void GridRegions::relabel(std::span<const std::uint8_t> free, std::span<const Cell> changed) {
    touched_.clear();
    for (const Cell cell : changed) touched_.push_back(tile_of(cell));
    std::ranges::sort(touched_);
    const auto repeated = std::ranges::unique(touched_);
    touched_.erase(repeated.begin(), repeated.end());
    for (const int number : touched_) label_tile(free, number);
    join();
}

/// The rim is in no tile, and no change reaches it.
int GridRegions::tile_of(Cell cell) const {
    const int x = cell % stride_;
    const int y = cell / stride_;
    return (y - 1) / tile_side * tiles_across_ + (x - 1) / tile_side;
}

GridRegions::Tile GridRegions::tile(int number) const {
    const int left = 1 + number % tiles_across_ * tile_side;
    const int top = 1 + number / tiles_across_ * tile_side;
    return {left, top, std::min(left + tile_side, columns_ + 1), std::min(top + tile_side, rows_ + 1)};
}

/// Floods each piece of the tile from its first cell, keeping within the tile.
void GridRegions::label_tile(std::span<const std::uint8_t> free, int number) {
    const Tile bounds = tile(number);
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        std::fill(pieces_.begin() + cell_at(bounds.left, y), pieces_.begin() + cell_at(bounds.right, y), 0);
    }
    std::vector<int>& pieces = tile_pieces_[number];
    pieces.clear();
    for (int row = bounds.top; row < bounds.bottom; ++row) {
        for (int column = bounds.left; column < bounds.right; ++column) {
            const Cell first = cell_at(column, row);
            if (free[first] == 0 || pieces_[first] != 0) continue;
            pieces.push_back(first);
            const auto claim = [&](Cell cell, int x, int y) {
                if (free[cell] == 0 || pieces_[cell] != 0) return;
                // Marking a cell as it is queued, not as it is taken out, keeps it from being
                // queued twice.
                pieces_[cell] = first;
                pending_.push_back({cell, x, y});
            };
            claim(first, column, row);
            while (!pending_.empty()) {
                const auto [cell, x, y] = pending_.back();
                pending_.pop_back();
                if (x > bounds.left) claim(cell - 1, x - 1, y);
                if (x + 1 < bounds.right) claim(cell + 1, x + 1, y);
                if (y > bounds.top) claim(cell - stride_, x, y - 1);
                if (y + 1 < bounds.bottom) claim(cell + stride_, x, y + 1);
            }
        }
    }
}

/// Joins the pieces that meet across the borders between tiles. Of two joined, the later points to the earlier.
void GridRegions::join() {
    // The links start over, since a newly blocked cell may have split what an earlier join united.
    for (const std::vector<int>& pieces : tile_pieces_) {
        for (const int piece : pieces) roots_[piece] = piece;
    }
    for (int x = 1 + tile_side; x <= columns_; x += tile_side) {
        for (int y = 1; y <= rows_; ++y) link(cell_at(x - 1, y), cell_at(x, y));
    }
    for (int y = 1 + tile_side; y <= rows_; y += tile_side) {
        for (int x = 1; x <= columns_; ++x) link(cell_at(x, y - 1), cell_at(x, y));
    }
    for (const std::vector<int>& pieces : tile_pieces_) {
        for (const int piece : pieces) roots_[piece] = root_of(piece);
    }
}

void GridRegions::link(Cell one, Cell other) {
    if (pieces_[one] == 0 || pieces_[other] == 0) return;
    const int first = root_of(pieces_[one]);
    const int second = root_of(pieces_[other]);
    // The lower name wins, so a region's root is its lowest piece in whatever order the links
    // come: joining 40 and 25 sets roots_[40] to 25.
    if (first != second) roots_[std::max(first, second)] = std::min(first, second);
}

/// Halves the way to the root as it goes.
int GridRegions::root_of(int piece) {
    while (roots_[piece] != piece) {
        // With links 9 to 7 to 4, piece 9 now points to 4 and the walk goes on from there.
        roots_[piece] = roots_[roots_[piece]];
        piece = roots_[piece];
    }
    return piece;
}

}  // namespace qx
