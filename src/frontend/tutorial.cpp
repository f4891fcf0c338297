/*
 * Shows one line of `steps` at a time, picked by `global().tutorial`. Timed steps are counted down
 * here and raise that number themselves; the others wait until a button raises it. Once the number
 * has passed the last step, nothing is drawn or counted. The link to the videos is a separate
 * button of the room.
 */
#include "build_settings.h"
#include "frontend/topics.h"
#include "gui/room_button.h"
#include "model/fonts.h"
#include "model/sprites.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

/// A step that waits for a button is passed by that button's `TutorialMark`.
enum class Ends : std::uint8_t { in_time, by_button };

struct Step {
    Ends ends;
    std::string_view text;
};

/// By `global.tutorial`.
constexpr Step steps[] = {
    {Ends::in_time, ""},
    {Ends::in_time, "Hello and welcome to Quarantix basic tutorial! "},
    {Ends::in_time, "Here you will be learning the basics of spawning."},
    {Ends::by_button, "Click on Hud."},
    {Ends::by_button, "Now that you clicked on hud, lets open up Units."},
    {Ends::by_button, "Click on Civil Humans"},
    {Ends::by_button, "Click on Civilian"},
    {Ends::in_time, "Tap the screen to create a Civilian"},
    {Ends::by_button, "You can also use Paint to place many units"},
    {Ends::in_time, "Swipe your screen to place units down"},
    {Ends::by_button, "Good work, now lets spawn some zombies"},
    {Ends::by_button, "Click on basic zombie"},
    {Ends::in_time, "Now tap the screen and watch them chase the civilians!"},
    {Ends::in_time, "You now know the basics of spawning, start spawning different units"},
};

class Tutorial final : public Actor {
public:
    void on_update() override {
        constexpr int closing_step = std::size(steps) - 1;
        // Noted before the countdown, which may itself move from step 12 to 13, the closing one.
        // In that case the second call takes the new 400 down to 399 at once.
        const bool was_closing = global().tutorial == closing_step;
        count_down();
        // The closing line's time runs from the very frame in which it appears.
        if (!was_closing && global().tutorial == closing_step) count_down();
    }

    void on_draw_gui(Canvas& canvas) const override {
        constexpr Vec2 corner{500, 50};
        // Step 0 has no text, so it is a pause without even the panel.
        if (step() == nullptr || step()->text.empty()) return;
        canvas.sprite(spr_tutorial, corner);
        canvas.text(step()->text, corner, {.font = Titlebuttons, .scale = {0.5, 1}});
    }

private:
    const Step* step() const {
        const int number = global().tutorial;
        return number >= 0 && number < std::ssize(steps) ? &steps[number] : nullptr;
    }

    void count_down() {
        // The decrement stands last, so a step that waits for a button leaves the counter alone.
        // The 400 set on leaving step 2 is still whole when step 7, the next timed one, begins.
        // When the closing step runs out the number becomes 14, `step` gives null and the counting
        // ends.
        if (step() == nullptr || step()->ends != Ends::in_time || --nextpage > 0) return;
        ++global().tutorial;
        nextpage = 400;
    }

    // The first wait, shorter than the 400 frames of later ones.
    int nextpage = 240;
};

class VideoLink final : public RoomButton {
public:
    VideoLink() : RoomButton(spr_tutoriallist) {}

    void on_draw(Canvas& canvas) const override {
        draw_self(canvas);
        canvas.text("Here is a link for tutorial videos to help you!", {world().area().centre().x, position().y - 100},
                    page_text(0.5));
        canvas.text("Press Me", position() - Vec2{135, 50}, {.font = Titlebuttons});
    }

private:
    void press() override { host().open_link(settings::tutorial_link); }
};

}  // namespace

void add_tutorial(Catalog& catalog) {
    catalog.add<Tutorial>(kind::tutorial);
    catalog.add<VideoLink>(kind::tutoriallist);
}

}  // namespace qx
