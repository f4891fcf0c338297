// Saving and loading on the maps that the game ships.

#include <map>

#include "frontend/menus.h"
#include "model/human_record.h"
#include "persistence/camp.h"
#include "persistence/slots.h"

namespace qx {
namespace {

using Census = std::map<std::string_view, int>;

class RealMaps : public Menus {
protected:
    // Counts instances by the name of their exact kind, leaving out those that the filter refuses.
    template <class Filter>
    Census census(Filter counts) const {
        Census found;
        for (std::size_t index = 0; index < kind_tree().size(); ++index) {
            const auto each = static_cast<Kind>(index);
            for (const Instance& instance : game.world.all(each)) {
                // A walk over a kind also meets the kinds below it, so without the exact match an
                // instance would be counted again for each of its ancestors.
                if (instance.kind() == each && counts(instance)) ++found[name_of(each)];
            }
        }
        return found;
    }

    Census members_of(Kind set) const {
        return census([set](const Instance& each) { return each.is(set); });
    }

    /// What the map placed and no save holds.
    Census fixtures() const {
        return census([](const Instance& each) {
            // Keeps what came with the room and belongs to no set; savevariables is left out of
            // the comparison.
            return each.origin() == Origin::room && kind_tree()[each.kind()].set == no_kind &&
                   !each.is(kind::savevariables);
        });
    }

    /// Saves, has `come_back` lead from the title to the rebuilt scene, and compares.
    template <class Save, class ComeBack>
    void expect_round_trip(Save save, ComeBack come_back) {
        save();
        // Counted right after saving, with no frame between, so the numbers are those that were
        // saved.
        const Census units = members_of(kind::allunits);
        const Census vehicles = members_of(kind::allvehicles);
        const Census blocks = members_of(kind::allblocks);
        const Census placed = fixtures();
        // With no blocks at all, the comparisons below could pass without proving anything.
        ASSERT_FALSE(blocks.empty());

        open(rm_title);
        come_back();
        EXPECT_EQ(members_of(kind::allunits), units);
        EXPECT_EQ(members_of(kind::allvehicles), vehicles);
        EXPECT_EQ(members_of(kind::allblocks), blocks);

        // Pieces that have just been made check their ground, and none may fail that after a load.
        for (const Kind fighters : {kind::zombie, kind::humanPCRaider}) game.world.destroy_all(fighters);
        // Gives the ground checks time to remove a badly placed piece. Units are not compared
        // again, since the fighters have just been destroyed.
        run(settling_frames);
        EXPECT_EQ(members_of(kind::allvehicles), vehicles);
        EXPECT_EQ(members_of(kind::allblocks), blocks);
        EXPECT_EQ(fixtures(), placed);
        EXPECT_THAT(host.dialogs, testing::IsEmpty());
        EXPECT_THAT(host.log_lines, testing::Not(testing::Contains(testing::StartsWith("Skipped"))));
    }

    void enter_camp() {
        click(kind::titleplaythrivebutton);
        run(settling_frames);
    }

    static constexpr int settling_frames = 200;
};

TEST_F(RealMaps, ASlotBringsEverythingBackOnce) {
    std::vector maps{rm_tutorial};
    maps.insert(maps.end(), free_play_maps.begin(), free_play_maps.end());
    for (const Room map : maps) {
        SCOPED_TRACE(map.name);
        open(map);
        run(settling_frames);
        const auto load = [&] {
            click(kind::titleLoadButton);
            click(kind::titleLoadgamebutton);
            run();
            // Ends only this lambda; the comparisons after it still run and report their own
            // differences.
            ASSERT_EQ(game.room(), map);
        };
        expect_round_trip([&] { ASSERT_TRUE(slotsave(game, 1)); }, load);
    }
}

TEST_F(RealMaps, TheCampComesBackTheSameTimeAfterTime) {
    enter_camp();
    // Each round saves what the round before rebuilt, so a piece lost or doubled by a load would
    // carry on into the next.
    for (int visit = 0; visit < 3; ++visit) {
        const auto resume = [&] {
            click(kind::titleplaythrivebackbutton);
            run();
        };
        expect_round_trip([&] { thrivesnapshot(game); }, resume);
    }
}

TEST_F(RealMaps, FranksFallLeadsBackToTheSavedCamp) {
    enter_camp();
    // The extra firefighter and the 40 credits mark the camp that has to be found again after each
    // fall.
    create(kind::firefighter, {700, 700});
    const int firefighters = count(kind::firefighter);
    global.credits = 40;
    key(Key::backspace);

    for (const Room scene_of_fall : {rm_camp, rm_camp16}) {
        // Frank falls either shot or turning into a zombie, and both ways have to lead back to the
        // camp.
        for (const bool shot : {false, true}) {
            SCOPED_TRACE(scene_of_fall.name);
            // Each fall ends in the camp, so only the other map has to be entered anew.
            if (scene_of_fall != rm_camp) open(scene_of_fall);
            ASSERT_GE(run_until([&] { return count(kind::frank) == 1; }, 200), 0);
            // A value that differs from the saved 40, so that finding 40 later proves the camp was
            // loaded and not merely kept.
            global.credits = 999;
            first<HumanRecord>(kind::frank)->human_hp = 0;
            first<HumanRecord>(kind::frank)->turnintozombie = !shot;
            ASSERT_GE(run_until([&] { return count(kind::frank) == 0; }, 40), 0);

            run(15);
            ASSERT_EQ(game.room(), rm_camp);
            ASSERT_EQ(count(kind::frank), 1);
            EXPECT_LT(length(first(kind::frank)->position() - Vec2{512, 512}), 1);
            EXPECT_EQ(first<HumanRecord>(kind::frank)->human_hp, 1000);
            EXPECT_EQ(count(kind::firefighter), firefighters);
            // A Frank who turned must not be left behind as a zombie in the restored camp.
            EXPECT_EQ(count(kind::zombiecop), 0);
            EXPECT_EQ(global.credits, 40);
            run(settling_frames);
            // Checked again after settling, in case a second Frank arrives late.
            EXPECT_EQ(count(kind::frank), 1);
        }
    }
}

}  // namespace
}  // namespace qx
