/*
 * Reads a map file and the maps it includes into a single RoomPlan. Each file is parsed, its
 * includes are read first by the same steps, and then its objects go one by one into the ground or
 * the placements, according to their layer. Properties are removed from an object as they are
 * used: what remains is an error for ground, while for a placement the remaining numbers become
 * overrides. An exception ends the whole read, and gathers the names of the object and files it
 * passes on its way out.
 */
#include "runtime/rooms/room_reader.h"

#include <sstream>
#include <stdexcept>

#include "runtime/rooms/ground.h"
#include "runtime/rooms/tiled_map.h"

namespace qx {
namespace {

using Form = TiledObject::Form;

void require(bool sound, const std::string& fault) {
    if (!sound) throw std::runtime_error(fault);
}

/// Says where a fault in `step` lies.
template <class Step>
void within(const std::string& place, Step step) {
    // Nested calls build up the path, as in "rooms/town.json: object 7 (): has no kind".
    try {
        step();
    } catch (const std::exception& error) {
        throw std::runtime_error(place + ": " + error.what());
    }
}

/// Removes a property, so that those nobody has asked for are left.
template <class Value>
Value take(std::map<std::string, Value>& properties, const std::string& name,
           const std::type_identity_t<Value>& otherwise) {
    // An absent name yields an empty node and leaves the map as it was. The default plays no part
    // in deducing Value, so a plain 1 or "" will do.
    const auto node = properties.extract(name);
    return node ? node.mapped() : otherwise;
}

template <class Value>
void reject_the_rest(const std::map<std::string, Value>& properties) {
    // This has to follow the last take, or a property still to be used is refused.
    if (!properties.empty()) throw std::runtime_error("cannot use the property " + properties.begin()->first);
}

Vec2 take_scale(TiledObject& object) {
    auto& numbers = object.properties.numbers;
    // Each axis falls back on "scale": a scale of 2 with an xscale of 3 gives {3, 2}.
    const double both = take(numbers, "scale", 1);
    return {take(numbers, "xscale", both), take(numbers, "yscale", both)};
}

/// The points of other forms are turned already.
double take_angle(TiledObject& object) {
    return take(object.properties.numbers, "angle", object.form == Form::point ? object.angle : 0);
}

/// Divides each stretch of the line evenly into parts no longer than `step`, with a copy in the middle of each.
void place_run(Placement placement, const std::vector<Vec2>& line, double step, bool turn,
               std::vector<Placement>& placements) {
    // Without this, a quotient that rounding leaves a hair above 4 would give 5 parts. It also
    // means that a repeated point gets no copies, as -0.01 rounds up to 0.
    constexpr double slack = 0.01;
    // Kept apart because placement.angle is overwritten at each stretch, and the turns would
    // otherwise add up.
    const double angle = placement.angle;
    for (std::size_t index = 1; index < line.size(); ++index) {
        const Vec2 from = line[index - 1];
        const Vec2 to = line[index];
        // A stretch of 100 with a step of 30 gives 4 parts of 25, with copies at 12.5, 37.5, 62.5
        // and 87.5.
        const auto count = static_cast<int>(std::ceil(distance(from, to) / step - slack));
        if (turn) placement.angle = wrap_degrees(angle + direction_between(from, to));
        for (int part = 0; part < count; ++part) {
            placement.position = from + (to - from) * (part + 0.5) / count;
            placements.push_back(placement);
        }
    }
}

void place(TiledObject& object, const std::string& layer, std::vector<Placement>& placements) {
    require(!object.type.empty(), "has no kind");
    reject_the_rest(object.properties.texts);
    auto& numbers = object.properties.numbers;
    // These two steer the run, so they must leave the numbers before the rest become overrides.
    const double step = take(numbers, "step", 0);
    const bool turn = take(numbers, "turn", 0) != 0;
    // Initializers run in the order written, so the angle and scale are taken out before the
    // numbers are moved away.
    Placement placement{.kind = object.type,
                        .layer = layer == "usual" ? "" : layer,
                        .position = object.points.front(),
                        .angle = take_angle(object),
                        .scale = take_scale(object),
                        .overrides = std::move(numbers)};
    if (object.form == Form::point) return placements.push_back(std::move(placement));

    // A missing step reads as 0 and fails here, before place_run would divide by it.
    require(step >= 1, "is no point, so it needs a step of 1 or more");
    place_run(std::move(placement), object.points, step, turn, placements);
}

SpriteStyle take_style(TiledObject& object, SpriteId sprite) {
    auto& [numbers, texts] = object.properties;
    // The two alphas multiply: a tint of "#80ffffff" with an alpha of 0.5 gives 128 / 255 * 0.5,
    // about 0.25.
    const TiledColour tint = parse_tiled_colour(take(texts, "tint", "#ffffff"));
    const SpriteStyle style{.frame = take(numbers, "frame", 0),
                            .scale = take_scale(object),
                            .angle = take_angle(object),
                            .colour = tint.colour,
                            .alpha = tint.alpha * take(numbers, "alpha", 1)};
    // Plain colour counts as having a single frame.
    require(style.frame >= 0 && style.frame < (sprite ? sprite->frames : 1), "its sprite lacks that frame");
    require(style.scale.x != 0 && style.scale.y != 0, "has a scale of 0");
    return style;
}

void paint(TiledObject& object, SpriteId sprite, Ground& ground) {
    require(sprite || object.type.empty(), "there is no such sprite");
    auto& numbers = object.properties.numbers;
    const GroundPaint paint{sprite, take_style(object, sprite), take(numbers, "feather", 0)};
    // Asked before the width is taken, since taking removes it. An area with a width becomes a
    // ring along its outline.
    const bool stroked = object.form == Form::line || numbers.contains("width");
    // By default the band is as wide as the sprite is drawn high: 32 rows at a yscale of -2 give
    // 64.
    const double width = take(numbers, "width", sprite ? sprite->size.y * std::abs(paint.style.scale.y) : 1);
    reject_the_rest(numbers);
    reject_the_rest(object.properties.texts);

    if (object.form == Form::point) {
        require(static_cast<bool>(sprite), "a decal needs a sprite");
        return ground.add(GroundDecal{sprite, object.points.front(), paint.style});
    }
    require(!sprite || sprite->tiles, "its sprite needs data-tiles=\"yes\"");
    if (stroked) return ground.add(GroundStroke{object.points, width, paint});
    ground.add(GroundFill{object.points, paint});
}

class RoomReader {
public:
    // The plan shares the ground that the reader goes on filling, but can only read it.
    explicit RoomReader(const RoomSources& sources) : sources_(sources) { plan_.ground = ground_; }

    void read(const std::string& file) {
        within(file, [&] {
            // The list holds the chain of files now being read, not all that were read. Two maps
            // may thus include the same third, whose objects then come twice, but a loop is
            // stopped.
            require(std::ranges::find(open_files_, file) == open_files_.end(), "includes itself");
            open_files_.push_back(file);
            TiledMap map = parse_tiled_map(sources_.read_file(file));
            // This must come before the size and background are set, since an included map writes
            // them to the same plan.
            read_includes(file, map);
            plan_.size = map.size;
            plan_.background = map.background;
            for (TiledLayer& layer : map.layers) read(layer);
            open_files_.pop_back();
        });
    }

    RoomPlan take_plan() { return std::move(plan_); }

private:
    /// The maps it includes lie under its own layers, and its size and background win over theirs.
    void read_includes(const std::string& file, TiledMap& map) {
        // Includes are found beside the file that names them: "rooms/town.json" gives "rooms/".
        // Without a slash, npos + 1 wraps to 0 and the folder is empty.
        const std::string folder = file.substr(0, file.rfind('/') + 1);
        std::istringstream includes(take(map.properties.texts, "include", ""));
        // Blanks before a name are skipped, and a comma at the end adds no empty name.
        for (std::string name; std::getline(includes >> std::ws, name, ',');) read(folder + name);
    }

    void read(TiledLayer& layer) {
        // Tiled before 1.9 drops a layer's class, so the name serves too.
        const bool is_ground = layer.type == "ground" || layer.name.starts_with("ground");
        for (TiledObject& object : layer.objects) {
            within("object " + std::to_string(object.id) + " (" + object.type + ")", [&] {
                // The type names a sprite here, but a kind below.
                if (is_ground) return paint(object, sources_.find_sprite(object.type), *ground_);
                place(object, layer.name, plan_.placements);
            });
        }
    }

    const RoomSources& sources_;
    std::shared_ptr<Ground> ground_ = std::make_shared<Ground>();
    RoomPlan plan_;
    std::vector<std::string> open_files_;
};

}  // namespace

RoomPlan read_room(const std::string& file, const RoomSources& sources) {
    // A reader serves for one room, since its plan is moved out at the end.
    RoomReader reader(sources);
    reader.read(file);
    return reader.take_plan();
}

}  // namespace qx
