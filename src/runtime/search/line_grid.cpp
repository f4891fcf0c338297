/*
 * Keeps the members of a class listed in the chains of a fixed grid, in step with their boxes.
 * Adding a member records the span of cells that its box touches, and dropping or refreshing it
 * follows that recorded span, not its present box, which may have changed since. The links of all
 * cells share one array and refer to each other by number, and freed ones go onto a spare chain
 * for reuse.
 */
#include "runtime/search/line_grid.h"

#include <utility>

namespace qx {

namespace {

/// Four pieces of wall wide: finer cells list each wall in more of them, coarser ones hold more walls each.
constexpr double cell_side = 64;

}  // namespace

// Sides of 16 and 32 fall short of 64, so this picks level 2, or the root in a room with fewer
// levels.
LineGrid::LineGrid(const Quadrants& quadrants) : quadrants_(quadrants), level_(quadrants.level_for(cell_side)) {
    const Quadrants::Level& cut = quadrants.level(level_);
    chains_.resize(static_cast<std::size_t>(cut.columns) * cut.rows);
}

void LineGrid::add(Instance& member) {
    const Box bounds = member.bounds();
    const Span span = span_of(bounds);
    spans_.emplace(&member, span);
    list(member, bounds, span);
}

void LineGrid::drop(const Instance& member) {
    const auto listed = spans_.find(&member);
    unlist(member, listed->second);
    spans_.erase(listed);
}

/// Listed anew even within the same cells, since each listing holds the box.
void LineGrid::refresh(Instance& member) {
    Span& listed = spans_.at(&member);
    const Box bounds = member.bounds();
    // Must come before the span is overwritten, which is the only record of the cells that list
    // the member.
    unlist(member, listed);
    listed = span_of(bounds);
    list(member, bounds, listed);
}

LineGrid::Span LineGrid::span_of(const Box& box) const {
    return {quadrants_.at(level_, box.top_left()), quadrants_.at(level_, {box.right, box.bottom})};
}

std::uint32_t& LineGrid::chain_at(int column, int row) {
    return chains_[static_cast<std::size_t>(row) * quadrants_.level(level_).columns + column];
}

void LineGrid::list(Instance& member, const Box& bounds, Span span) {
    for (int row = span.first.row; row <= span.last.row; ++row) {
        for (int column = span.first.column; column <= span.last.column; ++column) {
            // A new link's next is 0, so taking it below leaves the spare chain empty again.
            if (spare_links_ == 0) {
                spare_links_ = static_cast<std::uint32_t>(links_.size());
                links_.emplace_back();
            }
            const std::uint32_t link = std::exchange(spare_links_, links_[spare_links_].next);
            links_[link] = {&member, std::exchange(chain_at(column, row), link), bounds};
        }
    }
}

void LineGrid::unlist(const Instance& member, Span span) {
    for (int row = span.first.row; row <= span.last.row; ++row) {
        for (int column = span.first.column; column <= span.last.column; ++column) {
            // Points at the number that leads to the link, be it the cell's head or an earlier
            // link's next, so both are unhooked alike. The walk has no end test: the member must
            // be listed in every cell of the span.
            std::uint32_t* place = &chain_at(column, row);
            while (links_[*place].member != &member) place = &links_[*place].next;
            const std::uint32_t link = std::exchange(*place, links_[*place].next);
            links_[link] = {nullptr, std::exchange(spare_links_, link)};
        }
    }
}

}  // namespace qx
