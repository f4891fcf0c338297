// Checks the rooms against the game's kinds, layers and sprites, and copies them to where the game looks.
#include <cstdio>

#include "asset_build/files.h"
#include "asset_build/jobs.h"
#include "model/kinds.h"
#include "model/layers.h"
#include "model/rooms.h"
#include "model/sprites.h"
#include "runtime/rooms/room_reader.h"

namespace {

using namespace qx;
using namespace qx::asset_build;

void check(const fs::path& file) {
    const RoomPlan plan = read_room(file, {read_file, find_sprite});
    for (const Placement& placement : plan.placements) {
        if (kind_tree().find(placement.kind) == no_kind) throw AssetError(file, "unknown kind " + placement.kind);
        // A placement may leave its layer empty, and only a named layer is looked up.
        if (!placement.layer.empty() && !layer_named(placement.layer)) {
            throw AssetError(file, "unknown layer " + placement.layer);
        }
    }
}

void require_every_room(const std::vector<fs::path>& maps) {
    for (const Room room : all_rooms) {
        // The folder comes from the first map, so the list must not be empty, which main's
        // argument count ensures. Paths are compared as spelled: ./a/b.json does not match
        // a/b.json. Maps beyond the known rooms are let through.
        const fs::path file = maps.front().parent_path() / (std::string(room.name) + ".json");
        if (std::ranges::find(maps, file) == maps.end()) throw AssetError(file, "is missing");
    }
}

}  // namespace

int main(int count, char** words) {
    if (count < 3) {
        std::fputs("usage: build_rooms OUTPUT MAP...\n", stderr);
        return 1;
    }
    try {
        const std::vector<fs::path> maps(words + 2, words + count);
        // Both checks come before the output folder is opened, so a missing room ends the run
        // before any map is copied. For errors in a map's contents this relies on in_parallel to
        // wait for its jobs and pass their exceptions on.
        require_every_room(maps);
        in_parallel(maps.size(), [&](std::size_t index) { check(maps[index]); });

        OutputFolder output(words[1]);
        for (const fs::path& map : maps) output.copy(map.filename(), map);
        output.remove_the_rest();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
