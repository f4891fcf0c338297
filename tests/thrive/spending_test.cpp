// What material buys: a mission, a unit from a pad in the camp, and help in the field.

#include "persistence/progress.h"
#include "thrive/field.h"

namespace qx {
namespace {

class Cards : public Field {
protected:
    // Clears the files so that no earlier save plays a part, and sets the credits only after
    // entering, so that nothing done on entry can replace them.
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

// Four clicks cost one price: 3000 - 250 = 2750. The second click on the same card must not charge
// again either.
TEST_F(Cards, OnceOneIsPaidNoOtherReleaseCounts) {
    open_with(3000);
    for (const Kind card : {kind::outpost, kind::outpost, kind::thelab, kind::thepark}) click(card);
    EXPECT_EQ(game.room(), rm_chooseroom);
    EXPECT_EQ(global.credits, 2750);
    // Zeroed first, so that the 2750 below can only come from the saved progress.
    global.credits = 0;
    progressload(game);
    EXPECT_EQ(global.credits, 2750);
}

using Pad = Field;

// The exact price is refused. With the medic at 200, credits of 200 buy nothing, while 200.25 buy
// one and leave 0.25.
TEST_F(Pad, WantsMoreThanItsPriceAndSellsItsUnit) {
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

// Frank's 2000 frames on the pad buy only one medic. After that his absences add up: 1198 frames
// hold nine full periods of 120, 118 hold none, and 120 supply the tenth.
TEST_F(Pad, SellsAgainAfterTenFullPeriodsWithoutFrank) {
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

class Shop : public Field {
protected:
    Shop() {
        for (const Kind button : {kind::insidethrivehelp, kind::turretspawn, kind::chopperbackup}) create(button);
        global.showgui = hud_page::units;
        tap(anchor(kind::insidethrivehelp));
    }

    // The result equals `material` if the button refused, and is below zero if it sold on credit.
    double change_from(double material, Kind button) {
        global.credits = material;
        tap(anchor(button));
        return global.credits;
    }
};

// A turret costs 75 but is sold from 50 on: 49 is refused, 50 leaves -25 and 100 leaves 25. The
// first check has to run before Frank is created, and it neither charges nor places anything.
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

// Backup costs 400 but is sold from 300 on, which leaves -100. Once it is bought, even 900 stays
// untouched and the price is no longer shown.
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
