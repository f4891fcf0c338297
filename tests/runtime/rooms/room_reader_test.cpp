/*
 * Feeds small maps, written as JSON strings, to read_room and checks the RoomPlan that comes back.
 * map_of and layer_of wrap the part a test cares about in the surrounding map, and read stands in
 * for the file system and the sprite lookup. Instances are checked as placements, while ground is
 * drawn into a DrawList and checked there. The last test goes through broken maps and the words
 * their errors must contain.
 */
#include "runtime/rooms/room_reader.h"

#include <gmock/gmock.h>

#include "runtime/drawing/canvas.h"
#include "runtime/drawing/draw_list.h"
#include "runtime/rooms/ground.h"

namespace qx {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

constexpr Sprite grass{.name = "grass", .size = {64, 64}, .tiles = true};
// Unlike grass it does not tile, and its frames are 0 and 1; the fault cases below rest on both.
constexpr Sprite puddle{.name = "puddle", .size = {8, 8}, .frames = 2};

std::string map_of(const std::string& layers, const std::string& include = "") {
    // The map measures 30 by 20 tiles of 10 pixels, so plans come out 300 by 200. The include
    // property takes file names separated by commas, which are looked up in the room's own folder.
    return R"({"width": 30, "height": 20, "tilewidth": 10, "tileheight": 10, "backgroundcolor": "#102030",
               "properties": [{"name": "include", "value": ")" +
           include + R"("}], "layers": [)" + layers + "]}";
}

std::string layer_of(const std::string& name, const std::string& objects) {
    return R"({"name": ")" + name + R"(", "objects": [)" + objects + "]}";
}

// Taken by value because the room itself is added to the files. A name that is not among them
// makes at() throw std::out_of_range, and an unknown sprite gives an empty SpriteId, so both kinds
// of failure can be provoked.
RoomPlan read(const std::string& room, std::map<std::string, std::string> files = {}) {
    files["rooms/town.json"] = room;
    const auto find_sprite = [](std::string_view name) {
        return name == grass.name ? grass : name == puddle.name ? puddle : SpriteId{};
    };
    return read_room("rooms/town.json", {[&](const std::string& file) { return files.at(file); }, find_sprite});
}

TEST(RoomReader, PlacesIncludedInstancesFirstAndKeepsEachOnesSettings) {
    // The layer sets hp to 5 and the object sets it to 7, so the object's value has to win, while
    // asleep is inherited from the layer. The object gives its kind as "class" where the other
    // maps say "type"; both must be read.
    const std::string units = R"({"name": "Units", "offsetx": 100,
        "properties": [{"name": "hp", "value": 5}, {"name": "asleep", "value": true}],
        "objects": [{"class": "cop", "x": 1, "y": 2, "point": true, "properties": [
            {"name": "angle", "value": 90}, {"name": "xscale", "value": -2}, {"name": "hp", "value": 7}]}]})";
    const RoomPlan plan = read(map_of(R"({"offsety": 50, "layers": [)" + units + "]}", "_game.json, _hud.json"),
                               {{"rooms/_game.json", map_of(layer_of("usual", R"({"type": "game"})"))},
                                {"rooms/_hud.json", map_of(layer_of("overlay", R"({"type": "hud"})"))}});

    EXPECT_EQ(plan.size, (Vec2{300, 200}));
    EXPECT_EQ(plan.background, Colour::rgb(0x10, 0x20, 0x30));
    // Included files come in the order they are listed, before the room's own instances.
    ASSERT_THAT(plan.placements, ElementsAre(Field(&Placement::layer, ""), Field(&Placement::kind, "hud"),
                                             Field(&Placement::layer, "Units")));
    const Placement& cop = plan.placements[2];
    EXPECT_EQ(cop.kind, "cop");
    // Offsets add up through nested layers: 100 + 1 across from Units, 50 + 2 down from the group
    // round it.
    EXPECT_EQ(cop.position, (Vec2{101, 52}));
    EXPECT_EQ(cop.angle, 90);
    EXPECT_EQ(cop.scale, (Vec2{-2, 1}));
    // Settings the placement has fields for, such as angle and xscale, do not appear among the
    // overrides, and true turns into 1.
    EXPECT_EQ(cop.overrides, (std::map<std::string, double>{{"asleep", 1}, {"hp", 7}}));
}

TEST(RoomReader, ARunCoversEachSideWithoutAGap) {
    // Points of the polyline are relative to the object. The first side, 32 long, takes two pieces
    // of 16 centred at 8 and 24. The second is 20 long, and 20 / 16 is rounded up to two pieces,
    // now 10 apart, centred at 5 and 15.
    const RoomPlan plan = read(map_of(layer_of("Buildings", R"({"type": "wall", "x": 100, "y": 100,
        "polyline": [{"x": 0, "y": 0}, {"x": 32, "y": 0}, {"x": 32, "y": -20}],
        "properties": [{"name": "step", "value": 16}, {"name": "turn", "value": true}]})")));

    const auto wall = [](Vec2 position, double angle) {
        // step and turn steer the run itself and must not reach the instances as overrides.
        return testing::AllOf(Field(&Placement::position, position), Field(&Placement::angle, angle),
                              Field(&Placement::overrides, testing::IsEmpty()));
    };
    EXPECT_THAT(plan.placements,
                ElementsAre(wall({108, 100}, 0), wall({124, 100}, 0), wall({132, 95}, 90), wall({132, 85}, 90)));
}

TEST(RoomReader, PaintsTheGroundWhereTiledShowsIt) {
    // Tiled turns an object clockwise about its top left corner, not its middle. The ellipse's
    // centre, 20 right and 10 down of {100, 50}, therefore swings to 10 left and 20 down, which is
    // {90, 70}, and its half axes of 20 and 10 change places.
    const RoomPlan plan = read(map_of(layer_of("ground", R"(
        {"type": "grass", "x": 100, "y": 50, "width": 40, "height": 20, "ellipse": true, "rotation": 90,
         "properties": [{"name": "tint", "value": "#33ff8000"}]},
        {"type": "puddle", "x": 5, "y": 6, "rotation": 30, "properties": [{"name": "frame", "value": 1}]})")));
    DrawList list;
    Canvas canvas(list);
    canvas.begin_frame({}, colour::black);
    plan.ground->draw(canvas, canvas.view());

    EXPECT_TRUE(plan.placements.empty());
    ASSERT_EQ(list.world.size(), 2U);
    for (const MeshVertex& vertex : std::get<MeshDraw>(list.world[0]).mesh->vertices) {
        EXPECT_NEAR(std::hypot((vertex.position.x - 90) / 10, (vertex.position.y - 70) / 20), 1, 0.01);
        EXPECT_EQ(vertex.colour, Colour::rgb(255, 128, 0));
        // Tiled writes alpha first in a colour of eight digits: 0x33 is 51, and 51 / 255 = 0.2.
        EXPECT_FLOAT_EQ(vertex.alpha, 0.2F);
    }
    EXPECT_EQ(std::get<SpriteDraw>(list.world[1]).frame, 1);
    // Tiled's angles run clockwise and the engine's the other way, so 30 becomes 360 - 30.
    EXPECT_EQ(std::get<SpriteDraw>(list.world[1]).angle, 330);
}

TEST(RoomReader, AFaultNamesItsPlace) {
    const auto ground = [](const std::string& object) { return map_of(layer_of("ground", object)); };
    // Pairs a broken room with a part of the message it must cause. A fault inside an included
    // file names both files, the outer one first.
    const std::pair<std::string, std::string> cases[] = {
        {"{", "rooms/town.json: "},
        {map_of("", "town.json"), "includes itself"},
        {map_of("", "_lost.json"), "rooms/town.json: rooms/_lost.json: "},
        {map_of(R"({"name": "tiles", "data": []})"), "tiles is no object layer"},
        {map_of(layer_of("Units", R"({"id": 4, "type": "cop", "width": 9})")), "object 4 (cop): is no point"},
        {ground(R"({"id": 7, "type": "gras", "width": 9})"), "rooms/town.json: object 7 (gras): there is no such"},
        {ground(R"({"type": "puddle", "width": 9, "height": 9})"), "data-tiles"},
        {ground(R"({"type": "puddle", "properties": [{"name": "frame", "value": 2}]})"), "lacks that frame"},
        {ground(R"({"type": "puddle", "properties": [{"name": "alfa", "value": 1}]})"), "property alfa"},
        {ground(R"({"type": "puddle", "properties": [{"name": "tint", "value": "#12345g"}]})"), "no colour"},
    };
    for (const auto& [room, fault] : cases) {
        // The expected type is std::runtime_error, so the std::out_of_range from a lost file has
        // to be caught and rethrown with its place.
        EXPECT_THAT([&text = room] { read(text); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace qx
