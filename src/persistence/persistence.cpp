/*
 * Ties the kinds concerned with saving to the actors that carry them out, and holds two actors too
 * small for files of their own. One resets the screen mode's global when created; the other saves
 * the camp on a timer and on a key.
 */
#include "persistence/persistence.h"

#include "persistence/camp.h"
#include "persistence/hints.h"
#include "persistence/loader.h"
#include "persistence/progress_keeper.h"
#include "persistence/save_button.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

/// What the screen-mode file is a list of.
class ScreenModeHolder final : public Actor {
public:
    void on_create() override { global().screenchange = 0; }
};

class CampSaver final : public Actor {
public:
    void on_create() override { arm(autosave, period); }

    void on_timer(int /*slot*/) override {
        // Armed before the save, so the next attempt comes 600 frames later whatever becomes of
        // this one.
        arm(autosave, period);
        thrivesnapshot(game());
    }

    void on_key(Key pressed) override {
        if (pressed == Key::backspace) thrivesnapshot(game());
    }

private:
    enum Timer { autosave };
    static constexpr int period = 600;
};

}  // namespace

void add_persistence(Catalog& catalog) {
    catalog.add<Loader>(kind::load).persistent = true;
    catalog.add<ScreenModeHolder>(kind::screenchange).persistent = true;
    catalog.add<ProgressKeeper>(kind::Ini_file1);
    catalog.add<CampSaver>(kind::thrivesave);
    catalog.add<Hints>(kind::savevariables);
    int slot = 0;
    // The order numbers the buttons: save1 gets 1 and save4 gets 4.
    for (const Kind button : {kind::save1, kind::save2, kind::save3, kind::save4}) {
        catalog.add<SaveButton>(button, ++slot);
    }
}

}  // namespace qx
