/*
 * Plays two long sessions through the buttons a player would use: an outbreak that is saved, quit
 * and loaded again, and the tutorial from its first step to its last. Steps depend on the ones
 * before, so ASSERT ends a test where going on would make no sense.
 */
#include "frontend/menus.h"

namespace qx {
namespace {

using testing::Contains;
using testing::IsEmpty;

class Playthrough : public Menus {
protected:
    void tap_map() {
        tap({900, 400});
        run(15);
    }

    // Gives the frames taken, or -1 if the step is not reached within 500.
    int frames_until_step(int step) {
        return run_until([&] { return global.tutorial == step; }, 500);
    }
};

TEST_F(Playthrough, AnOutbreakIsSavedAndFoundAgainAfterQuitting) {
    click(kind::titleplaybutton);
    run(10);
    click(kind::plains);
    for (const Kind button : {kind::bringupGUI, kind::unitscategory, kind::civilhumanscategory}) press(button);
    press(kind::civilianspawnbutton);
    for (int placed = 0; placed < 20; ++placed) tap_map();
    press(kind::zombiescategory);
    press(kind::zombiespawnbutton);
    for (int placed = 0; placed < 5; ++placed) tap_map();
    // Only five zombies were placed, so a sixth means that the infection has spread.
    ASSERT_GE(run_until([&] { return count(kind::zombie) > 5; }, 12000), 0);

    for (const Kind button : {kind::backbutton, kind::gamesettingscategory}) press(button);
    // Tapped without the fifteen frames of press, so the counts are taken close to the moment of
    // saving.
    tap(anchor(kind::save3));
    const int zombies = count(kind::zombie);
    const int units = count(kind::allunits);
    EXPECT_THAT(texts(), Contains("SAVED! "));
    key(Key::escape);
    press(kind::exitgame);
    key(Key::escape);
    ASSERT_TRUE(host.has_quit);

    Scene next;
    // Hands the first game's host to the second, and the save goes along with it.
    next.host = host;
    ASSERT_GE(next.start(), 0);
    for (const Kind button : {kind::titleLoadButton, kind::titleLoadgamebutton2}) next.click(button);
    next.run();
    EXPECT_EQ(next.game.room(), rm_plains);
    EXPECT_EQ(next.count(kind::zombie), zombies);
    EXPECT_EQ(next.count(kind::allunits), units);
    EXPECT_THAT(next.host.dialogs, IsEmpty());
}

TEST_F(Playthrough, TheTutorialRunsToItsEnd) {
    click(kind::titleTutorialbutton);
    ASSERT_EQ(game.room(), rm_tutorial);
    EXPECT_EQ(frames_until_step(1), 240);
    EXPECT_THAT(texts(), Contains("Hello and welcome to Quarantix basic tutorial! "));
    EXPECT_EQ(frames_until_step(2), 400);
    EXPECT_EQ(frames_until_step(3), 400);
    // Step 3 waits for the player: time alone does not end it.
    EXPECT_EQ(frames_until_step(4), -1);

    for (const Kind button :
         {kind::bringupGUI, kind::unitscategory, kind::civilhumanscategory, kind::civilianspawnbutton}) {
        press(button);
    }
    EXPECT_THAT(texts(), Contains("Tap the screen to create a Civilian"));
    tap_map();
    ASSERT_GT(frames_until_step(8), 0);
    press(kind::paint);
    // One drag with the brush has to leave more civilians than the one tapped before.
    drag({600, 300}, {1200, 300});
    EXPECT_GT(count(kind::civilian), 1);
    ASSERT_GT(frames_until_step(10), 0);

    press(kind::zombiescategory);
    press(kind::zombiespawnbutton);
    tap_map();
    EXPECT_EQ(count(kind::zombie), 1);
    ASSERT_GT(frames_until_step(13), 0);
    EXPECT_EQ(frames_until_step(14), 399);
    // Step 14 is the last; no further one follows.
    EXPECT_EQ(frames_until_step(15), -1);
}

}  // namespace
}  // namespace qx
