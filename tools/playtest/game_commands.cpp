/*
 * Steps and times the game, moves it between rooms and edits its world as script lines ask.
 * Handlers take what arguments they need off the words from left to right, act on the session and
 * may leave an answer. A refusal throws, so nothing after a failed check runs. The interpreter
 * searches this table before the queries.
 */
#include <chrono>
#include <numeric>

#include "playtest/commands.h"
#include "playtest/targets.h"

namespace qx::playtest {
namespace {

void run(Session& session, Words& words, Json&) {
    session.run(words.whole(0));
}

void time(Session& session, Words& words, Json& answer) {
    using Clock = std::chrono::steady_clock;
    // At least one frame, since the mean divides by the count and back() needs an element.
    std::vector<double> times(words.whole(1));
    for (double& milliseconds : times) {
        const Clock::time_point start = Clock::now();
        session.run(1);
        session.picture();
        milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    // The figures below index into the sorted times: of 100 frames, p99 is at (9900 - 1) / 100 =
    // 98, the 99th smallest; of 1 frame, at 98 / 100 = 0.
    std::ranges::sort(times);
    answer = {{"mean", std::reduce(times.begin(), times.end()) / static_cast<double>(times.size())},
              {"p99", times[(times.size() * 99 - 1) / 100]},
              {"max", times.back()}};
}

void fps(Session& session, Words& words, Json&) {
    session.set_frame_rate(words.whole(1));
}

void room(Session& session, Words& words, Json& answer) {
    // As a plain command this hides the query of the same name, so it has to report the room as
    // well.
    if (words.empty()) {
        answer = session.game().room().name;
        return;
    }
    const std::string name = words.word();
    const std::optional<Room> found = room_named(name);
    if (!found) refuse("no such room: " + name);
    session.enter(*found);
}

void arena(Session& session, Words&, Json&) {
    session.enter(rm_arena);
}

void restart(Session& session, Words&, Json&) {
    session.restart();
}

void look(Session& session, Words& words, Json&) {
    Game& game = session.game();
    const Vec2 centre = words.point();
    const double zoom = words.empty() ? game.global.zoom_level : words.number();
    if (zoom <= 0) refuse("the zoom must be above 0");
    game.global.zoom_level = zoom;
    // Scales the room's own camera, not the present size, so repeated looks do not multiply: a
    // width of 400 at zoom 2 gives 800 however often it is asked for.
    game.camera.size = game.room_camera.size * zoom;
    game.camera.centre_on(centre);
}

void create(Session& session, Words& words, Json& answer) {
    const std::string name = words.word();
    const Instance* instance = session.game().world.create(kind_named(name), words.point());
    if (!instance) refuse("cannot create " + name);
    answer = instance->id();
}

void destroy(Session& session, Words& words, Json&) {
    for (Instance* instance : instances_named(session.game(), words.word())) instance->destroy();
}

void set(Session& session, Words& words, Json& answer) {
    const std::string path = words.word();
    answer = words.value();
    write_value(session.game(), path, answer);
}

void shot(Session& session, Words& words, Json& answer) {
    answer = {{"texture_switches", session.shoot(words.text())}};
}

constexpr Command commands[] = {
    {"run", run},   {"time", time},     {"fps", fps},         {"room", room}, {"arena", arena}, {"restart", restart},
    {"look", look}, {"create", create}, {"destroy", destroy}, {"set", set},   {"shot", shot},
};

}  // namespace

std::span<const Command> game_commands() {
    return commands;
}

}  // namespace qx::playtest
