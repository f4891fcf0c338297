#include "stress/save_trials.h"

#include "model/operations.h"
#include "persistence/camp.h"
#include "persistence/progress.h"
#include "persistence/progress_file.h"
#include "persistence/scene_files.h"
#include "persistence/screen_mode.h"
#include "persistence/slots.h"
#include "runtime/rooms/room_plan.h"
#include "stress/soundness.h"
#include "support/scene.h"

namespace qx {
namespace {

/// The room with its controllers and HUD. Its buildings would only make every trial slow, as would reading it anew.
RoomPlan bare_plan(Room room) {
    RoomPlan plan = Scene().game.plan_of(room);
    std::erase_if(plan.placements, [](const Placement& placement) {
        return kind_tree().counts_as(kind_tree().find(placement.kind), kind::allblocks);
    });
    plan.ground = nullptr;
    return plan;
}

void enter_camp(Scene& scene) {
    static const RoomPlan plan = bare_plan(rm_camp);
    scene.global.thrive = true;
    scene.game.enter(rm_camp, plan);
}

void enter_arena(Scene& scene) {
    static const RoomPlan plan = bare_plan(rm_arena);
    scene.game.enter(rm_arena, plan);
}

int count_loaded(const World& world) {
    int loaded = 0;
    for (const Kind kind : all_kinds()) {
        for (const Instance& instance : world.census().exactly(kind).walk())
            loaded += instance.origin() == Origin::load;
    }
    return loaded;
}

/// Long enough for the timers of creation, with a look at some of the frames.
void play_on(Scene& scene, int frames) {
    constexpr int stride = 20;
    for (int frame = 0; frame < frames; frame += stride) {
        run_checked(scene.game, 1);
        scene.run(stride - 1);
    }
}

}  // namespace

int try_instance_list(std::string_view bytes) {
    // An unreadable file is the same to the game whatever it holds.
    if (!decode_instance_list(bytes, save_set::units.form)) return 0;
    Scene scene;
    const Globals& global = scene.global;
    auto& files = scene.files;
    for (const auto& name :
         {global.filename1, global.filename2, global.filename3, global.filename4, global.filename5}) {
        files[name] = bytes;
    }
    for (const std::string set : {"units", "vehicles", "buildings"}) files["savedgame1" + set + ".sav"] = bytes;

    rebuild_screen_mode(scene.game);
    const bool is_camp = bytes.find(rm_camp.name) != std::string_view::npos;
    if (is_camp) {
        enter_camp(scene);
        rebuild_camp(scene.game);
    } else {
        open_slot(scene.game, 1);
        enter_arena(scene);
        rebuild_slot(scene.game, 1);
    }
    const int loaded = count_loaded(scene.game.world);
    play_on(scene, 60);
    if (is_camp) {
        thrivesnapshot(scene.game);
    } else {
        slotsave(scene.game, 1);
    }
    return loaded;
}

double try_progress(std::string_view bytes) {
    if (!decode_progress(bytes)) return 0;
    Scene scene;
    scene.files["S5.json"] = bytes;
    load_force(scene.game);
    enter_camp(scene);
    const double material = scene.global.credits;
    // Waiting for the Chinook to unload is slow, so only some trials do.
    play_on(scene, std::hash<std::string_view>{}(bytes) % 8 == 0 ? 120 : 20);
    progresssave(scene.game);
    return material;
}

}  // namespace qx
