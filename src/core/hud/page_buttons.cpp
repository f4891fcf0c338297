/*
 * Switches between the pages of the HUD and draws the panel behind the open one. The number of the
 * open page is kept in `showgui`: a press arms a timer of one frame, the timer calls
 * toggle_page(), and the buttons and the panel read the result when they next draw. Closing a page
 * also resets the menus and the placing tools, so the next page opens from a known state.
 */
#include "core/hud/edge_button.h"
#include "core/topics.h"
#include "gui/sign.h"
#include "gui/styles.h"
#include "gui/tutorial_mark.h"
#include "model/operations.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"

// The buttons that open and close the HUD's three pages. Each does so in the frame after its press.
namespace qx {
namespace {

// One slot name serves all three buttons, as each arms and answers its own timer.
enum Timer { toggle };

// Shared on purpose: put_tools_down() passes the mark, and the units button draws its marked face
// as long as the mark is due.
constexpr TutorialMark open_the_hud{3};

void close_menus(Globals& global) {
    global.category = global.menucategory = global.showmenucategory = 0;
}

// Asking for the open page closes it; asking for another one replaces it. Going from units to
// build with menucategory 2 sets it back to 0, while going from units to unit_settings leaves the
// menus alone. Opening from closed needs no reset, since closing has already done it.
void toggle_page(Game& game, int page) {
    Globals& global = game.global;
    if (global.showgui == page) {
        global.showgui = hud_page::closed;
        close_menus(global);
        // Closing the page also lets go of barricades, so the selection in the world and the flag
        // below stay in step.
        deselect(game, kind::metalbarricade);
        global.barricadeselected = false;
        global.spawner = false;
        return;
    }
    // The two palettes give the same menu numbers different meanings.
    if (global.showgui != hud_page::closed && page != hud_page::unit_settings) close_menus(global);
    global.showgui = page;
}

// Used by the two buttons that lead to unit pages. The build button has its own version, which
// holds the units instead of freeing them and does not pass the mark.
void put_tools_down(Game& game) {
    game.global.spawn = 0;
    game.global.barricadeselected = false;
    free_units(game);
    open_the_hud.pass(game.global);
}

class UnitsPageButton final : public EdgeButton {
public:
    UnitsPageButton()
        : EdgeButton({.face = face, .hover_delay = 10, .y = 250, .caption = "HUD", .caption_width = 0.7}) {}

    void on_timer(int /*slot*/) override { toggle_page(game(), hud_page::units); }

private:
    static constexpr int marked_frame = 3;
    static constexpr const Sprite& face = spr_bringupGUI;
    // Frames count from 0, so frame 3 needs a sheet of at least four. The build fails here if the
    // picture is ever exchanged for a shorter one.
    static_assert(face.frames > marked_frame);

    bool mode_is_on() const override { return global().showgui == hud_page::units; }

    void press() override {
        put_tools_down(game());
        arm(toggle, 1);
    }

    void draw(Canvas& canvas) const override {
        // The marked face replaces the usual choice between idle and pressed, but only in the
        // tutorial and only while the mark is due. In all other cases the base class draws.
        if (room() != rm_tutorial || !open_the_hud.due(global())) return EdgeButton::draw(canvas);
        draw_face(canvas, marked_frame);
        draw_caption(canvas);
    }
};

class BuildPageButton final : public EdgeButton {
public:
    BuildPageButton()
        : EdgeButton({.face = spr_bringupGUI1,
                      .hover_delay = 10,
                      .y = 250,
                      .on_right = true,
                      .caption = "Build",
                      .caption_width = 0.5}) {}

    void on_timer(int /*slot*/) override { toggle_page(game(), hud_page::build); }

private:
    bool mode_is_on() const override { return global().showgui == hud_page::build; }

    void press() override {
        hold_units(game());
        global().spawn = 0;
        // The spawner and remove modes are switched off too, so a touch meant to place a building
        // cannot trigger them.
        global().spawner = false;
        global().remove = false;
        arm(toggle, 1);
    }
};

class UnitSettingsButton final : public GuiButton {
public:
    UnitSettingsButton() : GuiButton(button_style::item.with_delay(10)) {}

    void on_timer(int /*slot*/) override { toggle_page(game(), hud_page::unit_settings); }

    Vec2 anchor() const override { return {global().x1, global().y2}; }

    // Needs the units page with no menu open and at least one human on the map. Its own page does
    // not meet the first condition, so the button leads there but vanishes once it is open.
    bool shown() const override {
        const Globals& state = global();
        return !state.thrive && state.showgui == hud_page::units && state.menucategory == 0 && state.category == 0 &&
               world().exists(kind::humanPC);
    }

private:
    void press() override {
        put_tools_down(game());
        arm(toggle, 1);
    }

    void draw(Canvas& canvas) const override {
        draw_face(canvas);
        draw_sign(canvas, Sign::human_settings, anchor(), -58, -2);
        canvas.text("Unit Settings ", anchor(), text_style::centred());
    }
};

/// The panel behind the open page. A map creates it before the buttons, which are then drawn over it.
class PageBackground final : public Actor {
public:
    void on_draw_gui(Canvas& canvas) const override {
        const Vec2 corner{0, camera().port.y};
        const Panel open = panel();
        // While the HUD is closed the panel has no look, and nothing is drawn.
        if (!open.look) return;
        canvas.sprite(open.look, corner);
        // Tiles to the right from the panel's end. With a panel 1000 wide, an extension of 200 and
        // a port of 1500, tiles start at 1000, 1200 and 1400, and the last one overhangs the edge.
        // If the panel already fills the port, the loop does not run.
        for (Vec2 at = corner + Vec2{open.look->size.x, 0}; at.x < camera().port.x; at += {extension->size.x, 0}) {
            canvas.sprite(extension, at, {.frame = open.extension_frame});
        }
        if (global().showgui == hud_page::build && !global().thrive) canvas.sprite(spr_scalewell, corner);
    }

private:
    struct Panel {
        SpriteId look{};
        double extension_frame = 0;
    };

    /// Carries a panel on to the edge of a very wide screen.
    static constexpr Sheet<3> extension = spr_mainmenuextension;

    // Pairs each page with the extension frame that matches it, so a new page needs a case here
    // and a frame in that sheet. Any other value yields the empty panel that on_draw_gui() tests
    // for.
    Panel panel() const {
        switch (global().showgui) {
            case hud_page::units: return {spr_mainmenu, 0};
            case hud_page::build: return {spr_mainmenubuilding, 1};
            case hud_page::unit_settings: return {spr_mainmenuunitsettings, 2};
            default: return {};
        }
    }
};

}  // namespace

void add_page_buttons(Catalog& catalog) {
    catalog.add<UnitsPageButton>(kind::bringupGUI);
    catalog.add<BuildPageButton>(kind::bringupGUIBuildings);
    catalog.add<UnitSettingsButton>(kind::unitstats);
    catalog.add<PageBackground>(kind::bottommenu1);
}

}  // namespace qx
