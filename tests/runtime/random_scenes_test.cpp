#include <gmock/gmock.h>

#include <numbers>
#include <queue>

#include "runtime/paths/path_grid.h"
#include "runtime/toy_engine.h"

// The quick ways of searching, against the plain ones.
namespace qx::toy {
namespace {

constexpr Kind makeable[] = {cat, kitten, dog, stone};

std::vector<Instance*> everyone(const World& world) {
    std::vector<Instance*> all;
    for (const Kind family : {animal, stone}) {
        for (Instance& instance : world.all(family)) all.push_back(&instance);
    }
    std::ranges::sort(all, {}, &Instance::id);
    return all;
}

/// Adds, removes, moves and reshapes instances: some in a heap, some huge, some beyond the room's edge.
void stir(ToyEngine& engine) {
    Random& random = engine.random;
    const auto somewhere = [&] {
        return random.point(random.one_in(4) ? Box{300, 300, 330, 330} : Box{-80, -80, 1080, 780});
    };
    const Kind favourite = random.pick(makeable);
    for (int added = random.integer(0, 30); added > 0; --added) {
        Instance& made = engine.create(random.one_in(2) ? favourite : random.pick(makeable), somewhere());
        made.set_shape(random.pick({Shape::upright({7, 7}), Shape::turning({16, 4}, {8, 0}), Shape::circle(9)}));
        made.face(random.angle());
        made.set_speed(random.pick({0.0, 3.0, -11.0}));
    }
    for (Instance* instance : everyone(engine.world)) {
        switch (random.integer(0, 19)) {
            case 0: instance->move_to(somewhere()); break;
            case 1: instance->set_image_angle(random.angle()); break;
            case 2: instance->set_scale({random.pick({-1.0, 0.5, 3.0, 40.0}), 1}); break;
            case 3:
            case 4: instance->destroy(); break;
            default: break;
        }
    }
}

void expect_plain_answers(const Instance& asker, Kind group, Vec2 aim, double range) {
    Instance* nearest = nullptr;
    double least_gap = infinity;
    bool clear = true;
    for (Instance* other : everyone(asker.world())) {
        if (other == &asker || !other->is(group)) continue;
        const Vec2 at = asker.position();
        if (nearest == nullptr || distance(at, other->position()) < distance(at, nearest->position())) nearest = other;
        least_gap = std::min(least_gap, asker.distance_to(*other));
        clear = clear && !segment_touches(at, aim, other->bounds());
    }
    // Range searches alone, then once a nearest search from the same place may settle them.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(asker.within(group, range), least_gap <= range);
        EXPECT_EQ(asker.nearer_than(group, range), least_gap < range);
        EXPECT_EQ(asker.nearest(group), nearest);
    }
    EXPECT_EQ(asker.distance_to(group), least_gap);
    EXPECT_EQ(asker.line_is_clear(aim, group), clear);
}

TEST(RandomScenes, QueriesAgreeWithBruteForce) {
    ToyEngine engine{{.kind = cat}, {.kind = kitten}, {.kind = dog}, {.kind = stone}};
    Random& random = engine.random;
    for (int frame = 0; frame < 60 && !HasFailure(); ++frame) {
        stir(engine);
        engine.step();
        for (const Instance* asker : everyone(engine.world)) {
            const Kind group = random.pick({animal, cat, kitten, stone, kept});
            const Vec2 aim = asker->position() + random.offset(150);
            const double range = random.pick({0.0, 5.0, 20.0, 60.0, 300.0});
            expect_plain_answers(*asker, group, aim, range);
            if (!random.one_in(8)) continue;
            // The same questions once the room has changed under them.
            Instance& other = engine.create(random.pick(makeable), asker->position() + random.offset(range + 10));
            if (random.one_in(2)) other.move_to(asker->position() + random.offset(range));
            if (random.one_in(3)) other.destroy();
            expect_plain_answers(*asker, group, aim, range);
        }
    }
}

/// On a lattice many stand equally near, and the oldest must win. Between the same questions only one thing changes, a
/// move or a removal, so a kept answer that misses either is caught; two askers on one spot each find the other.
TEST(RandomScenes, KeptAnswersFollowEachChangeAndTiesGoToTheOldest) {
    ToyEngine engine{{.kind = cat}, {.kind = stone}};
    Random& random = engine.random;
    // Crowded in a corner and sparse elsewhere, so that some searches go beyond the asker's surroundings.
    const auto on_lattice = [&] {
        const double spacing = random.one_in(3) ? 64 : 16;
        return Vec2{spacing * random.integer(-1, 20), spacing * random.integer(-1, 14)};
    };
    for (int made = 0; made < 200; ++made) engine.create(random.pick({cat, stone}), on_lattice());
    for (int round = 0; round < 1500 && !HasFailure(); ++round) {
        std::vector<Instance*> all = everyone(engine.world);
        if (all.size() < 60) engine.create(random.pick({cat, stone}), on_lattice());
        const auto anyone = [&] { return all[random.integer(0, static_cast<int>(all.size()) - 1)]; };
        Instance& asker = *anyone();
        const Kind group = random.pick({animal, cat, stone});
        const Vec2 aim = on_lattice();
        const double range = random.pick({0.0, 16.0, 40.0});
        expect_plain_answers(asker, group, aim, range);
        Instance& changed = *anyone();
        if (&changed != &asker && random.one_in(3)) {
            changed.destroy();
        } else {
            changed.move_to(random.one_in(4) ? asker.position() : on_lattice());
        }
        expect_plain_answers(asker, group, aim, range);
        if (&changed != &asker && changed.position() == asker.position() && !changed.removed()) {
            expect_plain_answers(changed, group, aim, range);
        }
    }
}

/// Searched from many places while nothing changes, a class is searched in a packed copy of its index, which each kind
/// of change must end or leave right: a move too small to leave its quadrant, an arrival, a departure, and a new shape,
/// which leaves the positions as they were.
TEST(RandomScenes, AClassSearchedWhileItStandsStillFollowsTheNextChange) {
    enum class Change { moves_within_its_quadrant, joins, leaves, is_reshaped };
    for (const Change change :
         {Change::moves_within_its_quadrant, Change::joins, Change::leaves, Change::is_reshaped}) {
        ToyEngine engine{{.kind = cat}, {.kind = stone}};
        Random& random = engine.random;
        for (int stray = 0; stray < 40; ++stray) engine.create(cat, random.point({0, 0, 400, 700}));
        const Instance& asker = engine.create(stone, {500, 350});
        Instance& nearest = engine.create(cat, {510.5, 350});
        Instance& next = engine.create(cat, {500, 360.9});
        std::vector<Instance*> others;
        for (int other = 0; other < 40; ++other) {
            others.push_back(&engine.create(stone, random.point({0, 0, 1000, 700})));
        }
        for (const Instance* other : others) other->nearest(cat);
        expect_plain_answers(asker, cat, {520, 370}, 10.6);
        switch (change) {
            case Change::moves_within_its_quadrant: next.move_to({500, 360.2}); break;
            case Change::joins: engine.create(cat, {500, 351}); break;
            case Change::leaves: nearest.destroy(); break;
            case Change::is_reshaped: next.set_scale({4, 4}); break;
        }
        expect_plain_answers(asker, cat, {520, 370}, 10.6);
    }
}

/// A packed class is searched by whole runs of quadrants, which the room's edges cut short, so askers all over the room
/// and beyond it must find what a plain walk finds: by a heap in a corner, among strays and far from anyone. Some stand
/// on a lattice, where ties go to the oldest, and some are of the class searched, which passes over them.
TEST(RandomScenes, APackedClassAnswersFromAnywhere) {
    ToyEngine engine{{.kind = cat}, {.kind = stone}};
    Random& random = engine.random;
    const Box beyond_the_room{-80, -80, 1080, 780};
    const auto somewhere = [&] {
        if (!random.one_in(3)) return random.point(beyond_the_room);
        return Vec2{64.0 * random.integer(-1, 16), 64.0 * random.integer(-1, 11)};
    };
    // The heap's numbers make the quadrants small, so that the strays stand rings apart.
    for (int made_so_far = 0; made_so_far < 60; ++made_so_far) {
        Instance& made = engine.create(cat, made_so_far < 45 ? random.point({0, 0, 40, 40}) : somewhere());
        if (random.one_in(4)) made.set_scale({random.pick({0.5, 3.0, 12.0}), 1});
    }
    std::vector<const Instance*> askers;
    for (int asker = 0; asker < 150; ++asker) {
        askers.push_back(
            &engine.create(random.one_in(4) ? cat : stone, somewhere() + Vec2{32, random.pick({0.0, 32.0})}));
    }
    for (const Instance* asker : askers) {
        const double range = random.pick({0.0, 5.0, 20.0, 60.0, 300.0});
        expect_plain_answers(*asker, cat, asker->position() + random.offset(150), range);
    }
}

TEST(RandomScenes, ARangeIsMeasuredFromTheWholeOfAWideAsker) {
    ToyEngine engine{{.kind = cat}, {.kind = stone}};
    Instance& wall = engine.create(stone, {500, 350});
    wall.set_scale({40, 1});
    for (int stray = 0; stray < 20; ++stray) engine.create(cat, {50.0 + stray * 10, 650});
    const Instance& ahead = engine.create(cat, {500, 430});
    engine.create(cat, {710, 350});
    EXPECT_EQ(wall.nearest(cat), &ahead);
    EXPECT_EQ(wall.distance_to(cat), 5) << "from the wall's end, not from the nearest cat";
    EXPECT_TRUE(wall.within(cat, 10));
    EXPECT_TRUE(wall.nearer_than(cat, 10));
}

TEST(RandomScenes, ABoxThatReachesInFromBeyondTheAskersSurroundingsCounts) {
    ToyEngine engine{{.kind = cat}, {.kind = stone}};
    const Instance& asker = engine.create(stone, {576, 320});
    for (int stray = 0; stray < 42; ++stray) engine.create(cat, {20.0 + stray * 22, 650});
    engine.create(cat, {576, 510});
    engine.create(cat, {768, 320}).set_shape(Shape::upright({16, 4}, {-8, 0}));
    EXPECT_EQ(asker.distance_to(cat), 171);
    EXPECT_TRUE(asker.within(cat, 175));
}

TEST(RandomScenes, ALineMeetsABoxThatItCrossesJustShortOfARowsEnd) {
    ToyEngine engine{{.kind = cat}, {.kind = stone}};
    const Instance& asker = engine.create(cat, {4, 0});
    for (int stray = 0; stray < 20; ++stray) engine.create(stone, {900, 20.0 + stray * 30});
    engine.create(stone, {321.5, 63.6}).set_shape(Shape::upright({1, 0.4}));
    EXPECT_FALSE(asker.line_is_clear({644, 128}, stone));
}

TEST(RandomScenes, ContactsAgreeWithBruteForce) {
    using Met = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
    Met met;
    const auto note = [&](Toy& toy, Instance& other, Kind) { met.emplace_back(toy.id(), other.id()); };
    ToyEngine engine{{.kind = cat, .meets = {animal}, .ignores = {dog}, .contact = note},
                     {.kind = kitten, .meets = {stone}, .contact = note},
                     {.kind = dog, .meets = {kitten, stone}, .contact = note},
                     {.kind = stone, .meets = {cat, stone}, .contact = note}};
    for (int frame = 0; frame < 60 && !HasFailure(); ++frame) {
        stir(engine);
        met.clear();
        engine.step();
        Met expected;
        const std::vector<Instance*> all = everyone(engine.world);
        for (const Instance* one : all) {
            for (const Instance* other : all) {
                const bool handled = one != other && engine.catalog.handler(one->kind(), other->kind()) != nullptr;
                if (handled && one->touches(*other)) expected.emplace_back(one->id(), other->id());
            }
        }
        std::ranges::sort(met);
        EXPECT_EQ(met, expected);
    }
}

constexpr int cells = 30;
constexpr double cell_size = 6;

Vec2 centre(int column, int row) {
    return Vec2{column + 0.5, row + 0.5} * cell_size;
}

/// Dijkstra's search, from one cell to all.
std::vector<double> plain_costs(const PathGrid& grid, int start) {
    std::vector<double> costs(cells * cells, infinity);
    std::priority_queue<std::pair<double, int>> open;
    open.emplace(0, start);
    while (!open.empty()) {
        const auto [negative_cost, cell] = open.top();
        open.pop();
        if (costs[cell] != infinity) continue;
        costs[cell] = -negative_cost;
        const int column = cell % cells;
        const int row = cell / cells;
        for (int step = 0; step < 9; ++step) {
            const int x = step % 3 - 1;
            const int y = step / 3 - 1;
            const bool diagonal = x != 0 && y != 0;
            if (grid.blocked(centre(column + x, row + y))) continue;
            if (diagonal && (grid.blocked(centre(column + x, row)) || grid.blocked(centre(column, row + y)))) continue;
            open.emplace(negative_cost - cell_size * (diagonal ? std::numbers::sqrt2 : 1), cell + y * cells + x);
        }
    }
    return costs;
}

/// Also checks that the path keeps to free cells once it has left its first.
double length_of(const Path& path, const PathGrid& grid) {
    double total = 0;
    for (std::size_t corner = 1; corner < path.size(); ++corner) total += distance(path[corner - 1], path[corner]);
    Route route(path, PathEnd::stop);
    for (route.advance(cell_size); !route.finished(); route.advance(1)) EXPECT_FALSE(grid.blocked(route.position()));
    return total;
}

TEST(RandomScenes, PathsAreAsShortAsAPlainSearchFinds) {
    Random random(7);
    PathGrid grid({cells * cell_size + 3, cells * cell_size}, cell_size);
    for (int scene = 0; scene < 80 && !HasFailure(); ++scene) {
        std::vector<Box> walls;
        for (int wall = 0; wall < scene; ++wall) {
            const Vec2 at = random.point({0, 0, cells * cell_size, cells * cell_size});
            walls.push_back(Box::around(at, random.pick({Vec2{14, 1}, Vec2{1, 14}, Vec2{1, 1}})));
        }
        grid.set_obstacles(walls);
        const int start = random.integer(0, cells * cells - 1);
        const std::vector<double> costs = plain_costs(grid, start);
        for (int trial = 0; trial < 40; ++trial) {
            const int goal = random.integer(0, cells * cells - 1);
            const Vec2 to = centre(goal % cells, goal / cells);
            const std::optional<Path> path = grid.plan(centre(start % cells, start / cells), to);
            ASSERT_EQ(path.has_value(), costs[goal] != infinity && !grid.blocked(to));
            if (!path) continue;
            EXPECT_NEAR(length_of(*path, grid), costs[goal], 1e-6);
        }
    }
    grid.set_obstacles({});
    EXPECT_FALSE(grid.plan({3, 3}, {cells * cell_size + 1, 3})) << "the strip beyond the last column is off the grid";
    EXPECT_EQ(grid.plan({1, 2}, {100.25, 50.5})->back(), (Vec2{100.25, 50.5}));
}

/// Blocks in rows and columns, as in a town, some of them missing, and walls at random across them.
std::vector<Box> town_blocks(Random& random, double side, int walls) {
    constexpr double block = 18;
    constexpr double street = 18;
    std::vector<Box> obstacles;
    for (double top = street; top < side; top += block + street) {
        for (double left = street; left < side; left += block + street) {
            if (!random.one_in(4)) obstacles.push_back({left, top, left + block, top + block});
        }
    }
    for (int wall = 0; wall < walls; ++wall) {
        const Vec2 at = random.point({0, 0, side, side});
        obstacles.push_back(Box::around(at, random.pick({Vec2{20, 1}, Vec2{1, 20}, Vec2{2, 2}})));
    }
    return obstacles;
}

constexpr double side = 60 * cell_size;
constexpr Box whole{0, 0, side, side};
constexpr Vec2 tap{side * 0.8, side * 0.7};
constexpr Box yard = Box::around({side * 0.45, side * 0.4}, {side * 0.2, side * 0.2});

/// The yard's walls, with a doorway two to five cells wide in one of them, whose middle goes to `door_middle`.
std::vector<Box> walled_yard(Random& random, Vec2* door_middle = nullptr) {
    constexpr double thickness = 1;
    const double door = random.integer(2, 5) * cell_size;
    const auto wall = [&](Vec2 from, Vec2 to) { return Box::between(from, to).grown(thickness); };
    std::vector<Box> walls{
        wall(yard.top_left(), {yard.right, yard.top}), wall({yard.left, yard.bottom}, {yard.right, yard.bottom}),
        wall(yard.top_left(), {yard.left, yard.bottom}), wall({yard.right, yard.top}, {yard.right, yard.bottom})};
    // The walls run from corner to corner, and the doorway is cut out of one of them.
    Box& with_door = walls[random.integer(0, 3)];
    const bool across = with_door.width() > with_door.height();
    const double length = across ? with_door.width() : with_door.height();
    const double at = random.real(cell_size, length - door - cell_size);
    Box beyond = with_door;
    if (door_middle != nullptr) {
        *door_middle = with_door.centre();
        (across ? door_middle->x : door_middle->y) = (across ? with_door.left : with_door.top) + at + door / 2;
    }
    if (across) {
        beyond.left = with_door.left + at + door;
        with_door.right = with_door.left + at;
    } else {
        beyond.top = with_door.top + at + door;
        with_door.bottom = with_door.top + at;
    }
    walls.push_back(beyond);
    return walls;
}

/// Where one of a group ordered to the tap plans its way. Half go to the tap itself: where the distances are measured
/// from a unit's very goal, the bound leaves nothing to spare, and an error in them shows.
std::pair<Vec2, Vec2> ordered(Random& random) {
    return {random.point(whole), random.one_in(2) ? tap : random.point(Box::around(tap, {6, 6}))};
}

/// Where one of a crowd around the yard plans its way to prey inside, the goals spread and the ways all through the
/// doorway. Now and then the prey plans its way out.
std::pair<Vec2, Vec2> hunting(Random& random) {
    Vec2 outside = yard.centre();
    while (yard.contains(outside)) outside = random.point(yard.grown(8 * cell_size));
    const Vec2 inside = random.point(yard);
    return random.one_in(4) ? std::pair{inside, outside} : std::pair{outside, inside};
}

/// Many units plan their ways over a few frames, and the grid may share work between them: a group ordered to one
/// place, and a crowd whose ways pass one doorway. Each must be the very way that the unit would have planned alone,
/// among all those as short, so that a seeded game goes on as before.
TEST(RandomScenes, AGroupPlansTheWaysItsUnitsWouldAlone) {
    Random random(11);
    PathGrid group({side, side}, cell_size);
    // The tap and the yard stay, and the walls change under them.
    for (int scene = 0; scene < 12 && !HasFailure(); ++scene) {
        std::vector<Box> obstacles = town_blocks(random, side, 4 * scene);
        std::ranges::copy(walled_yard(random), std::back_inserter(obstacles));
        group.set_obstacles(obstacles);
        for (const auto trip : {ordered, hunting}) {
            for (int unit = 0; unit < 150; ++unit) {
                const auto [start, goal] = trip(random);
                PathGrid alone({side, side}, cell_size);
                alone.set_obstacles(obstacles);
                ASSERT_EQ(group.plan(start, goal), alone.plan(start, goal))
                    << "scene " << scene << ", from " << start.x << ", " << start.y << " to " << goal.x << ", "
                    << goal.y;
                // A frame ends, and the grid goes on with a landmark that the crowd is coming to call for.
                if (unit % 4 == 3) group.measure_ahead();
            }
        }
    }
}

/// A crowd hunts through the doorway, in frames that measure its landmark ahead some of the way or all of it, and now
/// and then a shed goes up or comes down in the yard. Each hunter's way to the doorway itself, where a landmark there
/// leaves its bound nothing to spare, shows one that is measured in part or of the yard as it was.
TEST(RandomScenes, ALandmarkMeasuredAheadIsOfTheGridAsItStands) {
    Random random(13);
    PathGrid group({side, side}, cell_size);
    for (int scene = 0; scene < 10 && !HasFailure(); ++scene) {
        Vec2 door;
        std::vector<Box> obstacles = town_blocks(random, side, 8);
        std::ranges::copy(walled_yard(random, &door), std::back_inserter(obstacles));
        const Box shed = Box::around(random.point(yard.grown(-6 * cell_size)), {2 * cell_size, 2 * cell_size});
        const Box corner =
            Box::around(random.pick({Vec2{0.1, 0.1}, Vec2{0.9, 0.1}, Vec2{0.1, 0.9}, Vec2{0.9, 0.9}}) * side,
                        {5 * cell_size, 5 * cell_size});
        group.set_obstacles(obstacles);
        for (int unit = 0; unit < 300 && !HasFailure(); ++unit) {
            if (random.one_in(15)) {
                if (obstacles.back() == shed) {
                    obstacles.pop_back();
                } else {
                    obstacles.push_back(shed);
                }
                group.set_obstacles(obstacles);
            }
            PathGrid alone({side, side}, cell_size);
            alone.set_obstacles(obstacles);
            const Vec2 start = random.point(corner);
            const Vec2 goal = random.point(yard.grown(-cell_size));
            for (const auto& [from, to] :
                 {std::pair{start, goal}, std::pair{start, door}, std::pair{random.point(whole), door}}) {
                ASSERT_EQ(group.plan(from, to), alone.plan(from, to)) << "scene " << scene << ", unit " << unit;
            }
            for (int frames = random.integer(0, 3); frames > 0; --frames) group.measure_ahead();
        }
    }
}

}  // namespace
}  // namespace qx::toy
