/*
 * Gives free play buttons that change the offsets `xscale` and `yscale` in the map's globals. Each
 * button reads its axis, direction and label from its row and holds no value of its own, so the
 * buttons of one axis work on the same number. A press only frees the units; the release changes
 * the offset. One of the buttons also runs a second one, which sets both offsets back to zero.
 */
#include <algorithm>

#include "build/menus.h"
#include "build/topics.h"
#include "gui/label.h"
#include "gui/styles.h"
#include "model/operations.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

/// A button that stretches or shrinks pieces along one axis.
struct Stretch {
    Kind kind;
    double MapGlobals::*offset;
    bool grows;  ///< such a button stands above the other, and shows the offset
    std::string_view label;
};

/// It acts at the release, so a finger can slide off it again.
class ScaleTool : public PaletteButton {
public:
    explicit ScaleTool(const Stretch& row)
        : PaletteButton(button_style::tool, build_page::everywhere.only_in(Modes::free_play)), row_(row) {}

    Vec2 anchor() const override {
        // The axis picks the column and the direction the height, so the four rows fill a block of
        // two by two.
        return {row_.offset == &MapGlobals::xscale ? global().farrightx1 : global().farrightx2,
                row_.grows ? global().farlefty1 : global().farlefty2};
    }

protected:
    void press() override { free_units(game()); }

    void draw(Canvas& canvas) const override {
        draw_face(canvas);
        draw_label(canvas, anchor(), {row_.label, {}, text_style::centred()});
        draw_label(canvas, anchor(), {"Scale", {0, 15}, text_style::centred()});
        if (row_.grows) draw_label(canvas, anchor(), {to_text(offset()), {0, -10}, text_style::centred(0.8, 0.8)});
    }

private:
    static constexpr double step = 0.2, least = -0.6, most = 10;

    // A reference into the globals, so `release` changes the offset in place.
    double& offset() const { return global().*row_.offset; }
    // The limits come last: at -0.6 another shrink asks for about -0.8 and still ends at -0.6.
    void release() override { offset() = std::clamp(snapped(offset() + (row_.grows ? step : -step)), least, most); }

    const Stretch& row_;
};

/// Carries the reset button as well.
class ScaleToolWithReset : public ScaleTool {
public:
    using ScaleTool::ScaleTool;

    void on_update() override {
        ScaleTool::on_update();
        if (!wake(reset_)) return;
        const Button::Event event = reset_.update(game(), reset_anchor());
        // Pressing reset frees the units too, as pressing the tool itself does.
        if (event == Button::Event::press) press();
        if (event == Button::Event::release) global().xscale = global().yscale = 0;
    }

private:
    // In the column of the X buttons, though the tool that carries it is a Y button.
    Vec2 reset_anchor() const { return {global().farrightx1, global().farlefty3}; }

    void draw(Canvas& canvas) const override {
        ScaleTool::draw(canvas);
        reset_.draw(canvas, reset_anchor());
        draw_label(canvas, reset_anchor(), {"Reset Scale", {}, text_style::centred()});
    }

    Button reset_{button_style::tool};
};

}  // namespace

void add_scale_tools(Catalog& catalog) {
    catalog.add<ScaleTool>(Stretch{kind::buildingxscaleup, &MapGlobals::xscale, true, "Increase X"});
    catalog.add<ScaleTool>(Stretch{kind::buildingxscaledown, &MapGlobals::xscale, false, "Decrease X"});
    catalog.add<ScaleToolWithReset>(Stretch{kind::buildingyscaleupandreset, &MapGlobals::yscale, true, "Increase Y"});
    catalog.add<ScaleTool>(Stretch{kind::buildingyscaledown, &MapGlobals::yscale, false, "Decrease Y"});
}

}  // namespace qx
