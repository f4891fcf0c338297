#pragma once

#include <deque>
#include <string>

#include "platform/stand_in_ads.h"
#include "runtime/drawing/draw_list.h"
#include "runtime/input/keys.h"

namespace qx {

class Canvas;

/// What the platform shows over the game: message dialogs, one at a time, and the advert's panel. The game runs on
/// behind them, and gets every press and key that they do not take. Positions are in GUI pixels.
class Overlays {
public:
    Overlays(const StandInAds& ads, FontId heading_font, FontId text_font)
        : ads_(ads), heading_font_(heading_font), text_font_(text_font) {}

    /// One that is already waiting is not shown twice.
    void show_message(std::string_view message);

    void hover(Vec2 at) { pointer_ = at; }
    bool take_press(Vec2 at);
    bool take_key(Key key);

    const DrawList& draw(const Camera& camera);

private:
    struct Layout {
        std::string text;
        Box panel;
        Box button;
    };

    Layout lay_out() const;
    void draw_dialog(Canvas& canvas) const;
    void draw_ok_button(Canvas& canvas, const Box& button) const;
    /// Covers the game while the video shows.
    void draw_advert(Canvas& canvas) const;

    const StandInAds& ads_;
    FontId heading_font_;
    FontId text_font_;
    std::deque<std::string> messages_;
    Vec2 pointer_{};
    DrawList list_;
};

}  // namespace qx
