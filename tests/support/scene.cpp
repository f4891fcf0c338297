/*
 * Runs a whole game on a headless host for tests, with short ways to set up a room, act as a
 * player and look at the outcome. The constructor enters a bare room and gives the globals their
 * path grids. Input helpers take GUI pixels, or convert from room coordinates, and run frames so
 * that the game can respond. Those that look at the picture draw the current frame anew and do not
 * step the game.
 */
#include "support/scene.h"

#include <algorithm>
#include <stdexcept>

#include "app/catalogue.h"
#include "gui/gui_button.h"
#include "runtime/paths/path_grid.h"
#include "runtime/rooms/room_plan.h"

namespace qx {
namespace {

constexpr Vec2 bare_size{3000, 3000};

}  // namespace

Scene::Scene(std::uint64_t seed) : Scene(catalogue(), seed) {}

// The game is given the host, so `host` must stay declared before `game`, and both before the
// references into them.
Scene::Scene(const Catalog& catalog, std::uint64_t seed) : host(RENDERED_ASSETS), game(catalog, host, seed) {
    enter_bare(rm_arena);
    global.people_grid = std::make_shared<PathGrid>(bare_size, 6);
    // Each gets a grid of its own, so that blocking one leaves the others open.
    for (auto* grid : {&global.gridvehicle, &global.gridvehicleai, &global.gridairvehicle}) {
        *grid = std::make_shared<PathGrid>(bare_size, 20);
    }
}

Instance& Scene::create_instance(Kind kind, Vec2 at) {
    Instance* made = game.world.create(kind, at);
    if (made == nullptr) throw std::logic_error("cannot create a " + std::string(name_of(kind)));
    return *made;
}

Instance& Scene::freeze(Instance& instance) {
    // Stops every slot, so the caller need not know which timers a kind uses.
    for (int slot = 0; slot < Instance::timer_slots; ++slot) instance.stop(slot);
    instance.set_speed(0);
    return instance;
}

void Scene::enter(Room room, Vec2 centre) {
    enter(room);
    game.camera.centre_on(centre);
}

void Scene::enter_bare(Room room, std::initializer_list<Kind> placed, Vec2 at) {
    game.enter(room, {.size = bare_size});
    for (const Kind each : placed) create(each, at);
}

void Scene::enter_bare(Room room, Room layout) {
    // A copy, so the new size stays out of the layout's own plan. The placements keep their
    // positions.
    RoomPlan plan = game.plan_of(layout);
    plan.size = bare_size;
    game.enter(room, plan);
}

int Scene::start() {
    game.start();
    return run_until([this] { return game.room() == rm_title; }, 100);
}

void Scene::run(int frames) {
    while (frames-- > 0) game.step(time_);
}

int Scene::frames_to_next(Kind kind, int limit) {
    // Goes by the count, so a new one shows only once there are more than at the start.
    const int before = count(kind);
    return run_until([&] { return count(kind) > before; }, limit);
}

int Scene::frames_to_end(const Instance& instance, int limit) {
    // The `Ref` is taken now and kept by value, since `instance` must not be touched once it is
    // removed.
    return run_until([&, ref = instance.ref()] { return !alive(ref); }, limit);
}

void Scene::set_fps(int rate) {
    time_ = {1.0 / rate, rate};
    // The factor is 1 at the nominal rate and 2 at half of it; the cast keeps fractions.
    global.delta_factor = static_cast<double>(FrameTime::nominal_rate) / rate;
    run();
}

void Scene::tap(Vec2 gui) {
    game.input.move_pointer(gui);
    game.input.press();
    run(2);
    game.input.release();
    run();
}

void Scene::right_click_room(Vec2 point) {
    game.input.move_pointer(game.camera.to_gui(point));
    game.input.press(MouseButton::right);
    game.input.release(MouseButton::right);
    run(2);
}

void Scene::drag(Vec2 from_gui, Vec2 to_gui, int frames) {
    game.input.move_pointer(from_gui);
    game.input.press();
    run();
    for (int frame = 1; frame <= frames; ++frame) {
        // With 10 frames the first stop is a tenth of the way and the last is `to_gui`. Press and
        // release add a frame each, which makes 12.
        game.input.move_pointer(from_gui + (to_gui - from_gui) * frame / frames);
        run();
    }
    game.input.release();
    run();
}

void Scene::key(Key key) {
    game.input.key_down(key);
    run();
    // No frame follows, so a test that needs the game to step with the key up must run one.
    game.input.key_up(key);
}

Vec2 Scene::anchor(Kind button) const {
    // A button of this kind must exist, as the pointer is not checked.
    return first<GuiButton>(button)->anchor();
}

DrawList Scene::picture() const {
    DrawList list;
    game.draw(list);
    return list;
}

std::vector<std::string> Scene::texts() const {
    std::vector<std::string> texts;
    for (const Text& text : picture().texts) texts.push_back(text.characters);
    return texts;
}

bool Scene::says(std::string_view text) const {
    // Compares whole texts: "Save" is not found in "Save game".
    return std::ranges::count(texts(), text) > 0;
}

bool Scene::draws(SpriteId sprite) const {
    const DrawList list = picture();
    const auto shows = [sprite](const Draw& draw) {
        const auto* picture = std::get_if<SpriteDraw>(&draw);
        return picture != nullptr && picture->sprite == sprite;
    };
    return std::ranges::any_of(list.world, shows) || std::ranges::any_of(list.gui, shows);
}

}  // namespace qx
