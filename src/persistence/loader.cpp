/*
 * Settles the save store once the loader exists, and later turns its timers into the matching
 * rebuilds.
 */
#include "persistence/loader.h"

#include "model/operations.h"
#include "persistence/camp.h"
#include "persistence/save_store.h"
#include "persistence/screen_mode.h"
#include "persistence/slots.h"

namespace qx {

void Loader::on_create() {
    SaveStore(host().files()).settle();
}

void Loader::on_timer(int slot) {
    switch (slot) {
        case timer_slot::thriverestore: return rebuild_camp(game());
        case timer_slot::screenmodeload: return rebuild_screen_mode(game());
        // Any other timer is taken for a save slot's number, so a new purpose needs its own case.
        default: return rebuild_slot(game(), slot);
    }
}

}  // namespace qx
