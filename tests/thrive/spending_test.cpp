#include <set>

#include "persistence/progress.h"
#include "thrive/field.h"

namespace qx {
namespace {

class Cards : public Field {
protected:
    void open_with(double material) {
        files.clear();
        enter(rm_chooseroom);
        global.credits = material;
    }
};

TEST_F(Cards, OneThatIsNotAffordableDoesNothing) {
    open_with(999.5);
    click(kind::thelab);
    run(20);
    EXPECT_EQ(game.room(), rm_chooseroom);
    EXPECT_TRUE(says("Material = 999.50"));
}

TEST_F(Cards, OnceOneIsPaidNoOtherReleaseCounts) {
    open_with(3000);
    for (const Kind card : {kind::outpost, kind::outpost, kind::thelab, kind::thepark}) click(card);
    EXPECT_EQ(game.room(), rm_chooseroom);
    EXPECT_EQ(global.credits, 2750);
    global.credits = 0;
    progressload(game);
    EXPECT_EQ(global.credits, 2750);
}

using Material = Field;

TEST_F(Material, PilesAreKeptAndPayByTheirKindAndMap) {
    const struct {
        Kind pile;
        Room map;
        double kept_one_in;
        std::set<double> values;
    } cases[] = {{kind::woodmat, rm_camp16, 1, {1, 2, 3, 4, 5}},
                 {kind::woodmatmore, rm_camplab, 4, {50, 60, 70}},
                 {kind::woodmatevenmore, rm_camplab, 10, {150}},
                 {kind::woodmatevenmoresuper, rm_camp16, 19, {500, 1000}},
                 {kind::woodmatevenmoresuper, rm_camptown, 13, {500, 1000}},
                 {kind::woodmatevenmoresuper, rm_camplab, 5, {500, 1000}},
                 {kind::woodmatevenmoresuper, rm_campnewhudson, 2, {500, 1000}}};
    for (const auto& [pile, map, kept_one_in, values] : cases) {
        enter_bare(map, {kind::frank});
        std::set<double> paid;
        int kept = 0;
        for (int tried = 0; tried < 800 * kept_one_in; ++tried) {
            global.credits = 0;
            if (create(pile, {1000, 1000}).removed()) continue;
            run();
            ++kept;
            paid.insert(global.credits);
        }
        EXPECT_NEAR(kept, 800, 130) << map.name;
        EXPECT_EQ(paid, values);
    }
}

TEST_F(Material, ACacheThatFrankAndACollectorReachTogetherPaysOnce) {
    for (const Kind each : {kind::frank, kind::collector, kind::woodmatevenmoresuper}) create(each);
    run();
    EXPECT_THAT(global.credits, testing::AnyOf(500, 1000));
}

TEST_F(Material, APadWantsMoreThanItsPriceAndSellsItsUnit) {
    const std::tuple<Kind, double, Kind> pads[] = {{kind::buymedicright, 200, kind::medic},
                                                   {kind::buySoldierright, 400, kind::military},
                                                   {kind::buySoldierrpgright, 500, kind::militarysniper},
                                                   {kind::buySoldiersniperright, 500, kind::militaryrifle},
                                                   {kind::buySwatsmg, 600, kind::swatelitesmg}};
    for (const auto& [pad, price, unit] : pads) {
        enter_bare(rm_arena, {kind::frank, pad});
        global.credits = price;
        run();
        EXPECT_EQ(count(unit), 0);
        global.credits += 0.25;
        run();
        EXPECT_EQ(count(unit), 1);
        EXPECT_EQ(global.credits, 0.25);
    }
}

TEST_F(Material, APadSellsAgainAfterTenFullPeriodsWithoutFrank) {
    global.credits = 5000;
    create(kind::buymedicright);
    Instance& frank = create(kind::frank);
    run(2000);
    EXPECT_EQ(count(kind::medic), 1);
    for (const auto& [frames_away, medics] : {std::pair{1198, 1}, {118, 1}, {120, 2}}) {
        frank.move_to({900, 900});
        run(frames_away);
        frank.move_to({500, 500});
        run();
        EXPECT_EQ(count(kind::medic), medics) << frames_away;
    }
}

TEST_F(Material, TheGeneratorYieldsEverywhereButShowsAndIsRemovedOnlyInTheCamp) {
    for (const Room map : {rm_camp, rm_camp16}) {
        global.credits = 0;
        enter_bare(map, {kind::matieralgenerator});
        EXPECT_THAT(run_until([this] { return global.credits > 0; }, 10'001), testing::Ge(6000));
        EXPECT_LE(global.credits, 40);
        EXPECT_EQ(first(kind::matieralgenerator)->visible, map == rm_camp);
        global.remove = true;
        tap_room({1000, 1000});
        EXPECT_EQ(count(kind::matieralgenerator), map == rm_camp ? 0 : 1);
    }
}

TEST_F(Material, AGeneratorThatWasPickedUpDropsAtTheRelease) {
    const Instance& generator = create(kind::matieralgenerator);
    for (int presses = 0; presses < 2; ++presses) {
        right_click_room({500, 500});
        run(10);
    }
    drag({500, 500}, {700, 600});
    const Vec2 dropped = generator.position();
    EXPECT_LT(distance(dropped, {700, 600}), 40);
    game.input.move_pointer({100, 100});
    run(5);
    EXPECT_EQ(generator.position(), dropped);
    EXPECT_EQ(global.dragging, 0);
}

class Shop : public Field {
protected:
    Shop() {
        for (const Kind button : {kind::insidethrivehelp, kind::turretspawn, kind::chopperbackup}) create(button);
        global.showgui = hud_page::units;
        tap(anchor(kind::insidethrivehelp));
    }

    double change_from(double material, Kind button) {
        global.credits = material;
        tap(anchor(button));
        return global.credits;
    }
};

TEST_F(Shop, TurretsGoOnCreditToFrankAndCostNothingWithoutHim) {
    EXPECT_EQ(change_from(100, kind::turretspawn), 100);
    create(kind::frank);
    EXPECT_EQ(change_from(49, kind::turretspawn), 49);
    EXPECT_EQ(change_from(50, kind::turretspawn), -25);
    EXPECT_EQ(change_from(100, kind::turretspawn), 25);
    EXPECT_EQ(count(kind::turretthriveteir2), 2);
    EXPECT_EQ(first(kind::turretthriveteir2)->position(), (Vec2{500, 500}));
    EXPECT_TRUE(first<HumanRecord>(kind::frank)->allowmove);
}

TEST_F(Shop, BackupGoesOnCreditOnce) {
    EXPECT_EQ(change_from(299, kind::chopperbackup), 299);
    EXPECT_FALSE(global.chopperbackup);
    EXPECT_EQ(change_from(300, kind::chopperbackup), -100);
    EXPECT_TRUE(global.chopperbackup);
    EXPECT_EQ(change_from(900, kind::chopperbackup), 900);
    EXPECT_FALSE(says("$400"));
}

}  // namespace
}  // namespace qx
