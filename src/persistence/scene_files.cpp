/*
 * Turns the instances of the open room into lists of records and back. A SaveSet says which kinds
 * belong to a file and how their extra number is fetched and put back; save_scene writes the lists
 * of several files through one commit. On the way in, read_scene_file only checks and filters, and
 * rebuild later creates what passed, so a caller can refuse a bad file before it touches the
 * world.
 */
#include "persistence/scene_files.h"

#include <fmt/format.h>

#include "model/human_record.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

HumanRecord* as_human(Instance& unit) {
    return unit.is(kind::humanPC) || unit.is(kind::humanPCRaider) ? &unit.as<HumanRecord>() : nullptr;
}

double health_of(Game& /*game*/, Instance& unit) {
    const HumanRecord* human = as_human(unit);
    // Units other than the two human kinds are stored with 0, and restore_health ignores the
    // number for them.
    return human ? human->human_hp : 0;
}

void restore_health(Game& game, Instance& unit, double health) {
    // Frank's fall reloads the camp, so one saved just before it would fall again at every load.
    if (health <= 0 && unit.is(kind::frankpickup) && game.room() == rm_camp) return;
    if (HumanRecord* human = as_human(unit)) human->human_hp = health;
}

double hint_step(Game& game, Instance& /*holder*/) {
    return game.global.tutorialthrive;
}

void restore_hint_step(Game& game, Instance& /*holder*/, double step) {
    // A negative step from the file becomes 0, and a fraction is cut off, so 2.7 gives 2.
    game.global.tutorialthrive = std::max(static_cast<int>(step), 0);
}

double screen_mode_of(Game& game, Instance& /*holder*/) {
    return game.global.screenchange;
}

void restore_screen_mode(Game& game, Instance& /*holder*/, double mode) {
    game.global.screenchange = mode == 1 ? 1 : 0;
}

bool may_hold(const Game& game, const SceneFile& file, const Record& record) {
    const Kind kind = kind_tree().find(record.kind);
    // rebuild uses the result of create unchecked, so unknown kinds and those that cannot be
    // created must be dropped here.
    if (kind == no_kind || !game.world.catalog().can_create(kind)) return false;
    if (!kind_tree().counts_as(kind, file.set.members)) return false;
    return file.rooms.empty() || among(Room{record.room}, file.rooms);
}

}  // namespace

namespace save_set {
const SaveSet units{kind::allunits, {"obj_units", "human_hp"}, layer::Units, health_of, restore_health};
const SaveSet vehicles{kind::allvehicles, {"obj_vehicles"}, layer::Vehicles};
const SaveSet buildings{kind::allblocks, {"obj_buildings"}, layer::Buildings};
// The hint step belongs to the game, not to an instance; its holder only gives the number a record
// to travel in.
const SaveSet variables{
    kind::savevariables, {"obj_variables", "global.tutorialthrive"}, layer::Units, hint_step, restore_hint_step};
const SaveSet screen_mode{kind::screenchange,
                          {.set_key = "obj_variables", .value_key = "global.screenchange", .placed = false},
                          layer::Instances,
                          screen_mode_of,
                          restore_screen_mode};
}  // namespace save_set

void instancelistwrite(Game& game, const SceneFile& file, Save& save) {
    std::vector<Record> records;
    for (Instance& member : game.world.all(file.set.members)) {
        records.push_back({.room = std::string(game.room().name),
                           .kind = std::string(kind_tree()[member.kind()].name),
                           .position = member.position(),
                           .angle = member.image_angle(),
                           .scale = member.scale(),
                           .layer = static_cast<int>(member.layer()),
                           .value = file.set.value_of ? file.set.value_of(game, member) : 0});
    }
    SaveStringToFile(save, file.name, encode_instance_list(records, file.set.form));
}

bool save_scene(Game& game, std::span<const SceneFile> files, Save others) {
    game.note_loading();
    // The lists join `others`, so both stand or fall in the same commit.
    for (const SceneFile& file : files) instancelistwrite(game, file, others);
    if (!SaveStore(game.host.files()).commit(std::move(others))) return false;
    // One log line for each scene file; `others` get none.
    for (std::size_t written = 0; written < files.size(); ++written) game.host.log("Game Saved!");
    return true;
}

void report_failed_save(Game& game) {
    game.host.show_message("The game could not be saved. Is the disk full? Your last save has been kept.");
}

LoadedFile read_scene_file(Game& game, const SceneFile& file) {
    const SaveStore store(game.host.files());
    // A missing file is no failure: its state stays `missing`, with no records and nothing logged.
    if (!store.exists(file.name)) return {file.set};
    game.note_loading();
    auto list = LoadJSONFromFile(store, file.name, file.set.form);
    if (!list) {
        game.host.log("Cannot read " + file.name);
        return {file.set, LoadedFile::State::unreadable};
    }

    const auto foreign = std::erase_if(list->records, [&](const Record& each) { return !may_hold(game, file, each); });
    // Malformed records and those refused by may_hold are added up, so 2 and 3 give 5.
    const int skipped = list->malformed + static_cast<int>(foreign);
    if (skipped > 0) game.host.log(fmt::format("Skipped {} of the records in {}", skipped, file.name));
    return {file.set, LoadedFile::State::sound, std::move(list->records), skipped};
}

void savedroomgoto(Game& game, Room saved) {
    game.go_to(saved);
    game.host.log("Game Loaded");
}

void rebuild(Game& game, const LoadedFile& file) {
    if (file.state != LoadedFile::State::sound) return;
    for (const Record& record : file.records) {
        const Arrival arrival{kind_tree().find(record.kind), record.position, file.set.layer, Origin::load};
        Instance& made = *game.world.create(arrival);
        made.set_image_angle(record.angle);
        made.set_scale(record.scale);
        // A number that stands for no layer leaves the instance on the set's own layer.
        if (const auto stored = layer_numbered(record.layer)) made.set_layer(*stored);
        // Sets without a number of their own, such as vehicles, have no function here.
        if (file.set.restore_value) file.set.restore_value(game, made, record.value);
    }
    game.host.log("Game Loaded");
}

}  // namespace qx
