/*
 * Tests that the camp, its force and the player's totals survive restarts, failed writes and
 * unreadable files. The fixture plays on a file store in memory that can be told to die or to fail
 * once after some number of steps, and it can restart with or without the game's memory. Two kinds
 * of save run through the tests: thrivesnapshot for the camp and progresssave for the progress,
 * which away from the camp stores S5.json alone. Most cases guard one rule, that a unit is either
 * in the camp or aboard, never both and never lost.
 */
#include "persistence/camp.h"

#include "model/boarding.h"
#include "model/operations.h"
#include "persistence/progress.h"
#include "persistence/progress_file.h"
#include "persistence/saving.h"

namespace qx {
namespace {

// Each test starts in a camp that has just been opened.
class Camp : public Saving {
protected:
    Camp() { open_camp(); }

    /// As after a new start: the map's own camp, of one wall, with nothing restored yet.
    void open_camp() {
        global.reset_for_title();
        global.thrive = true;
        enter_bare(rm_camp, {kind::Ini_file1, kind::thrivesave, kind::savevariables, kind::woodvertical});
    }

    /// As the title's "Roduza" does: the camp rebuilt from its files, with the force aboard. A new start of the game
    /// holds nothing of this one's memory.
    void restart(bool new_start = true) {
        // The load instance carries what the game remembers between rooms, so destroying it plays
        // the end of the program. With false it lives on, as when the player merely returns to the
        // title.
        if (new_start) first(kind::load)->destroy();
        open_camp();
        if (new_start) create(kind::load);
        // The force is read before the units are rebuilt, and the run at the end plays the frame
        // in which the delayed restore falls due.
        load_force(game);
        thriverestore(game, 1);
        run();
    }

    /// 10 credits on the disk, and 100 in memory that the mission map's save, of the progress alone, failed to store.
    void earn_unsaved_on_a_mission() {
        // The first save succeeds and puts 10 on the disk. The failure is armed after it, so it
        // hits the second save.
        global.credits = 10;
        progresssave(game);
        enter_bare(rm_camp16, {kind::Ini_file1});
        global.credits = 100;
        host.memory.fail_once_after(0);
        progresssave(game);
    }
};

TEST_F(Camp, ComesBackWithItsTotalsForceAndHint) {
    create(kind::cop, {900, 900});
    global.zombiepoints = 77;
    global.credits = 12.345;
    int aboard = 0;
    // Each count gets a different number, so two rows swapped in the file would show.
    for (const BoardingRow& row : boarding_table) global.*row.count = ++aboard;
    // No save is requested here: the camp has to store itself within these frames.
    run(600);

    restart();
    EXPECT_EQ(count(kind::cop), 1);
    // The map brings a wall of its own, so a second one would mean that the restore added to it
    // instead of replacing it.
    EXPECT_EQ(count(kind::woodvertical), 1);
    EXPECT_EQ(count(kind::savevariables), 1);
    EXPECT_EQ(global.tutorialthrive, 1);
    EXPECT_EQ(global.zombiepoints, 77);
    // Credits are stored to two decimals, so 12.345 comes back as 12.35.
    EXPECT_EQ(global.credits, 12.35);
    aboard = 0;
    for (const BoardingRow& row : boarding_table) EXPECT_EQ(global.*row.count, ++aboard);
}

TEST_F(Camp, AgreesWithTheProgressWhereverASaveIsKilledOrFails) {
    global.thrivecopcount = 1;
    progresssave(game);
    const auto while_aboard = files;
    for (const bool killed : {true, false}) {
        int unloaded = 0;
        // Each round breaks the save one step later than the one before, starting again from the
        // files with the cop aboard.
        for (int step = 0; step < 12; ++step) {
            files = while_aboard;
            restart();
            // The cop moves from aboard to the camp in memory, and the save that records this is
            // the one interrupted.
            global.thrivecopcount = 0;
            create(kind::cop, {900, 900});
            if (killed) {
                host.memory.die_after(step);
            } else {
                host.memory.fail_once_after(step);
            }
            progresssave(game);

            host.memory.recover();
            // A killed game loses its memory, while one whose write failed goes on with it.
            restart(killed);
            EXPECT_EQ(count(kind::cop) + global.thrivecopcount, 1) << killed << step;
            unloaded += count(kind::cop);
        }
        // Some rounds must end with the cop ashore and some with it aboard. Otherwise the twelve
        // steps would not reach across the moment at which the save takes effect.
        EXPECT_THAT(unloaded, testing::AllOf(testing::Gt(0), testing::Lt(12))) << killed;
    }
}

TEST_F(Camp, IsNotSavedWhileItWaitsToBeRestored) {
    create(kind::cop, {900, 900});
    key(Key::backspace);
    const auto before = files;
    open_camp();
    // The restore is still 14 frames or so away when the key is pressed. A save at that moment
    // would replace the stored cop with the bare map, and the changed credits make sure that it
    // would show in the files.
    thriverestore(game, 15);
    global.credits = 5;
    run();
    key(Key::backspace);
    EXPECT_EQ(files, before);
}

TEST_F(Camp, ComesBackWithALivingFrank) {
    // Frank is saved with negative health, and the restore has to bring him back alive.
    create<HumanRecord>(kind::frank).human_hp = -3;
    thrivesnapshot(game);
    restart();
    EXPECT_GT(first<HumanRecord>(kind::frank)->human_hp, 0);
}

TEST_F(Camp, WithoutAUnitsFileStillReplacesTheSetsThatItHas) {
    thrivesnapshot(game);
    files.erase(global.filename1);
    EXPECT_TRUE(camp_is_saved(game));
    restart();
    EXPECT_EQ(count(kind::woodvertical), 1);
    // The origin tells the restored wall from the map's own, which the count alone could not do.
    EXPECT_EQ(first(kind::woodvertical)->origin(), Origin::load);
}

TEST_F(Camp, AnUnreadableFileIsKeptAsideAndTheRestRestored) {
    create(kind::cop, {900, 900});
    thrivesnapshot(game);
    const auto sound = files;
    for (const std::string name : {"savedgamebuildingsthrive1.sav", "S5.json"}) {
        for (const bool first_move_fails : {false, true}) {
            files = sound;
            files[name] = "damaged";
            host.dialogs.clear();
            // The first attempt to move the file aside fails in this round, yet the damaged bytes
            // must still end up aside and not be overwritten.
            if (first_move_fails) host.memory.fail_once_after(0);
            restart();
            thrivesnapshot(game);
            EXPECT_EQ(files[name + ".damaged"], "damaged");
            // The player is told once, and the message names the file.
            EXPECT_THAT(host.dialogs, testing::ElementsAre(testing::HasSubstr(name)));
            EXPECT_EQ(count(kind::cop), 1);
            EXPECT_EQ(count(kind::woodvertical), 1);
        }
    }
}

TEST_F(Camp, AFileThatWasLockedAtTheRestoreIsNotReplacedOnceItIsFree) {
    create(kind::cop, {900, 900});
    global.credits = 500;
    thrivesnapshot(game);
    const auto sound = files;
    for (const std::string name : {"savedgameunitsthrive1.sav", "S5.json"}) {
        for (const bool loaded_again : {false, true}) {
            files = sound;
            files[name] = "locked";
            // Nothing can be read or moved during this restart, so the game goes on without the
            // file's content.
            host.memory.die_after(0);
            restart();

            host.memory.recover();
            files = sound;
            // Loading again reads the freed file, so the next save may replace it. Without that
            // the file holds things the game never saw, and it must be moved aside first.
            if (loaded_again) restart();
            thrivesnapshot(game);
            EXPECT_EQ(files[loaded_again ? name : name + ".damaged"], sound.at(name));
            EXPECT_EQ(files.contains(name + ".damaged"), !loaded_again);
        }
    }
}

TEST_F(Camp, AFileWithoutOneUsableRecordIsKeptAside) {
    thrivesnapshot(game);
    const std::vector<Record> strays{{"rm_lab", "brickvertical"}};
    // The file is well formed, so decoding alone cannot reject it. It is set aside because no
    // record in it can be used.
    const std::string bytes = files[global.filename3] = encode_instance_list(strays, {"obj_buildings"});
    restart();
    thrivesnapshot(game);
    EXPECT_EQ(files[global.filename3 + ".damaged"], bytes);
    EXPECT_EQ(count(kind::woodvertical), 1);
}

TEST_F(Camp, AFullDiskIsReportedOnceThoughAPauseSavesEveryFrame) {
    host.paused = true;
    host.memory.die_after(0);
    run(10);
    // Ten frames of failing saves give a single dialog.
    EXPECT_EQ(host.dialogs.size(), 1);
    EXPECT_EQ(logged("Game Saved!"), 0);
    host.memory.recover();
    run(10);
    EXPECT_EQ(logged("Game Saved!"), 4);
}

TEST_F(Camp, TotalsThatAFailedWriteLeftOffTheFileAreNotUndoneByTheNextRoom) {
    // One round leaves memory ahead of the disk, 100 against 10. The other goes back to 10, so
    // memory and disk agree although the last write had failed before.
    for (const bool spent_again : {false, true}) {
        earn_unsaved_on_a_mission();
        // Back to what the file holds, which a write must still store.
        if (spent_again) {
            global.credits = 10;
            progresssave(game);
        }

        enter_bare(rm_camp, {kind::Ini_file1, kind::thrivesave});
        const double credits = spent_again ? 10 : 100;
        // Entering the camp reads the progress file, whose older totals must not replace those in
        // memory.
        EXPECT_EQ(global.credits, credits) << spent_again;
        run(60);
        EXPECT_EQ(decode_progress(files["S5.json"]).value()["Save5"], credits) << spent_again;
        // Stored now, they give way to what the camp spends.
        global.credits = 7;
        progresssave(game);
        enter_bare(rm_chooseroom, {kind::Ini_file1});
        EXPECT_EQ(global.credits, 7) << spent_again;
    }
}

TEST_F(Camp, AfterAFailedSaveOfTheCampNoTotalsAreKeptThatWouldCountItsUnitsTwice) {
    create(kind::cop, {900, 900});
    thrivesnapshot(game);
    // The cop boards, and the camp's save fails.
    game.world.destroy_all(kind::cop);
    run();
    global.thrivecopcount = 1;
    host.memory.fail_once_after(0);
    thrivesnapshot(game);
    // So does the map card's save of the progress alone.
    enter_bare(rm_chooseroom, {kind::Ini_file1});
    host.memory.fail_once_after(0);
    progresssave(game);

    // Memory is left in place on purpose, as totals kept there are what could do the harm.
    restart(false);
    EXPECT_EQ(count(kind::cop) + global.thrivecopcount, 1);
}

TEST_F(Camp, TheForceKeptAboardOutlivesAFailedSaveOfTheCampAndTotalsAreKeptAgainOnceItIsStored) {
    thrivesnapshot(game);
    enter_bare(rm_camp16, {kind::Ini_file1});
    global.thrivecopcount = 3;
    host.memory.fail_once_after(0);
    progresssave(game);
    enter_bare(rm_camp, {kind::Ini_file1, kind::thrivesave});
    // The three came aboard on the mission, after the camp was stored, so the camp on the disk
    // does not hold them and keeping the count doubles nobody.
    host.memory.fail_once_after(0);
    thrivesnapshot(game);
    global.reset_for_title();
    load_force(game);
    EXPECT_EQ(global.thrivecopcount, 3);

    // This save succeeds, which lifts the block that the failed one put on keeping totals. The 40
    // credits below then survive a failed write.
    thrivesnapshot(game);
    enter_bare(rm_chooseroom, {kind::Ini_file1});
    global.credits = 40;
    host.memory.fail_once_after(0);
    progresssave(game);
    enter_bare(rm_camp16, {kind::Ini_file1});
    EXPECT_EQ(global.credits, 40);
}

TEST_F(Camp, KeptTotalsDoNotExcuseAFileThatCouldNotBeReadFromBeingMovedAside) {
    earn_unsaved_on_a_mission();
    const std::string sound = files["S5.json"];
    files["S5.json"] = "locked";
    host.memory.die_after(0);
    progresssave(game);

    // Unlocked, it reads well again, but the game went on without it.
    host.memory.recover();
    files["S5.json"] = sound;
    load_force(game);
    progresssave(game);
    // Totals kept in memory are not the file's content: the game never read this file again before
    // saving, so it goes aside and is not overwritten.
    EXPECT_EQ(files["S5.json.damaged"], sound);
}

TEST_F(Camp, AWriteRefusedForAFileThatCouldNotBeReadKeepsTheTotalsNewerThanTheDisk) {
    earn_unsaved_on_a_mission();
    enter_bare(rm_chooseroom, {kind::Ini_file1});
    // Memory now holds 50, while the disk has 10 and the failed save tried to store 100. The last
    // figure is the one to keep.
    global.credits -= 50;
    files["S5.json"] = "locked";
    host.memory.die_after(0);
    progresssave(game);

    host.memory.recover();
    enter_bare(rm_camptown, {kind::Ini_file1});
    EXPECT_EQ(global.credits, 50);
}

TEST_F(Camp, AWriteRefusedForAFileThatCouldNotBeReadKeepsNoTotals) {
    global.credits = 500;
    progresssave(game);
    const auto sound = files;
    // Locked as the title reads it, so that it can be neither read nor moved aside, and the totals stay reset.
    files["S5.json"] = "locked";
    host.memory.die_after(0);
    global.reset_for_title();
    enter_bare(rm_camp16, {kind::Ini_file1});
    // The totals in memory are those of a reset, not the player's. If the refused write kept them,
    // they would hide the 500 on the disk.
    progresssave(game);

    host.memory.recover();
    files = sound;
    enter_bare(rm_camp, {kind::Ini_file1, kind::thrivesave});
    EXPECT_EQ(global.credits, 500);
}

TEST_F(Camp, AwayFromItTheProgressIsSavedAloneAndOnlyOnRequest) {
    enter_bare(rm_camp16, {kind::Ini_file1});
    key(Key::backspace);
    run(100);
    // Outside the camp, neither the key nor the passing of time writes a file.
    EXPECT_TRUE(files.empty());
    progresssave(game);
    EXPECT_THAT(files, testing::ElementsAre(testing::Key("S5.json")));
}

TEST_F(Camp, EachRoomTakesTheHintsAsFarAsItsOwn) {
    EXPECT_THAT(texts(), testing::Contains("Welcome survivor!"));
    // The hint number carries over from room to room, so the order of the rows matters: the camp
    // ends at 5, the next room adds one, rm_camptown adds none and rm_camp16 goes on to 15.
    for (const auto& [room, last] : {std::pair{rm_camp, 5}, {rm_chooseroom, 6}, {rm_camptown, 6}, {rm_camp16, 15}}) {
        enter_bare(room, {kind::savevariables});
        run(3000);
        EXPECT_EQ(global.tutorialthrive, last);
        EXPECT_THAT(texts(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace qx
