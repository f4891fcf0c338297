// The smallest game on the real shell: a green sprite and a magenta text, and a click on the sprite quits.

#include "model/fonts.h"
#include "model/sounds.h"
#include "model/sprites.h"
#include "platform/sdl/shell.h"
#include "runtime/canvas.h"
#include "runtime/catalog.h"
#include "runtime/room_plan.h"

namespace qx {
namespace {

// Puts a single instance on the screen through the real shell, so the whole path from catalog to
// window is used. Entering the room makes the engine ask plan_of for a plan, which places one
// "target"; the catalog turns that name into the instance below. The shell then runs the engine
// until the release handler asks the host to quit.
class Target final : public Instance {
public:
    Target() { set_look(spr_healthbar); }

    void on_create() override {
        world().engine().audio.play(sd_click);
        world().engine().host.set_cursor(spr_cursor);
    }
    void on_release() override { world().engine().host.quit(); }
    void on_draw(Canvas& canvas) const override {
        canvas.sprite(sprite(), position(), {.scale = scale(), .colour = Colour::rgb(0, 255, 0)});
        canvas.text("Click", {100, 100}, {.font = Maintitle, .colour = Colour::rgb(255, 0, 255)});
    }
};

class Probe final : public Engine {
public:
    using Engine::Engine;

private:
    RoomPlan plan_of(Room /*room*/) const override {
        // The room is ignored, so whichever is entered gets this same plan. The kind's name has to
        // match the row in main.
        return {.size = camera.size, .placements = {{.kind = "target", .position = {1600, 900}, .scale = {20, 20}}}};
    }
    std::optional<Layer> find_layer(std::string_view /*name*/) const override { return std::nullopt; }
};

}  // namespace
}  // namespace qx

int main(int /*argc*/, char** /*argv*/) {
    using namespace qx;
    constexpr KindRow rows[] = {{"target"}};
    const KindTree kinds(rows);
    Catalog catalog(kinds);
    catalog.add<Target>(Kind{});
    sdl::Shell shell({.name = "Probe", .icon = spr_windowicon, .heading_font = Titlebuttons, .text_font = GUImenu});
    Probe probe(catalog, shell, 1);
    // The room is entered before the shell runs, so the target is already there when the loop
    // starts.
    probe.enter({"probe"});
    shell.run(probe);
    return 0;
}
