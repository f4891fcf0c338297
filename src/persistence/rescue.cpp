/*
 * Has the save store move an unreadable file aside, and notes a failed move in the loader's
 * `unrescued` set, where awaits_rescue looks and call_off_rescue clears it.
 */
#include "persistence/rescue.h"

#include "persistence/loader.h"
#include "persistence/save_store.h"

namespace qx {

bool rescue(Game& game, const std::string& name) {
    const auto aside = SaveStore(game.host.files()).set_aside(name);
    if (!aside) {
        if (auto* loader = game.world.first<Loader>(kind::load)) loader->unrescued.insert(name);
        return false;
    }
    call_off_rescue(game, name);
    game.host.show_message("The file " + name + " could not be read. It has been kept as " + *aside + ".");
    return true;
}

bool awaits_rescue(const Game& game, const std::string& name) {
    const auto* loader = game.world.first<Loader>(kind::load);
    // A noted name counts only while the store still finds the file, so a vanished one needs no
    // move.
    return loader != nullptr && loader->unrescued.contains(name) && SaveStore(game.host.files()).exists(name);
}

void call_off_rescue(Game& game, const std::string& name) {
    if (auto* loader = game.world.first<Loader>(kind::load)) loader->unrescued.erase(name);
}

}  // namespace qx
