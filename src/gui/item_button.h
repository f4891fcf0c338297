#pragma once

#include <cstdint>

#include "gui/label.h"
#include "gui/palette_button.h"
#include "gui/styles.h"
#include "gui/tutorial_mark.h"

namespace qx {

/// The picture on an item.
struct Icon {
    SpriteId sprite{};
    SpriteStyle style{};
    Vec2 offset{};   ///< from the button's centre
    SpriteId top{};  ///< a turret, drawn over it

    constexpr Icon shifted(double across) const { return {sprite, style, {across, 0}, top}; }
    constexpr Icon under(SpriteId turret) const { return {sprite, style, offset, turret}; }
};

consteval Icon icon(const Sprite& sprite, Vec2 scale, int frame = 0) {
    if (frame >= sprite.frames) throw "the sprite lacks the icon's frame";
    return {.sprite = sprite, .style = {.frame = static_cast<double>(frame), .scale = scale}};
}

consteval Icon icon(const Sprite& sprite, double scale, int frame = 0) {
    return icon(sprite, {scale, scale}, frame);
}

/// The two usual places of an item's name, below its icon.
constexpr Label left_label(std::string_view text, double across = 1, double down = 1) {
    return {text, {-40, 40}, text_style::plain(across, down)};
}

constexpr Label centred_label(std::string_view text, double across = 1) {
    return {text, {0, 40}, text_style::centred(across)};
}

/// A locked item works only while the advert unlock runs, and until then lets taps through to the map.
enum class Lock : std::uint8_t { none, padlock, unmarked };

/// A button of the item row, which arms a spawn code.
struct Item {
    Kind kind;
    MenuPage page;
    int column = 0;
    int code = 0;
    Lock lock = Lock::padlock;
    bool drags = false;  ///< its piece is dragged off it, so the drag must not pan the camera
    Icon icon{};
    Label label{};
    TutorialMark tutorial{};
    bool ends_tutorial_step = false;
    Tooltip tooltip{};
};

class ItemButton : public PaletteButton {
public:
    explicit ItemButton(const Item& item) : PaletteButton(button_style::item, item.page), item_(item) {}

    Vec2 anchor() const override { return item_slot(item_.column); }
    bool reacts() const override { return shown() && !locked(); }

protected:
    void press() override { choose(item_); }
    void draw(Canvas& canvas) const override { draw_item(canvas, item_, button, anchor()); }

    /// The heart of a press, which finds nothing armed and nothing selected.
    virtual void act(const Item& item);
    /// The icon as it shows now.
    virtual Icon picture(const Item& item) const { return item.icon; }

    bool locked() const { return item_.lock != Lock::none && !global().allow; }
    void choose(const Item& item);
    void draw_item(Canvas& canvas, const Item& item, Button part, Vec2 centre) const;

    const Item& item_;
};

}  // namespace qx
