/*
 * Saves the instances of a running game into a slot, loads them back and compares the two states,
 * then repeats this with failing writes, damaged files and records that do not belong. Saving goes
 * through the button or slotsave, loading through slotload or rebuild_slot. Both sides meet only
 * in the files, so several tests copy those and compare the copy afterwards to show that nothing
 * was touched.
 */
#include "persistence/slots.h"

#include "model/operations.h"
#include "persistence/saving.h"
#include "persistence/screen_mode.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

class Slots : public Saving {
protected:
    Slots() { enter_bare(rm_plains, {kind::save2}); }

    // The page and the category must be set before the tap, and the room must hold the save2 that
    // the constructor put there.
    void press_save_button() {
        global.showgui = hud_page::units;
        global.menucategory = 4;
        tap({global.x2, global.y2});
    }

    // This is the slot that the save button writes, and the tests look at the outcome only after
    // run().
    void load() {
        slotload(game, 2, 1);
        run();
    }
};

TEST_F(Slots, BringBackExactlyWhatWasSaved) {
    auto& cop = create<HumanRecord>(kind::cop, {700, 300});
    cop.human_hp = 37;
    cop.set_layer(layer::Towers);
    Instance& wall = create(kind::brickvertical, {100, 200});
    wall.set_image_angle(90);
    wall.set_scale({2, 0.5});
    press_save_button();
    EXPECT_EQ(logged("Game Saved!"), 3);
    // No vehicle was created, so a set without members gets its file too.
    EXPECT_TRUE(files.contains("savedgame2vehicles.sav"));
    EXPECT_EQ(run_until([&] { return !global.saved; }, 200), 120);

    // The civilian is not in the save and has to go, and the second load must not double what the
    // first one brought.
    create(kind::civilian);
    load();
    load();
    EXPECT_EQ(count(kind::allunits), 1);
    EXPECT_EQ(count(kind::allblocks), 1);
    // The cop is looked up afresh, and its origin proves that it was rebuilt and is not the one
    // that was saved.
    const auto& loaded = *first<HumanRecord>(kind::cop);
    EXPECT_EQ(loaded.origin(), Origin::load);
    EXPECT_EQ(loaded.human_hp, 37);
    EXPECT_EQ(loaded.layer(), layer::Towers);
    EXPECT_EQ(first(kind::brickvertical)->position(), (Vec2{100, 200}));
    EXPECT_EQ(first(kind::brickvertical)->image_angle(), 90);
    EXPECT_EQ(first(kind::brickvertical)->scale(), (Vec2{2, 0.5}));
    EXPECT_TRUE(game.frame_has_loaded());
}

TEST_F(Slots, EveryKindOfASaveSetComesBackOnce) {
    for (std::size_t index = 0; index < kind_tree().size(); ++index) {
        const auto each = static_cast<Kind>(index);
        const Kind set = kind_tree()[each].set;
        if (set == no_kind || set == kind::destroythese || !game.world.catalog().can_create(each)) continue;
        SCOPED_TRACE(name_of(each));
        enter_bare(rm_plains, {each});
        ASSERT_TRUE(slotsave(game, 1));
        const auto saved = files;
        rebuild_slot(game, 1);
        ASSERT_TRUE(slotsave(game, 1));
        // Equal bytes from the second save mean that the rebuild lost, doubled and altered nothing
        // that a save records.
        EXPECT_EQ(files, saved);
    }
}

TEST_F(Slots, AFailedSaveSaysSoAndKeepsTheOldOne) {
    ASSERT_TRUE(slotsave(game, 2));
    const auto before = files;
    host.log_lines.clear();
    create(kind::cop);
    // The very first change fails. The new cop would make the files differ if any of this save got
    // through.
    host.memory.fail_once_after(0);
    press_save_button();
    EXPECT_FALSE(global.saved);
    EXPECT_EQ(logged("Game Saved!"), 0);
    EXPECT_EQ(host.dialogs.size(), 1);
    EXPECT_EQ(files, before);
}

TEST_F(Slots, AnUnreadableFileLoadsNothingAndStaysUntouched) {
    create(kind::cop);
    ASSERT_TRUE(slotsave(game, 2));
    files["savedgame2buildings.sav"] = "{";
    const auto before = files;
    const Ref civilian = create(kind::civilian).ref();

    open_slot(game, 2);
    load();
    // The units file is still sound, yet the civilian survives, so one bad file must stop the load
    // before anything is destroyed.
    EXPECT_TRUE(alive(civilian));
    EXPECT_EQ(host.dialogs.size(), 2);
    EXPECT_EQ(files, before);
}

TEST_F(Slots, ARecordMakesOnlyAMemberOfItsSetInAFreePlayMap) {
    std::vector<Record> records{{.room = "rm_plains", .kind = "cop", .layer = 7}, {"rm_camp", "civilian"}};
    // These six and the civilian of another room make the seven skipped records, which leaves the
    // cop. The brick is a real kind, but not a member of the units.
    for (const char* name : {"maingame", "load", "thrivesave", "brickvertical", "allunits", "nobody"}) {
        records.push_back({"rm_plains", name});
    }
    files["savedgame2units.sav"] = encode_instance_list(records, {"obj_units", "human_hp"});
    load();
    EXPECT_EQ(count(kind::allunits), 1);
    EXPECT_EQ(first(kind::cop)->layer(), layer::Units);
    // This is the loader that the fixture created, not a second one from the record.
    EXPECT_EQ(count(kind::load), 1);
    EXPECT_EQ(count(kind::maingame) + count(kind::thrivesave) + count(kind::allblocks), 0);
    EXPECT_EQ(logged("Skipped 7 of the records in savedgame2units.sav"), 1);
}

TEST_F(Slots, NothingIsRebuiltOnAPage) {
    create(kind::cop);
    ASSERT_TRUE(slotsave(game, 2));
    enter_bare(rm_load);
    load();
    EXPECT_EQ(count(kind::allunits), 0);
}

TEST_F(Saving, TheScreenModeComesBackWithOneHolder) {
    create(kind::screenchange);
    global.screenchange = 1;
    screenmodesave(game);
    global.screenchange = 0;
    // The list copies the saved bytes before the loop overwrites the file. Only the first round
    // has to bring the 1 back; the damaged files must then leave it alone.
    for (const std::string& bytes : {files["savedgamevartitle.sav"], std::string(R"({"ROOT":[]})"), std::string("?")}) {
        files["savedgamevartitle.sav"] = bytes;
        screenmodeload(game, 1);
        run();
        EXPECT_EQ(global.screenchange, 1);
        EXPECT_EQ(count(kind::screenchange), 1);
    }
}

}  // namespace
}  // namespace qx
