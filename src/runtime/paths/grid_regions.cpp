#include "runtime/paths/grid_regions.h"

#include <algorithm>

#include "runtime/paths/linked_sets.h"

namespace qx {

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

/// Joins each free cell to those before it, to its left and above, and then points each to the first cell of its
/// piece. A cell's number is above those of the cells it is joined to, so the first of a piece is its root, and one
/// look back at the cell it points to finds that.
void GridRegions::label_tile(std::span<const std::uint8_t> free, int number) {
    const Tile bounds = tile(number);
    for (int row = bounds.top; row < bounds.bottom; ++row) {
        for (int column = bounds.left; column < bounds.right; ++column) {
            const Cell cell = cell_at(column, row);
            const bool left = column > bounds.left && free[cell - 1] != 0;
            const bool above = row > bounds.top && free[cell - stride_] != 0;
            if (free[cell] == 0) {
                pieces_[cell] = 0;
            } else if (left && above && pieces_[cell - 1] != pieces_[cell - stride_]) {
                pieces_[cell] = linked_sets::join(pieces_, pieces_[cell - 1], pieces_[cell - stride_]);
            } else {
                pieces_[cell] = left ? pieces_[cell - 1] : above ? pieces_[cell - stride_] : cell;
            }
        }
    }
    std::vector<int>& pieces = tile_pieces_[number];
    pieces.clear();
    for (int row = bounds.top; row < bounds.bottom; ++row) {
        for (Cell cell = cell_at(bounds.left, row); cell < cell_at(bounds.right, row); ++cell) {
            pieces_[cell] = pieces_[pieces_[cell]];
            if (pieces_[cell] == cell) pieces.push_back(cell);
        }
    }
}

/// Joins the pieces that meet across the borders between tiles. Of two joined, the later points to the earlier.
void GridRegions::join() {
    for (const std::vector<int>& pieces : tile_pieces_) {
        for (const int piece : pieces) roots_[piece] = piece;
    }
    for (int x = 1 + tile_side; x <= columns_; x += tile_side)
        join_along(cell_at(x - 1, 1), cell_at(x, 1), stride_, rows_);
    for (int y = 1 + tile_side; y <= rows_; y += tile_side) join_along(cell_at(1, y - 1), cell_at(1, y), 1, columns_);
    for (const std::vector<int>& pieces : tile_pieces_) {
        for (const int piece : pieces) roots_[piece] = linked_sets::first_of(roots_, piece);
    }
}

/// Joins the pieces of the cells on the two sides of a border. Those further along are mostly of the same two pieces
/// as the ones before, which need no joining again.
void GridRegions::join_along(Cell one, Cell other, Cell along, int count) {
    int joined_one = 0;
    int joined_other = 0;
    for (int done = 0; done < count; ++done, one += along, other += along) {
        const int first = pieces_[one];
        const int second = pieces_[other];
        if (first == 0 || second == 0 || (first == joined_one && second == joined_other)) continue;
        joined_one = first;
        joined_other = second;
        linked_sets::join(roots_, first, second);
    }
}

}  // namespace qx
