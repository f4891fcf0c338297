#include "frontend/menus.h"

#include <filesystem>

#include "gui/gui_button.h"

namespace qx {
namespace {

std::string flatten_maps() {
    namespace fs = std::filesystem;
    constexpr auto overwrite = fs::copy_options::overwrite_existing;
    const fs::path rooms = FLAT_ASSETS "/rooms";
    fs::create_directories(rooms);
    fs::copy(BUILT_ROOMS, rooms, overwrite | fs::copy_options::recursive);

    std::vector maps{rm_tutorial, rm_camp, rm_thriveroom};
    maps.insert(maps.end(), free_play_maps.begin(), free_play_maps.end());
    for (const Room map : maps) fs::copy(rooms / "rm_arena.json", rooms / (std::string(map.name) + ".json"), overwrite);
    return FLAT_ASSETS;
}

}  // namespace

Menus::Menus() {
    static const std::string assets = flatten_maps();
    host = HeadlessHost(assets);
    game.start();
    run_until([this] { return game.room() == rm_title; }, 100);
}

void Menus::press(Kind button) {
    tap(first<GuiButton>(button)->anchor());
    run(15);
}

void Menus::open(Room page) {
    enter(page);
    run();
}

}  // namespace qx
