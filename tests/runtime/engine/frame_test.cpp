/*
 * Pins down the order of events within a frame and between rooms, using a toy engine whose kinds
 * are scripted with lambdas. The scripts write what happens to them into local logs, the engine is
 * stepped a known number of frames, and the log is compared with the exact sequence. The lambdas
 * hold these locals by reference, so the logs are declared before the engine. Motion, animation
 * and outlines are checked by their resulting numbers instead.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <span>

#include "runtime/random.h"
#include "runtime/toy_engine.h"

namespace qx::toy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Log = std::vector<std::string>;

TEST(Timers, FireAfterTheirRoundedDelay) {
    // Halves round up, and whatever would come to less than one frame waits for one, even a
    // negative delay.
    for (const auto& [delay, frame] : {std::pair{99.0, 99}, {12.5, 13}, {12.4, 12}, {0, 1}, {-30, 1}, {35400, 35400}}) {
        std::vector<int> fired;
        ToyEngine engine{{.kind = cat, .timer = [&](Toy& toy, int) { fired.push_back(toy.world().frame()); }}};
        engine.create(cat).arm(3, delay);
        // The five frames beyond the due one would show a timer that fires twice.
        engine.run(frame + 5);
        EXPECT_THAT(fired, ElementsAre(frame)) << delay;
    }
}

TEST(Timers, RoundTheirDelaysAsTheLibraryDoes) {
    ToyEngine engine{{.kind = cat}};
    Instance& pet = engine.create(cat);
    for (const double whole : {1.0, 2.0, 3.0, 59.0, 1023.0, 1024.0, 1048575.0, 9999999.0}) {
        // The delays sit where rounding tips over: for 2 they are 2, just under 2.5, 2.5, just
        // over it and just under 3, giving 2, 2, 3, 3 and 3.
        for (const double delay : {whole, std::nextafter(whole + 0.5, 0.0), whole + 0.5,
                                   std::nextafter(whole + 0.5, 1e9), std::nextafter(whole + 1, 0.0)}) {
            pet.arm(0, delay);
            // Arming the same slot again replaces its delay, so one pet serves for all values and
            // no frame has to run.
            EXPECT_EQ(pet.frames_left(0), std::lround(delay)) << std::setprecision(17) << delay;
        }
    }
}

TEST(Timers, ArmedFromATimerCountFromThatFrameWhateverTheSlotOrInstance) {
    std::vector<std::pair<int, int>> fired;
    // Filled in once the engine exists; the timer reads it only while frames run.
    Instance* other = nullptr;
    const auto timer = [&](Toy& toy, int slot) {
        fired.emplace_back(toy.world().frame(), slot);
        if (slot != 5) return;
        // Slot 1 comes before the slot now firing, but it still has to wait until frame 11 and not
        // be caught up or lost.
        toy.arm(1, 1);
        toy.arm(6, 2);  // was due in this frame
        toy.stop(7);    // so was this
        other->arm(9, 1);
    };
    ToyEngine engine{{.kind = cat, .timer = timer}};
    Instance& first = engine.create(cat);
    other = &engine.create(cat);
    for (const int slot : {7, 6, 5, 2}) first.arm(slot, 10);
    other->arm(9, 10);
    engine.run(20);
    // In frame 10 the slots wake in rising order, 2 then 5. Slot 5 moves 6 to frame 12, cancels 7
    // and moves the other cat's 9 to frame 11, so none of those three fires in frame 10.
    EXPECT_THAT(fired, ElementsAre(Pair(10, 2), Pair(10, 5), Pair(11, 1), Pair(11, 9), Pair(12, 6)));
}

TEST(Timers, FireOnceHoweverOftenTheyAreMovedAndNeverAfterRemoval) {
    std::vector<std::pair<int, int>> fired;
    const auto timer = [&](Toy& toy, int slot) {
        fired.emplace_back(toy.world().frame(), slot);
        if (slot == 1) toy.destroy();
    };
    ToyEngine engine{{.kind = cat, .timer = timer}};
    Instance& pet = engine.create(cat);
    // Only the last delay counts: nothing may fire at 3, left from the second call, nor at 20, and
    // frame 8 must fire once although it was asked for three times.
    for (const int delay : {8, 3, 8, 20, 8}) pet.arm(0, delay);
    // Slot 1 removes the pet in frame 30, which must silence slot 2 in that same frame and slot 3
    // in the next.
    pet.arm(1, 30);
    pet.arm(2, 30);
    pet.arm(3, 31);
    engine.run(30);
    // The timer still pending for frame 31 must not reach the newcomer.
    engine.create(cat);  // takes the slot of the removed one
    engine.run(10);
    EXPECT_THAT(fired, ElementsAre(Pair(8, 0), Pair(30, 1)));
}

/// Armed over several frames, each time in another order, they still wake in order of id. Some wake in between for
/// another timer and are entered again for the first, so that they stand twice among those due together.
TEST(Timers, FallingDueTogetherWakeInOrderOfId) {
    std::vector<std::uint32_t> woken;
    const auto timer = [&](Toy& toy, int slot) {
        if (slot == 0) woken.push_back(toy.id());
    };
    ToyEngine engine{{.kind = cat, .timer = timer}};
    std::vector<Instance*> pets;
    for (int pet = 0; pet < 60; ++pet) pets.push_back(&engine.create(cat));
    Random random(5);
    for (int frame = 0; frame < 6; ++frame) {
        // A full shuffle, so that the 25 armed below are other pets in another order each time.
        for (std::size_t last = pets.size() - 1; last > 0; --last) {
            std::swap(pets[last], pets[random.integer(0, static_cast<int>(last))]);
        }
        for (Instance* pet : std::span(pets).first(25)) {
            // The delay shrinks by one as each frame passes, so whichever round armed a pet, it is
            // due in frame 30.
            pet->arm(0, 30 - frame);
            // This second timer wakes the pet before frame 30, which causes the repeated entry.
            if (random.one_in(3)) pet->arm(1, 3);
        }
        engine.run(1);
    }
    engine.run(30);
    EXPECT_TRUE(std::ranges::is_sorted(woken));
    // More than 40 means that the list mixes pets from several rounds, as one round arms only 25.
    EXPECT_GT(woken.size(), 40U);
}

TEST(Frame, AnInstanceJoinsThePhasesAfterTheOneThatCreatedIt) {
    Log log;
    const auto breed = [](Toy& toy, const std::string& event) {
        if (event == "update") toy.world().create(kitten, {100, 100})->set_speed(2);
    };
    ToyEngine engine{{.kind = cat, .event = breed},
                     {.kind = kitten,
                      .event = [&](Toy&, const std::string& event) { log.push_back(event); },
                      .meets = {cat},
                      .contact = [&](Toy&, Instance&, Kind) { log.push_back("contact"); }}};
    engine.create(cat);
    engine.step();
    // The kitten is born in the update phase, so it gets neither "begin" nor "update" in this
    // frame, but it does take part in motion, contacts and the end.
    EXPECT_THAT(log, ElementsAre("contact", "end"));
    EXPECT_EQ(engine.world.first(kitten)->position(), (Vec2{102, 100}));
    EXPECT_EQ(engine.world.first(kitten)->previous_position(), (Vec2{100, 100}));
}

TEST(Frame, EveryoneUnderThePointerGetsItAndATapPrecedesItsRelease) {
    Log log;
    const auto note = [&](Toy& toy, const std::string& event) {
        // The phases that come in every frame are left out, which leaves the pointer events.
        if (event != "begin" && event != "update" && event != "end") log.push_back(event + std::to_string(toy.id()));
    };
    ToyEngine engine{{.kind = cat, .event = note}, {.kind = stone, .event = note}};
    engine.create(stone);
    engine.create(cat);
    engine.camera = {.position = {50, 50}, .size = {192, 108}};
    engine.input.move_pointer({500, 500});
    // Press and release both come before the first frame, and neither may be lost. The two further
    // frames show that nothing is reported again.
    engine.input.press();
    engine.input.release();
    engine.run(3);
    // Entering and pressing go instance by instance, but both taps come before either release.
    EXPECT_THAT(log, ElementsAre("enter1", "press1", "enter2", "press2", "tap1", "tap2", "release1", "release2"));
}

TEST(Frame, OutsideTheRoomIsReportedWhileTheWholeBoxIs) {
    int reports = 0;
    ToyEngine engine{{.kind = cat, .event = [&](Toy&, const std::string& event) { reports += event == "outside"; }}};
    // At -4 the box still reaches into the room. Moved to -6 it lies wholly outside and is
    // reported in each of three frames, and back at -4 the reports stop.
    Instance& pet = engine.create(cat, {-4, 100});
    engine.run(2);
    EXPECT_EQ(reports, 0);
    pet.move_by({-2, 0});
    engine.run(3);
    pet.move_by({2, 0});
    engine.run(3);
    EXPECT_EQ(reports, 3);
}

TEST(Contacts, OnlyTheMostSpecificHandlerRunsAndAnEmptyOneCancels) {
    std::vector<std::pair<Kind, Kind>> met;
    ToyEngine engine{
        {.kind = cat},
        {.kind = kitten},
        {.kind = dog},
        {.kind = stone,
         .meets = {animal, cat},
         .ignores = {kitten},
         .contact = [&](Toy&, Instance& other, Kind handler) { met.emplace_back(other.kind(), handler); }}};
    for (const Kind kind : {cat, kitten, dog, stone}) engine.create(kind);
    engine.create(dog, {110, 100});  // only abuts
    engine.step();
    EXPECT_THAT(met, ElementsAre(Pair(cat, cat), Pair(dog, animal)));
}

TEST(Contacts, ARemovedInstanceFinishesItsPairAndMeetsNobodyElse) {
    Log log;
    const auto spend = [&](Toy& toy, Instance& other, Kind) {
        log.push_back("cat" + std::to_string(toy.id()));
        other.destroy();
        // Destroying twice must do no harm. The stone is gone from counts and searches at once,
        // even while its contact is still being handled.
        other.destroy();
        EXPECT_EQ(toy.world().count(stone), 0);
        EXPECT_EQ(toy.nearest(stone), nullptr);
    };
    ToyEngine engine{
        {.kind = cat, .meets = {stone}, .contact = spend},
        {.kind = stone, .meets = {animal}, .contact = [&](Toy&, Instance&, Kind) { log.push_back("stone"); }}};
    const Ref shot = engine.create(stone).ref();
    engine.create(cat);
    engine.create(cat);
    engine.run(2);
    // The stone still gets its side of the pair with cat 2, but cat 3, which stands on the same
    // spot, no longer meets it.
    EXPECT_THAT(log, ElementsAre("cat2", "stone"));
    EXPECT_EQ(engine.world.find(shot), nullptr);
}

TEST(Rooms, AllStandBeforeAnyIsCreatedAndOverridesComeLast) {
    int fired = 0;
    const auto look_ahead = [](Toy& toy) {
        // The cat is created first, yet it already sees the stone. The centres are 100 apart, and
        // the two bodies, the stone widened threefold, take up 20 of that.
        EXPECT_DOUBLE_EQ(toy.distance_to(stone), 80);
        toy.world().arm_all(stone, 0, 2);
        toy.set_direction(10);
    };
    ToyEngine engine{{.kind = cat, .create = look_ahead}, {.kind = stone, .timer = [&](Toy&, int) { ++fired; }}};
    engine.plan.placements = {{.kind = "cat", .position = {100, 100}, .overrides = {{"direction", 90}}},
                              {.kind = "stone", .position = {200, 100}, .scale = {-3, 1}}};
    engine.enter({"yard"});
    engine.run(2);
    EXPECT_EQ(fired, 1);
    // The creation script set 10, so 90 shows that the override was applied after it.
    EXPECT_EQ(engine.world.first(cat)->direction(), 90);

    engine.plan.placements = {{.kind = "unicorn"}};
    EXPECT_THROW(engine.enter({"yard"}), std::runtime_error);
}

TEST(Rooms, TheLastRequestWinsAndOnlyPersistentInstancesCarryOver) {
    std::vector<int> fired;
    ToyEngine engine{{.kind = cat}};
    const auto timer = [&](Toy& toy, int) { fired.push_back(toy.world().frame()); };
    // The dog arms its timer when created, so a second creation or a lost countdown would show in
    // the frames logged.
    engine.catalog.add<Toy>(Script{.kind = dog, .create = [](Toy& toy) { toy.arm(0, 5); }, .timer = timer}).persistent =
        true;
    engine.plan.placements = {{.kind = "dog"}};
    engine.enter({"yard"});
    engine.create(cat);
    engine.go_to({"cellar"});
    engine.go_to({"yard"});
    // The unusual frame time belongs to the frame that ends in the room change; in the new room
    // the rate is back at 60.
    engine.step({.seconds = 0.1, .rate = 10});
    EXPECT_EQ(engine.room().name, "yard");
    EXPECT_EQ(engine.frame_time().rate, 60);
    // The cat was left behind, and the plan's dog did not join the one carried over.
    EXPECT_EQ(engine.world.count(animal), 1);
    EXPECT_THAT(fired, IsEmpty());
    engine.run(10);
    EXPECT_THAT(fired, ElementsAre(5));
}

TEST(Rooms, AChangeAskedForInCreationWaitsForTheEndOfTheFirstFrame) {
    int updates = 0;
    ToyEngine engine{{.kind = cat,
                      .create = [](Toy& toy) { toy.world().engine().go_to({"cellar"}); },
                      .event = [&](Toy&, const std::string& event) { updates += event == "update"; }}};
    engine.plan.placements = {{.kind = "cat"}};
    engine.go_to({"attic"});
    engine.step();
    EXPECT_EQ(engine.room().name, "attic");
    // Emptied so that the cellar has no cat that would ask for another change.
    engine.plan.placements.clear();
    engine.run(2);
    EXPECT_EQ(engine.room().name, "cellar");
    // The request made in creation does not cut the attic short: its cat gets exactly one update
    // first.
    EXPECT_EQ(updates, 1);
}

TEST(Rooms, APersistentInstanceMadeInPlayIsFoundInALargerRoomAndStandsInForThePlacedOne) {
    ToyEngine engine{{.kind = cat}};
    engine.catalog.add<Toy>(Script{.kind = dog}).persistent = true;
    const Ref stray = engine.create(dog, {5000, 5000}).ref();
    const Ref pet = engine.create(cat).ref();
    // The new room holds far more instances than the old one, and enough cats to take over the
    // slot of the removed pet.
    engine.plan = {.size = {6000, 6000}, .placements = std::vector<Placement>(40, {.kind = "cat"})};
    engine.plan.placements.push_back({.kind = "dog"});
    engine.enter({"field"});
    EXPECT_EQ(engine.world.count(dog), 1);
    // The stray is about 1414 away from this point, and it can only be found if the search covers
    // the larger room.
    EXPECT_EQ(engine.world.census().nearest(animal, {4000, 4000})->ref(), stray);
    EXPECT_EQ(engine.world.find(pet), nullptr) << "though another cat has its slot";
}

TEST(Motion, APathReplacesFreeMotionHoldsAtSpeedZeroAndEndsOnItsGoal) {
    ToyEngine engine{{.kind = cat}};
    Instance& pet = engine.create(cat);
    // This speed rests while the path leads and takes over again when the path ends.
    pet.set_speed(-1);
    pet.follow({{100, 100}, {103, 100}, {103, 104.5}}, 2);
    engine.run(2);
    // Two frames at speed 2 cover 4: 3 to the corner and 1 beyond it. Since y grows downwards, the
    // heading is 270.
    EXPECT_EQ(pet.position(), (Vec2{103, 101}));
    EXPECT_EQ(pet.direction(), 270);
    pet.path_speed = 0;
    engine.run(5);
    pet.path_speed = 2;
    // Only 3.5 are left and the two frames could cover 4, so the last step must be cut short at
    // the goal.
    engine.run(2);
    EXPECT_EQ(pet.position(), (Vec2{103, 104.5}));
    EXPECT_FALSE(pet.on_path());
    engine.step();
    EXPECT_EQ(pet.position(), (Vec2{103, 103.5})) << "backs away along its last heading";

    pet.follow({{0, 0}, {4, 0}}, 1, PathEnd::turn_back);
    // There and back takes 8 frames. After three round trips, 5 more lead to the far end at 4 and
    // one back, heading left.
    engine.run(8 * 3 + 5);
    EXPECT_EQ(pet.position(), (Vec2{3, 0}));
    EXPECT_EQ(pet.direction(), 180);
}

TEST(Looks, TheFrameWrapsAndSurvivesASwapWhileTheShapeStays) {
    static constexpr Sprite walking{.frames = 4, .speed = 0.5, .shape = Shape::turning({20, 2})};
    static constexpr Sprite still{.frames = 8, .shape = Shape::circle(50)};
    ToyEngine engine{{.kind = cat}};
    Instance& pet = engine.create(cat);
    pet.set_look(walking);
    pet.set_image_angle(90);
    // 11 frames at 0.5 make 5.5, which wraps to 1.5 with 4 frames.
    engine.run(11);
    pet.set_sprite(still);
    engine.run(3);
    EXPECT_EQ(pet.image_index(), 1.5);
    // Still the 20 by 2 shape of the first sprite, upright after the turn by 90, and not the
    // circle of the new one.
    EXPECT_EQ(pet.bounds(), (Box{99, 90, 101, 110}));
    pet.set_image_index(-9);
    // Now wrapped by the 8 frames of the new sprite: -9 + 16 = 7.
    EXPECT_EQ(pet.image_index(), 7);
}

TEST(Shapes, TouchByTheirTrueOutlines) {
    // Reaches 50 from its centre, up to the right and down to the left. The pebble at (39, -39) is
    // about 55 away, so it lies past the end.
    const Outline diagonal(Shape::turning({100, 2}), {}, {1, 1}, 45);
    // The offset puts the whole length on one side of the origin, 0 to 150. Halved and mirrored by
    // -0.5, then turned by 90, it runs from 0 to 75 downwards, so nothing lies above the origin.
    const Outline flame(Shape::turning({150, 10}, {75, 0}), {}, {-0.5, 0.5}, 90);
    // A diameter of 10 doubled gives a radius of 10. The pebble at (9, 9) is inside the bounding
    // box but about 12.7 from the centre.
    const Outline blast(Shape::circle(10), {}, {2, 2}, 0);
    const struct {
        const Outline& outline;
        Vec2 pebble;
        bool touches;
    } cases[] = {{diagonal, {30, -30}, true}, {diagonal, {30, 30}, false}, {diagonal, {39, -39}, false},
                 {flame, {0, 75}, true},      {flame, {0, -5}, false},     {blast, {10.5, 0}, true},
                 {blast, {9, 9}, false}};
    for (const auto& each : cases) {
        // The angle of 30 is there to be ignored, as an upright shape does not turn.
        const Outline pebble(Shape::upright({2, 2}), each.pebble, {1, 1}, 30);
        EXPECT_EQ(each.outline.touches(pebble), each.touches) << each.pebble.x << ", " << each.pebble.y;
        // The answer may not depend on which of the two outlines is asked.
        EXPECT_EQ(pebble.touches(each.outline), each.touches);
    }
}

}  // namespace
}  // namespace qx::toy
