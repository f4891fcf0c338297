/*
 * Resolves script paths such as global.NAME, @17.speed or KIND.NAME to storage in a running game,
 * and reads or writes it as JSON. A path is split at its dot, its target becomes either the
 * globals or a list of instances, and for instances the setter-backed properties are tried before
 * the plain record fields. Globals and record fields both end up as a Place, a typed pointer into
 * the live game, so one pair of read and write routines serves them by type. Unknown names and
 * unsuitable values go to refuse, which throws.
 */
#include "playtest/targets.h"

#include "model/human_record.h"
#include "model/obstacle_record.h"
#include "model/vehicle_record.h"
#include "model/zombie_record.h"
#include "playtest/global_names.h"

namespace qx::playtest {
namespace {

/// Where a value is kept.
using Place = std::variant<bool*, int*, double*, std::string*>;

/// A field that any instance has, and that is written through a setter.
struct Property {
    std::string_view name;
    double (*get)(const Instance&);
    // Sets one number at a time, so a setter for half of a pair passes the other half back as it
    // was: writing x keeps the current y.
    void (*set)(Instance&, double);
};

// clang-format off
constexpr Property properties[] = {
    {"x",            [](const Instance& it) { return it.position().x; },
                     [](Instance& it, double x) { it.move_to({x, it.position().y}); }},
    {"y",            [](const Instance& it) { return it.position().y; },
                     [](Instance& it, double y) { it.move_to({it.position().x, y}); }},
    {"speed",        [](const Instance& it) { return it.speed(); },
                     [](Instance& it, double speed) { it.set_speed(speed); }},
    {"direction",    [](const Instance& it) { return it.direction(); },
                     [](Instance& it, double degrees) { it.set_direction(degrees); }},
    {"image_angle",  [](const Instance& it) { return it.image_angle(); },
                     [](Instance& it, double degrees) { it.set_image_angle(degrees); }},
    {"image_xscale", [](const Instance& it) { return it.scale().x; },
                     [](Instance& it, double x) { it.set_scale({x, it.scale().y}); }},
    {"image_yscale", [](const Instance& it) { return it.scale().y; },
                     [](Instance& it, double y) { it.set_scale({it.scale().x, y}); }},
};
// clang-format on

template <class Record, auto Member>
std::optional<Place> member(Instance& instance) {
    // The cast gives null for an instance of another class, which turns into an empty optional
    // here, so that places_of can skip it.
    auto* record = dynamic_cast<Record*>(&instance);
    return record ? std::optional<Place>(&(record->*Member)) : std::nullopt;
}

/// The zoom is kept among the globals, where every figure can read it.
std::optional<Place> zoom(Instance& instance) {
    return &instance.as<Actor>().global().zoom_level;
}

/// A field of a shared record.
struct Field {
    std::string_view name;
    std::optional<Place> (*find)(Instance&);
};

// clang-format off
#define FIELD(Record, name) {#name, member<Record, &Record::name>}
// Each member must be a bool, int, double or std::string, since its address has to fit a Place. A
// name that is also in properties would never be reached here, because those are searched first.
constexpr Field fields[] = {
    FIELD(Instance, selected),
    FIELD(HumanRecord, human_hp), FIELD(HumanRecord, infected), FIELD(HumanRecord, turnintozombie),
    FIELD(HumanRecord, AIactivate),
    FIELD(ZombieRecord, zombie_health),
    FIELD(VehicleRecord, VehicleHP), FIELD(VehicleRecord, occupied), FIELD(VehicleRecord, Driving),
    FIELD(ObstacleRecord, wall_health),
    {"zoom_level", zoom},
};
#undef FIELD
// clang-format on

const Property* find_property(std::string_view name) {
    const auto* found = std::ranges::find(properties, name, &Property::name);
    return found == std::end(properties) ? nullptr : found;
}

/// The field in those of the instances that have it: a save set holds humans and zombies alike.
std::vector<Place> places_of(std::span<Instance* const> instances, const std::string& name) {
    const auto* field = std::ranges::find(fields, name, &Field::name);
    if (field == std::end(fields)) refuse("no such field: " + name);
    std::vector<Place> places;
    for (Instance* instance : instances) {
        if (const auto place = field->find(*instance)) places.push_back(*place);
    }
    // One instance with the field is enough, and those without it were skipped. An empty list is
    // no error: it gives no places, so writing to a kind without instances changes nothing, though
    // an unknown field name is still refused above.
    if (places.empty() && !instances.empty()) {
        refuse(std::string(kind_tree()[instances.front()->kind()].name) + " has no field " + name);
    }
    return places;
}

Place place_of(Globals& globals, const std::string& name) {
    const auto global = find_global(name);
    if (!global) refuse("no such global: " + name);
    // The lookup gives a pointer to a member of Globals, which is bound here to this game's own
    // object.
    return std::visit([&](auto pointer) { return Place(&(globals.*pointer)); }, *global);
}

Json read(Place place) {
    // The type of the pointer decides the type of the JSON, so a flag reads as true or false and
    // not as 1 or 0.
    return std::visit([](const auto* value) { return Json(*value); }, place);
}

void assign(bool& to, const Json& value) {
    // Any number but zero sets the flag, so 0.5 counts as true.
    to = to_number(value) != 0;
}

void assign(int& to, const Json& value) {
    const double number = to_number(value);
    // The range must be tested before the cast, since converting a double that does not fit an int
    // is undefined. 3.0 passes, while 2.5 and 3000000000 are refused.
    if (number != std::floor(number) || std::abs(number) > INT32_MAX) refuse("not a whole number: " + value.dump());
    to = static_cast<int>(number);
}

void assign(double& to, const Json& value) {
    to = to_number(value);
}

void assign(std::string& to, const Json& value) {
    if (!value.is_string()) refuse("not a text: " + value.dump());
    to = value.get<std::string>();
}

void write(Place place, const Json& value) {
    std::visit([&](auto* to) { assign(*to, value); }, place);
}

std::pair<std::string, std::string> split(const std::string& path) {
    // Only the first dot separates, so a.b.c gives a and b.c.
    const std::size_t dot = path.find('.');
    if (dot == std::string::npos) refuse("expected TARGET.NAME: " + path);
    return {path.substr(0, dot), path.substr(dot + 1)};
}

Instance* numbered(const World& world, const std::string& target) {
    // The id is what follows the @ and must be at least 1, so @0 is refused before any search.
    const auto id = static_cast<std::uint32_t>(Words(std::string_view(target).substr(1)).whole(1));
    for (std::size_t index = 0; index < kind_tree().size(); ++index) {
        const auto family = static_cast<Kind>(index);
        // Only kinds without a parent are walked. This relies on all() to include the kinds below
        // them, which would otherwise be searched again on their own.
        if (kind_tree()[family].parent != no_kind) continue;
        for (Instance& instance : world.all(family)) {
            if (instance.id() == id) return &instance;
        }
    }
    refuse("no such instance: " + target);
}

}  // namespace

Kind kind_named(const std::string& name) {
    const Kind kind = kind_tree().find(name);
    if (kind == no_kind) refuse("no such kind: " + name);
    return kind;
}

std::vector<Instance*> instances_named(Game& game, const std::string& target) {
    if (target.starts_with('@')) return {numbered(game.world, target)};
    std::vector<Instance*> instances;
    for (Instance& instance : game.world.all(kind_named(target))) instances.push_back(&instance);
    return instances;
}

Json read_value(Game& game, const std::string& path) {
    const auto [target, name] = split(path);
    if (target == "global") return read(place_of(game.global, name));
    const std::vector<Instance*> instances = instances_named(game, target);
    // A type of its own lets a caller tell an absent instance from a wrong name. An unknown kind
    // has been refused by now, but the field's name has not been checked yet.
    if (instances.empty()) throw NoInstance(target);
    const Property* property = find_property(name);
    // Only the oldest instance is passed on, so it must have the field itself, even if younger
    // ones do. places_of then either refuses or returns exactly one place, so front() has an
    // element.
    return property ? Json(property->get(*instances.front())) : read(places_of({instances.data(), 1}, name).front());
}

void write_value(Game& game, const std::string& path, const Json& value) {
    const auto [target, name] = split(path);
    if (target == "global") return write(place_of(game.global, name), value);
    const std::vector<Instance*> instances = instances_named(game, target);
    if (const Property* property = find_property(name)) {
        for (Instance* instance : instances) property->set(*instance, to_number(value));
    } else {
        // The places are all found before the first write, so an unknown field is refused while
        // the game is still unchanged.
        for (const Place place : places_of(instances, name)) write(place, value);
    }
}

double to_number(const Json& value) {
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    // Text is refused even when it spells a number: the JSON string "5" fails where 5 passes.
    if (!value.is_number()) refuse("not a number: " + value.dump());
    return value.get<double>();
}

}  // namespace qx::playtest
