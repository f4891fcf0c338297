#include <gmock/gmock.h>

#include "runtime/paths/grid_survey.h"
#include "runtime/paths/path_grid.h"
#include "runtime/random.h"

// Surveys kept up to date through many changes, against surveys of the whole grid as it stands.
namespace qx {
namespace {

constexpr double cell_size = 6;

/// Mostly small, some long and thin, some over the room's edge or in its corners.
Box somewhere(Random& random, Vec2 room) {
    const Vec2 corner = random.pick({Vec2{0, 0}, Vec2{room.x, 0}, Vec2{0, room.y}, room});
    const Vec2 centre =
        random.one_in(5) ? corner + random.offset(2 * cell_size) : random.point(Box::between({}, room).grown(9));
    const Vec2 half = random.pick({Vec2{1, 1}, Vec2{3, 3}, Vec2{25, 1}, Vec2{1, 25}, Vec2{14, 9}});
    return Box::around(centre, half * random.real(0.5, 1.5));
}

std::vector<Box> clutter(Random& random, Vec2 room, int count) {
    std::vector<Box> boxes;
    for (int box = 0; box < count; ++box) boxes.push_back(somewhere(random, room));
    return boxes;
}

/// Places a box, takes one away or moves one, or a few that stand together in the list; now and then many are placed at
/// once, or the last ones taken. A box may be placed again beside itself, which changes no cell and leaves the lists
/// before and after alike at both ends.
void edit(Random& random, std::vector<Box>& boxes, Vec2 room) {
    const auto any = [&] { return random.integer(0, static_cast<int>(boxes.size()) - 1); };
    if (random.one_in(25)) {
        const std::vector<Box> more = clutter(random, room, 30);
        boxes.insert(boxes.end(), more.begin(), more.end());
    } else if (random.one_in(25)) {
        boxes.resize(boxes.size() / 2);
    } else if (boxes.empty() || random.one_in(3)) {
        boxes.push_back(somewhere(random, room));
    } else if (random.one_in(4)) {
        const int twinned = any();
        boxes.insert(boxes.begin() + twinned, Box{boxes[twinned]});
    } else if (random.one_in(4)) {
        // The walls of a house stand side by side in the list, and come or go together.
        const auto first = boxes.begin() + any();
        if (random.one_in(2)) {
            boxes.erase(first, first + std::min<std::ptrdiff_t>(random.integer(2, 6), boxes.end() - first));
        } else {
            const std::vector<Box> house = clutter(random, room, random.integer(2, 6));
            boxes.insert(first, house.begin(), house.end());
        }
    } else if (random.one_in(2)) {
        boxes[any()] = somewhere(random, room);
    } else {
        boxes.erase(boxes.begin() + any());
    }
}

GridSurvey surveyed(Vec2 room, std::span<const Box> boxes) {
    GridSurvey survey(room, cell_size);
    survey.set_obstacles(boxes);
    if (!survey.measured()) survey.measure();
    return survey;
}

/// Floods each region from its first cell.
std::vector<int> plain_regions(const GridSurvey& survey) {
    std::vector<int> regions(survey.cell_count());
    std::vector<int> pending;
    for (int first = 0; std::cmp_less(first, regions.size()); ++first) {
        const auto claim = [&](int cell) {
            if (!survey.free(cell) || regions[cell] != 0) return;
            regions[cell] = first;
            pending.push_back(cell);
        };
        claim(first);
        while (!pending.empty()) {
            const int cell = pending.back();
            pending.pop_back();
            for (const int offset : {1, -1, survey.stride(), -survey.stride()}) claim(cell + offset);
        }
    }
    return regions;
}

/// Regions are told apart by their labels alone, which may differ. Both label them by cells.
bool same_regions(const GridSurvey& survey, const std::vector<int>& regions) {
    std::vector<int> there(regions.size(), -1);
    std::vector<int> back(regions.size(), -1);
    for (int cell = 0; std::cmp_less(cell, regions.size()); ++cell) {
        const int mine = survey.region(cell);
        const int theirs = regions[cell];
        if (there[mine] == -1) there[mine] = theirs;
        if (back[theirs] == -1) back[theirs] = mine;
        if (there[mine] != theirs || back[theirs] != mine) return false;
    }
    return true;
}

/// The first cell at which two grids differ, if any.
template <class Value>
std::ptrdiff_t first_difference(std::span<const Value> one, std::span<const Value> other) {
    const auto difference = std::ranges::mismatch(one, other).in1;
    return difference == one.end() ? -1 : difference - one.begin();
}

void expect_same_survey(const GridSurvey& kept, const GridSurvey& fresh) {
    ASSERT_EQ(kept.cell_count(), fresh.cell_count());
    ASSERT_EQ(first_difference(kept.free_cells(), fresh.free_cells()), -1);
    for (std::size_t slot = 0; slot < GridSurvey::steps.size(); ++slot) {
        ASSERT_EQ(first_difference(kept.runs_in(slot), fresh.runs_in(slot)), -1) << "slot " << slot;
    }
    EXPECT_TRUE(same_regions(kept, plain_regions(fresh)));
}

/// The sizes in cells put the tiles' last edges inside the grid, on its edge, and beyond it. The smallest grid is
/// mostly measured anew.
TEST(GridSurvey, ChangesComeOutAsASurveyOfTheWholeGrid) {
    Random random(3);
    int amended = 0;
    int changes = 0;
    for (const Vec2 cells : {Vec2{70, 45}, Vec2{64, 33}, Vec2{9, 4}}) {
        const Vec2 room = cells * cell_size + Vec2{3, 2};
        for (int scene = 0; scene < 5 && !HasFailure(); ++scene) {
            std::vector<Box> boxes = clutter(random, room, random.integer(0, 150));
            GridSurvey kept(room, cell_size);
            kept.measure();
            for (int edits = 0; edits < 40 && !HasFailure(); ++edits) {
                // Now and then many boxes change in places far apart.
                for (int more = random.one_in(4) ? random.integer(1, 12) : 0; more >= 0; --more)
                    edit(random, boxes, room);
                // One that tells of no change must leave the survey as the grid stands too.
                if (kept.set_obstacles(boxes)) {
                    ++changes;
                    amended += kept.measured_anew() ? 0 : 1;
                }
                expect_same_survey(kept, surveyed(room, boxes));
            }
        }
    }
    EXPECT_GT(amended * 3, changes) << "many changes are amended, not measured anew";
}

/// Boxes that move far apart at once are drawn again in areas of their own, more of them than are kept apart.
TEST(GridSurvey, ManyMovesFarApartComeOutAsASurveyOfTheWholeGrid) {
    Random random(5);
    const Vec2 room = Vec2{160, 100} * cell_size;
    std::vector<Box> boxes = clutter(random, room, 300);
    GridSurvey kept(room, cell_size);
    kept.set_obstacles(boxes);
    for (int round = 0; round < 16 && !HasFailure(); ++round) {
        for (int moves = 0; moves < 16; ++moves) {
            boxes[random.integer(0, static_cast<int>(boxes.size()) - 1)] =
                Box::around(random.point(Box::between({}, room)), random.pick({Vec2{1, 1}, Vec2{3, 3}, Vec2{10, 2}}));
        }
        ASSERT_TRUE(kept.set_obstacles(boxes));
        expect_same_survey(kept, surveyed(room, boxes));
    }
}

TEST(GridSurvey, PlansAfterChangesAreThoseOfAFreshGrid) {
    Random random(8);
    const Vec2 room{80 * cell_size, 50 * cell_size};
    PathGrid kept(room, cell_size);
    std::vector<Box> boxes = clutter(random, room, 50);
    for (int edits = 0; edits < 150 && !HasFailure(); ++edits) {
        edit(random, boxes, room);
        kept.set_obstacles(boxes);
        PathGrid fresh(room, cell_size);
        fresh.set_obstacles(boxes);
        for (int trial = 0; trial < 8; ++trial) {
            const Vec2 start = random.point(Box::between({}, room));
            const Vec2 goal = random.point(Box::between({}, room));
            ASSERT_EQ(kept.plan(start, goal), fresh.plan(start, goal)) << "edit " << edits;
        }
    }
}

}  // namespace
}  // namespace qx
