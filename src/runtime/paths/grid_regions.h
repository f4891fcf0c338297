#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace qx {

/// The regions of a path grid: the sets of free cells that side steps join. Cells are numbered as the grid numbers
/// them, row by row within a rim.
///
/// The grid is cut into square tiles. Each tile knows its pieces, the regions of its cells taken alone, and the pieces
/// of neighbouring tiles that touch across a border make one region. A change then labels only the tiles that it
/// touches and joins the pieces anew, which is far less than flooding a town's streets.
class GridRegions {
public:
    using Cell = int;

    GridRegions(int columns, int rows);

    /// Labels every tile.
    void label(std::span<const std::uint8_t> free);
    /// Labels again the tiles of the cells that have changed.
    void relabel(std::span<const std::uint8_t> free, std::span<const Cell> changed);

    /// The same for two free cells if and only if they are of one region. Blocked cells share one that no free cell
    /// has.
    int region(Cell cell) const { return roots_[pieces_[cell]]; }
    /// Sends for the cell's piece, which `region` reads first.
    [[gnu::always_inline]] void prefetch(Cell cell) const { __builtin_prefetch(&pieces_[cell]); }

private:
    /// Small enough that a wall touches one tile or a few, and large enough that their borders are few beside their
    /// cells.
    static constexpr int tile_side = 32;

    /// A tile's columns and rows, from its first to one past its last.
    struct Tile {
        int left;
        int top;
        int right;
        int bottom;
    };

    Cell cell_at(int x, int y) const { return y * stride_ + x; }
    int tile_count() const { return tiles_across_ * tiles_down_; }
    int tile_of(Cell cell) const;
    Tile tile(int number) const;
    void label_tile(std::span<const std::uint8_t> free, int number);
    void join();
    void join_along(Cell one, Cell other, Cell along, int count);

    int columns_;
    int rows_;
    int stride_;
    int tiles_across_;
    int tiles_down_;
    /// For each cell, its piece: the number of the piece's first cell in its tile, or 0 for a blocked one.
    std::vector<int> pieces_;
    /// For each piece, its region, which is the number of one of its pieces. While the pieces are joined, the piece
    /// that it has been joined to.
    std::vector<int> roots_;
    std::vector<std::vector<int>> tile_pieces_;
    std::vector<int> touched_;
};

}  // namespace qx
