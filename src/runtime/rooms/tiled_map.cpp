/*
 * Turns a map's JSON text into a flat list of layers, with objects whose points lie in the map's
 * own coordinates. Layers are walked depth first, and each hands its summed offset and merged
 * properties down, so that groups need not appear in the result. An object's points are first
 * built around its own position, then turned and moved into place. Optional fields fall back on
 * defaults, while a missing required one throws.
 */
#include "runtime/rooms/tiled_map.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace qx {
namespace {

using Json = nlohmann::json;

/// What a layer hands down to all that it holds.
struct Inheritance {
    Vec2 offset{};
    TiledProperties properties{};
};

Vec2 pair_of(const Json& json, const char* x, const char* y) {
    return {json.value(x, 0.0), json.value(y, 0.0)};
}

// The inherited ones come as a copy, which the object's or layer's own overwrite by name, so
// siblings do not see each other's.
TiledProperties properties_of(const Json& json, TiledProperties properties = {}) {
    if (!json.contains("properties")) return properties;
    for (const Json& property : json["properties"]) {
        const auto& name = property.at("name").get_ref<const std::string&>();
        const Json& value = property.at("value");
        if (value.is_string()) {
            properties.texts[name] = value.get<std::string>();
        } else {
            // A flag needs its own case, as get<double> throws at one, just as it does at null,
            // lists and objects.
            properties.numbers[name] = value.is_boolean() ? value.get<bool>() : value.get<double>();
        }
    }
    return properties;
}

/// Some versions of Tiled call it "class" and others "type".
std::string class_of(const Json& object) {
    std::string type = object.value("type", "");
    return type.empty() ? object.value("class", "") : type;
}

std::vector<Vec2> listed_points(const Json& list) {
    std::vector<Vec2> points;
    for (const Json& point : list) points.push_back(pair_of(point, "x", "y"));
    // read_form relies on this when it repeats the first point to close an outline.
    if (points.size() < 2) throw std::runtime_error("a line or polygon has fewer than two points");
    return points;
}

// A longer side of 64 gives 4 * 10 sides, and 4 or less gives 12. A multiple of four puts a point
// at each extreme of both axes, so the outline fills its box.
std::vector<Vec2> ellipse_points(Vec2 size) {
    // With this many sides the outline strays less than a tenth of a pixel from the curve.
    const int sides = 4 * static_cast<int>(std::ceil(1.25 * std::sqrt(std::max({size.x, size.y, 4.0}))));
    std::vector<Vec2> points;
    for (int side = 0; side < sides; ++side) {
        const Vec2 round = heading(-360.0 * side / sides);
        // Shifts the unit circle from -1..1 to 0..size, since the object's position is a corner of
        // the box around the ellipse and not its centre.
        points.push_back({(1 + round.x) * size.x / 2, (1 + round.y) * size.y / 2});
    }
    return points;
}

/// Sets the form, and the points as measured from the object's own position.
void read_form(const Json& json, TiledObject& object) {
    const Vec2 size = pair_of(json, "width", "height");
    if (json.contains("polyline")) {
        object.form = TiledObject::Form::line;
        object.points = listed_points(json["polyline"]);
    } else if (json.contains("polygon") || size != Vec2{}) {
        // A rectangle is known by its size alone, as the format does not mark it.
        object.form = TiledObject::Form::area;
        object.points = json.contains("polygon")       ? listed_points(json["polygon"])
                        : json.value("ellipse", false) ? ellipse_points(size)
                                                       : std::vector<Vec2>{{}, {size.x, 0}, size, {0, size.y}};
        // Closes the outline, so that a walk over pairs of neighbouring points, such as place_run
        // makes, covers the last side too.
        object.points.push_back(object.points.front());
    } else {
        // A zero point, which read_object moves to the object's position. The form keeps its
        // default, point.
        object.points.emplace_back();
    }
}

TiledObject read_object(const Json& json, const Inheritance& inherited) {
    // Tiled measures rotation clockwise, hence the minus.
    TiledObject object{.id = json.value("id", 0),
                       .type = class_of(json),
                       .angle = wrap_degrees(-json.value("rotation", 0.0)),
                       .properties = properties_of(json, inherited.properties)};
    read_form(json, object);
    const Vec2 position = inherited.offset + pair_of(json, "x", "y");
    const Vec2 axis = heading(object.angle);
    // Turned before it is moved, so that the object pivots on its own position and not on the
    // map's corner.
    for (Vec2& point : object.points) point = position + turned(point, axis);
    return object;
}

void read_layers(const Json& parent, const Inheritance& inherited, std::vector<TiledLayer>& layers) {
    for (const Json& json : parent.at("layers")) {
        // Offsets add up: a layer at 5 in a group at 10 shifts its objects by 15.
        const Inheritance own{inherited.offset + pair_of(json, "offsetx", "offsety"),
                              properties_of(json, inherited.properties)};
        TiledLayer layer{.name = json.value("name", ""), .type = json.value("class", "")};
        if (json.contains("layers")) {
            // The children take the group's place in the list, which keeps the order. The group's
            // own name and class are dropped.
            read_layers(json, own, layers);
        } else if (json.contains("objects")) {
            for (const Json& object : json["objects"]) layer.objects.push_back(read_object(object, own));
            layers.push_back(std::move(layer));
        } else {
            throw std::runtime_error("the layer " + layer.name + " is no object layer");
        }
    }
}

}  // namespace

TiledMap parse_tiled_map(std::string_view json) {
    const Json root = Json::parse(json);
    const auto number = [&](const char* name) { return root.at(name).get<double>(); };
    // The size is in pixels: 40 tiles of 16 make 640. An alpha in the background colour is
    // dropped.
    TiledMap map{.size = {number("width") * number("tilewidth"), number("height") * number("tileheight")},
                 .background = parse_tiled_colour(root.value("backgroundcolor", "#000000")).colour,
                 .properties = properties_of(root)};
    // Layers start with nothing inherited, so the map's own properties, such as "include", do not
    // reach its objects.
    read_layers(root, {}, map.layers);
    return map;
}

TiledColour parse_tiled_colour(const std::string& text) {
    const bool has_alpha = text.size() == 9;
    const char* end = text.data() + text.size();
    std::uint32_t argb = 0;
    // The length is checked first, since an empty text has no second character to point at.
    // from_chars stops at the first character that is no hex digit, so "#12g456" falls short of
    // the end. Eight digits just fill the 32 bits, so nothing overflows.
    if ((text.size() != 7 && !has_alpha) || text[0] != '#' || std::from_chars(&text[1], end, argb, 16).ptr != end) {
        throw std::runtime_error(text + " is no colour");
    }
    // "#80ff0000" is red with an alpha of 128 / 255, about 0.5. Six digits leave the top byte at
    // 0, so the alpha is then given as 1.
    return {Colour::rgb(argb >> 16 & 0xff, argb >> 8 & 0xff, argb & 0xff), has_alpha ? (argb >> 24) / 255.0 : 1};
}

}  // namespace qx
