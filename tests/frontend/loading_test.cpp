/*
 * Follows the title and load page buttons into saved slots and the Roduza camp, and checks which
 * room opens and what it holds. Saves are made straight through slotsave and thrivesnapshot, and
 * then loaded by clicks alone.
 */
#include "frontend/menus.h"
#include "persistence/camp.h"
#include "persistence/slots.h"

namespace qx {
namespace {

constexpr Kind camp_buttons[] = {kind::titleplaythrivebutton, kind::titleplaythrivebackbutton,
                                 kind::titleLoadgamebuttonthrive};

class Loading : public Menus {
protected:
    // A button that is not on the title is looked for on the load page, so callers need not know
    // where it stands.
    void click_from_title(Kind button) {
        open(rm_title);
        if (count(button) == 0) click(kind::titleLoadButton);
        click(button);
        run();
    }
};

TEST_F(Loading, ASlotOfBuildingsAloneOpensItsMap) {
    open(rm_lab);
    // Empties all three sets, so the single wall is all that the slot holds.
    for (const Kind set : {kind::allunits, kind::allvehicles, kind::allblocks}) game.world.destroy_all(set);
    create(kind::brickvertical);
    ASSERT_TRUE(slotsave(game, 4));

    // Slot 4 belongs to titleLoadgamebutton3. The button clicked here has an empty slot and stays
    // on the load page.
    click_from_title(kind::titleLoadgamebutton2);
    EXPECT_EQ(game.room(), rm_load);
    click_from_title(kind::titleLoadgamebutton3);
    EXPECT_EQ(game.room(), rm_lab);
    EXPECT_EQ(count(kind::brickvertical), 1);
    EXPECT_TRUE(host.dialogs.empty());
}

TEST_F(Loading, WithoutACampTheTitleStartsOneAndTheLoadPageDoesNot) {
    for (const Kind button : camp_buttons) {
        const bool starts = button != kind::titleLoadgamebuttonthrive;
        click_from_title(button);
        EXPECT_EQ(game.room(), starts ? rm_camp : rm_load);
        EXPECT_EQ(global.thrive, starts);
    }
}

TEST_F(Loading, EveryButtonResumesTheCampWithItsForce) {
    click_from_title(kind::titleplaythrivebutton);
    create(kind::brickvertical);
    const int walls = count(kind::brickvertical);
    global.thrivecollectorcount = 3;
    thrivesnapshot(game);

    for (const Kind button : camp_buttons) {
        files["S1.json"] = "old";
        click_from_title(button);
        EXPECT_EQ(game.room(), rm_camp);
        EXPECT_TRUE(global.thrive);
        EXPECT_EQ(count(kind::brickvertical), walls);
        EXPECT_EQ(global.thrivecollectorcount, 3);
        EXPECT_EQ(files.contains("S1.json"), button != kind::titleplaythrivebackbutton);
    }
}

}  // namespace
}  // namespace qx
