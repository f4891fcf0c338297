/*
 * Fills the title room: `add_title` ties each kind to a class, whose callbacks then do the work.
 * The controller resets the globals, starts the looping sounds and lends its timers to the storm.
 * The moving pictures arm timers of their own on creation and, where the effect is to go on, again
 * at each firing.
 */
#include "frontend/storm.h"
#include "frontend/topics.h"
#include "model/actor.h"
#include "model/fonts.h"
#include "model/sounds.h"
#include "model/sprites.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

/// Clears what the last game left behind, and keeps the storm going.
class TitleController final : public Actor {
public:
    void on_create() override {
        global().reset_for_title();
        for (const SoundId sound : {SoundId(TitleBackground), SoundId(sd_darkwind), SoundId(sd_thunder)}) {
            // The gain is set before the loop begins, so that a sound starts at 1 whatever gain it
            // was left with.
            audio().set_gain(sound, 1);
            audio().loop(sound);
        }
        start_storm(*this);
    }

    void on_timer(int slot) override { feed_storm(*this, slot); }

    void on_key(Key pressed) override {
        if (pressed == Key::escape) host().quit();
    }

    void on_draw_gui(Canvas& canvas) const override {
        canvas.text(global().version, {}, {.font = Titlebuttons, .scale = {0.4, 0.4}, .alpha = 0.5});
    }
};

class Picture : public Actor {
public:
    explicit Picture(SpriteId look) { set_sprite(look); }
};

/// A layer of the skyline. Its mirror images carry it on to the edges of a very wide screen.
class Panorama : public Picture {
public:
    using Picture::Picture;

    void on_draw(Canvas& canvas) const override {
        draw_self(canvas);
        if (camera().size.x <= sprite()->size.x) return;
        // Each flipped copy stands a full sprite width away: for a layer 1000 wide at x 500, at
        // -500 and 1500.
        for (const double side : {-1, 1}) {
            canvas.sprite(sprite(), position() + Vec2{side * sprite()->size.x, 0}, {.scale = {-1, 1}});
        }
    }
};

/// Most of its frames are dark, so a random one now and then is a flash.
class Lightning final : public Picture {
public:
    Lightning() : Picture(Sheet<frames>(spr_title1)) {}

    void on_create() override { arm(flicker, 1); }

    void on_timer(int /*slot*/) override {
        arm(flicker, 10);
        set_image_index(random().integer(0, frames - 1));
    }

private:
    enum Timer { flicker };
    static constexpr int frames = 38;
};

class TowerFire final : public Picture {
public:
    TowerFire() : Picture(spr_title7) {}

    void on_create() override { arm(gust, period); }

    void on_timer(int /*slot*/) override {
        arm(gust, period);
        // The factor applies to the sprite's own speed and not to the current one, so the gusts
        // stay between one and two times it instead of building up.
        set_image_speed(spr_title7.speed * random().real(1, 2));
    }

private:
    enum Timer { gust };
    static constexpr int period = 30;
};

class Airliner final : public Picture {
public:
    Airliner() : Picture(spr_titleplane) {}

    // It flies from the start but is hidden for 720 frames, by which time it has moved 648 pixels
    // along each axis. It then shows for 480 frames, until `vanish` destroys it. The speed is the
    // length of the velocity, about 1.27 pixels a frame.
    void on_create() override {
        constexpr Vec2 velocity{0.9, 0.9};
        visible = false;
        set_scale(0.2);
        set_image_angle(310);
        head_for(position() + velocity);
        set_speed(length(velocity));
        arm(appear, 720);
        arm(vanish, 1200);
    }

    void on_timer(int slot) override {
        if (slot == vanish) return destroy();
        visible = true;
    }

private:
    enum Timer { vanish, appear };
};

/// Dims the title behind the level select.
class DarkScreen final : public Panorama {
public:
    DarkScreen() : Panorama(spr_darkscreen) {}

    void on_draw(Canvas& canvas) const override {
        if (global().hidetitle) Panorama::on_draw(canvas);
    }
};

/// A drag anywhere scrolls the page up and down, as far as the player likes.
class DragScroll final : public Actor {
public:
    void on_create() override { grip_ = pointer().y; }

    void on_gesture(Gesture gesture) override {
        constexpr double share_per_frame = 0.2;
        if (gesture == Gesture::drag_start) grip_ = pointer().y;
        // The grip stays where the drag began, so the step follows the whole distance from it: a
        // pointer 50 pixels further down takes 10 off the camera's y at this event.
        if (gesture == Gesture::dragging) camera().position.y -= share_per_frame * (pointer().y - grip_);
    }

private:
    double grip_ = 0;
};

}  // namespace

void add_title(Catalog& catalog) {
    catalog.add<TitleController>(kind::titlemodule);
    catalog.add<DragScroll>(kind::titlepan);
    catalog.add<Lightning>(kind::title1);
    catalog.add<TowerFire>(kind::title7);
    catalog.add<Airliner>(kind::titleplane);
    catalog.add<DarkScreen>(kind::darkscreen);

    const std::pair<Kind, SpriteId> layers[] = {
        {kind::title3, spr_title3}, {kind::title4, spr_title4}, {kind::title5, spr_title5}, {kind::title6, spr_title6}};
    // The skyline's layers share one class and differ in their sprite, which the catalog hands to
    // the constructor.
    for (const auto& [layer, look] : layers) catalog.add<Panorama>(layer, look);
    catalog.add<Picture>(kind::maintitle, SpriteId(spr_maintitle));
}

}  // namespace qx
