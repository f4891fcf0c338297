#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/drawing/colour.h"
#include "runtime/geometry.h"

// A map in Tiled's JSON format, with the format's quirks smoothed away. It knows nothing of what a room makes of it.
namespace qx {

struct TiledProperties {
    std::map<std::string, double> numbers{};     ///< flags too, as 0 and 1
    std::map<std::string, std::string> texts{};  ///< colours and file names too
};

struct TiledObject {
    enum class Form : std::uint8_t { point, line, area };

    int id = 0;
    std::string type{};
    Form form = Form::point;
    std::vector<Vec2> points{};    ///< in the map, never none; an area's outline ends where it began
    double angle = 0;              ///< counterclockwise
    TiledProperties properties{};  ///< its own, and those of its layer that it lacks
};

struct TiledLayer {
    std::string name{};
    std::string type{};
    std::vector<TiledObject> objects{};
};

struct TiledMap {
    Vec2 size{};
    Colour background{};
    TiledProperties properties{};
    std::vector<TiledLayer> layers{};  ///< from the bottom up, with groups opened out
};

struct TiledColour {
    Colour colour{};
    double alpha = 1;
};

/// Throws if the text is no such map, or if it has layers other than object layers and groups.
TiledMap parse_tiled_map(std::string_view json);

/// From "#RRGGBB" or "#AARRGGBB". Throws at anything else.
TiledColour parse_tiled_colour(const std::string& text);

}  // namespace qx
