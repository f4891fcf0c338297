#include "support/scene.h"

#include <algorithm>
#include <stdexcept>

#include "app/catalogue.h"
#include "runtime/draw_list.h"
#include "runtime/path_grid.h"
#include "runtime/room_plan.h"

namespace qx {

Scene::Scene(std::uint64_t seed) : Scene(catalogue(), seed) {}

Scene::Scene(const Catalog& catalog, std::uint64_t seed) : host(RENDERED_ASSETS), game(catalog, host, seed) {
    constexpr Vec2 size{3000, 3000};
    game.enter(rm_arena, {.size = size});
    global.people_grid = std::make_shared<PathGrid>(size, 6);
    for (auto* grid : {&global.gridvehicle, &global.gridvehicleai, &global.gridairvehicle}) {
        *grid = std::make_shared<PathGrid>(size, 20);
    }
}

Instance& Scene::create_instance(Kind kind, Vec2 at) {
    Instance* made = game.world.create(kind, at);
    if (made == nullptr) throw std::logic_error("cannot create a " + std::string(kind_tree()[kind].name));
    return *made;
}

void Scene::run(int frames) {
    while (frames-- > 0) game.step(time_);
}

void Scene::set_fps(int rate) {
    time_ = {1.0 / rate, rate};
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
        game.input.move_pointer(from_gui + (to_gui - from_gui) * frame / frames);
        run();
    }
    game.input.release();
    run();
}

void Scene::key(Key key) {
    game.input.key_down(key);
    run();
    game.input.key_up(key);
}

std::vector<std::string> Scene::texts() const {
    DrawList list;
    game.draw(list);
    std::vector<std::string> texts;
    for (const Text& text : list.texts) texts.push_back(text.characters);
    return texts;
}

bool Scene::draws(SpriteId sprite) const {
    DrawList list;
    game.draw(list);
    const auto shows = [sprite](const Draw& draw) {
        const auto* picture = std::get_if<SpriteDraw>(&draw);
        return picture != nullptr && picture->sprite == sprite;
    };
    return std::ranges::any_of(list.world, shows) || std::ranges::any_of(list.gui, shows);
}

}  // namespace qx
