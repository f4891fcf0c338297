/*
 * Plays a whole game at random and checks it frame by frame. `play` brings the game to a room,
 * then makes moves until its frames are used up; the moves step the game through `run`, which
 * times it, checks it and updates the tally. The scene is replaced whenever the program restarts,
 * while the tally, the frame time and the random generator carry on. All choices draw on that one
 * generator, so an added or reordered draw changes what a seed plays.
 */
#include "stress/monkey.h"

#include <ctime>

#include "model/boarding.h"
#include "persistence/camp.h"
#include "stress/soundness.h"

namespace qx {

Monkey::Monkey(System system, std::uint64_t seed) : system_(system), random_(seed) {
    start_program();
}

void Monkey::play(Room room, int frames) {
    // Counts frames, not moves, so the last move may overshoot: a `wait` begun one frame before
    // the end can run 90.
    const int end = tally_.frames + frames;
    // A program begins in this room, so a restart leads there and not the title.
    if (room == rm_scaler) {
        start_program();
    } else {
        enter(room);
    }
    while (tally_.frames < end) {
        act();
        if (scene_->host.has_quit) start_program();
    }
}

void Monkey::start_program() {
    // Copied before the old scene is destroyed, so the new program finds the files of the last
    // one. The first call, from the constructor, has no scene yet.
    const MemoryFiles::Contents saves = scene_ ? scene_->files : MemoryFiles::Contents{};
    scene_ = std::make_unique<Scene>(random_.integer(1, 1'000'000));
    scene_->files = saves;
    scene_->host.system_kind = system_;
    scene_->host.display = random_.pick<Vec2>({{1920, 1080}, {1280, 720}, {2400, 1080}, {2048, 1536}});
    // Drops the path grids that the scene's constructor put into the globals.
    scene_->global = {};
    game().start();
    while (game().room() == rm_scaler) run(1);
}

void Monkey::enter(Room room) {
    game().enter(rm_title);
    run(2);
    Globals& global = scene_->global;
    global.thrive =
        among(room, std::array{rm_camp, rm_chooseroom, rm_characterchoice, rm_thriveroom}) || among(room, mission_maps);
    global.hero = random_.integer(0, 3);
    if (room == rm_camp) {
        resume_camp(game(), 2);
    } else {
        game().go_to(room);
    }
    run(1);
    if (!global.thrive) return;
    // A veteran's means, which random play would never earn.
    global.credits += random_.integer(0, 5000);
    global.zombiepoints += random_.integer(0, 5000);
    for (const BoardingRow& row : boarding_table) global.*row.count += random_.integer(0, 1);
}

void Monkey::run(int frames) {
    while (frames-- > 0) {
        const std::clock_t start = std::clock();
        // Only the step is timed; the check below also draws, which would add to it.
        game().step(time_);
        const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        if (!game().frame_has_loaded()) tally_.slowest_frame = std::max(tally_.slowest_frame, seconds);
        check_soundness(game(), picture_);
        take_note();
    }
}

void Monkey::take_note() {
    tally_.rooms.insert(game().room().name);
    // The exchange empties the log, so no line is counted twice.
    for (const std::string& line : std::exchange(scene_->host.log_lines, {})) {
        tally_.saves += line == "Game Saved!";
        tally_.loads += line == "Game Loaded";
        if (line.starts_with("Skipped") || line.starts_with("Cannot read")) {
            throw std::runtime_error("the game refuses its own save: " + line);
        }
    }
    // Kinds are sampled in every tenth frame, so one that lives for fewer may be missed.
    if (++tally_.frames % 10 != 0) return;
    for (const Kind kind : all_kinds()) {
        if (game().world.census().exactly(kind).size() > 0) tally_.kinds.insert(kind);
    }
}

Vec2 Monkey::anywhere() {
    // A held pointer can leave the window.
    return random_.point(Box{0, 0, game().camera.port.x, game().camera.port.y}.grown(50));
}

Vec2 Monkey::on_the_hud() {
    std::vector<Vec2> spots;
    for (const Draw& draw : picture_.gui) {
        if (const auto* sprite = std::get_if<SpriteDraw>(&draw)) spots.push_back({sprite->x, sprite->y});
    }
    return spots.empty() ? on_an_instance() : random_.pick(spots);
}

Vec2 Monkey::on_an_instance() {
    // One of each kind, or it would find nothing but walls and blood.
    std::vector<Vec2> spots;
    for (const Kind kind : all_kinds()) {
        for (const Instance& instance : game().world.census().exactly(kind).walk()) {
            if (!instance.has_shape() || !game().camera.view().contains(instance.position())) continue;
            spots.push_back(instance.position());
            break;
        }
    }
    // Instances stand in room coordinates, while the pointer needs GUI pixels.
    return spots.empty() ? anywhere() : game().camera.to_gui(random_.pick(spots));
}

Vec2 Monkey::somewhere() {
    // The HUD is listed twice and so has two of the four entries.
    return (
        this->*random_.pick({&Monkey::anywhere, &Monkey::on_the_hud, &Monkey::on_the_hud, &Monkey::on_an_instance}))();
}

}  // namespace qx
