#pragma once

#include <cstdint>
#include <span>

#include "gui/gui_button.h"

namespace qx {

enum class Modes : std::uint8_t { both, free_play, free_play_or_debug };

/// The states of the bottom menu in which a button shows. What a page leaves out does not matter to it.
struct MenuPage {
    static constexpr int any = -1;

    int showgui = any;
    int showmenucategory = any;
    int menucategory = any;
    int category = any;
    int page = any;
    Modes modes = Modes::both;

    constexpr MenuPage sub_page(int number, int leaf = any) const {
        return {showgui, showmenucategory, menucategory, number, leaf, modes};
    }
    constexpr MenuPage only_in(Modes these) const {
        return {showgui, showmenucategory, menucategory, category, page, these};
    }

    bool open(const Globals& global) const;
};

/// A button on a page of the bottom menu. A press that turns the page does not reach the button that it uncovers, and
/// one that is shown but inert goes on showing the frame that it had last.
class PaletteButton : public GuiButton {
public:
    PaletteButton(const ButtonStyle& style, const MenuPage& page) : GuiButton(style), page_(page) {}

    void on_begin_update() override { reacted_at_frame_start_ = reacts(); }
    void on_update() override;

    bool shown() const override { return page_.open(global()); }

protected:
    /// Whether `part`, its own button or a second one that the kind carries, is to follow the pointer in this frame.
    bool wake(Button& part) const;

    Vec2 item_slot(int column) const { return {Anchors::item_x(column), global().y2}; }
    Vec2 tab_slot(int slot) const { return {Anchors::tab_x(slot), global().taby1}; }

    /// For a button at a fixed point, which on some screens would cover others: the first centre from `wanted` on, by
    /// `step`, at which it touches none of them.
    Vec2 clear_of(std::span<const Box> others, Vec2 wanted, Vec2 step) const;

private:
    MenuPage page_;
    bool reacted_at_frame_start_ = false;
};

}  // namespace qx
