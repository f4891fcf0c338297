#pragma once

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "runtime/instance/instance.h"
#include "runtime/search/quadrants.h"

namespace qx {

/// The members of one class, listed in every cell of a grid that their boxes touch, so that a line looks only in the
/// cells that it crosses. It suits the classes that lines of sight are drawn against, which hardly ever move: a member
/// that does is listed anew. Each listing keeps the member's box, so that a line passes by the members it misses
/// without reading them.
class LineGrid {
public:
    /// Its cells are quadrants of the room.
    explicit LineGrid(const Quadrants& quadrants);

    void add(Instance& member);
    void drop(const Instance& member);
    /// After the member has moved or changed its shape.
    void refresh(Instance& member);

    /// Calls `visit` with each member listed in a cell that the segment crosses, and the box it was listed with, until
    /// it returns true. A member is visited once for each such cell, in no set order.
    template <class Visit>
    bool any_along(Vec2 from, Vec2 to, Visit visit) const;

private:
    /// The cells that a box touches.
    struct Span {
        Quadrant first;
        Quadrant last;
    };

    /// The members listed in a cell form a chain. Link 0 is nobody's, and ends every chain.
    struct Link {
        Instance* member = nullptr;
        std::uint32_t next = 0;
        Box bounds;
    };

    Span span_of(const Box& box) const;
    std::uint32_t& chain_at(int column, int row);
    std::uint32_t chain_at(int column, int row) const {
        return chains_[static_cast<std::size_t>(row) * quadrants_.level(level_).columns + column];
    }
    void list(Instance& member, const Box& bounds, Span span);
    void unlist(const Instance& member, Span span);
    template <class Visit>
    bool any_in_row(int row, double left, double right, Visit visit) const;

    const Quadrants& quadrants_;
    int level_;
    std::vector<std::uint32_t> chains_;
    std::vector<Link> links_{1};
    std::uint32_t spare_links_ = 0;
    std::unordered_map<const Instance*, Span> spans_;
};

template <class Visit>
bool LineGrid::any_along(Vec2 from, Vec2 to, Visit visit) const {
    if (to.y < from.y) std::swap(from, to);
    const Quadrants::Level& cut = quadrants_.level(level_);
    const int first_row = quadrants_.at(level_, from).row;
    const int last_row = quadrants_.at(level_, to).row;
    if (first_row == last_row) return any_in_row(first_row, std::min(from.x, to.x), std::max(from.x, to.x), visit);
    // In each row, the part of the segment that lies in it. The rows along the room's edge also take all beyond it.
    const double slope = (to.x - from.x) / (to.y - from.y);
    const auto x_at = [&](double y) { return from.x + (y - from.y) * slope; };
    for (int row = first_row; row <= last_row; ++row) {
        const double top = row > first_row ? row * cut.side : from.y;
        const double bottom = row < last_row ? (row + 1) * cut.side : to.y;
        const auto [left, right] = std::minmax({x_at(top), x_at(bottom)});
        if (any_in_row(row, left, right, visit)) return true;
    }
    return false;
}

template <class Visit>
bool LineGrid::any_in_row(int row, double left, double right, Visit visit) const {
    // Wide enough that no rounding of the segment's course can leave out a cell that it touches.
    constexpr double rounding = 1e-6;
    const int last_column = quadrants_.at(level_, {right + rounding, 0}).column;
    for (int column = quadrants_.at(level_, {left - rounding, 0}).column; column <= last_column; ++column) {
        for (std::uint32_t link = chain_at(column, row); link != 0; link = links_[link].next) {
            if (visit(*links_[link].member, links_[link].bounds)) return true;
        }
    }
    return false;
}

}  // namespace qx
