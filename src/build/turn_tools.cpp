#include "build/menus.h"
#include "build/topics.h"
#include "gui/styles.h"
#include "model/obstacle_record.h"
#include "model/operations.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

/// One of the two arrows at the left: the clockwise one above the other.
struct Turn {
    Kind kind;
    bool clockwise;
    SpriteId arrow;
};

class TurnTool : public PaletteButton {
public:
    TurnTool(const Turn& turn, const MenuPage& page) : PaletteButton(button_style::item, page), turn_(turn) {}

    Vec2 anchor() const override {
        return {global().farleftx1 + 50, turn_.clockwise ? global().farlefty1 + 35 : global().farlefty2 + 90};
    }

protected:
    const Turn& turn_;

private:
    void draw(Canvas& canvas) const override {
        draw_face(canvas);
        canvas.sprite(turn_.arrow, anchor());
    }
};

/// Turns the next piece to be built.
class AngleTool : public TurnTool {
public:
    explicit AngleTool(const Turn& turn) : TurnTool(turn, build_page::everywhere) {}

    bool shown() const override { return TurnTool::shown() && !global().barricadeselected; }

private:
    void press() override {
        global().theangle += turn_.clockwise ? -90 : 90;
        buildanglewrap(game(), 1);
        free_units(game());
    }
};

/// Takes the angle tool's place while a placed piece is being edited. It asks every piece to turn, and each does so
/// when it is chosen.
class PieceTool : public TurnTool {
public:
    explicit PieceTool(const Turn& turn) : TurnTool(turn, {}) {}

    bool shown() const override { return global().barricadeselected; }

private:
    static constexpr Kind turnable[] = {kind::drywallrotate,    kind::doorrotate,      kind::windowrotate,
                                        kind::metalbarricade,   kind::generatorrotate, kind::lamprotate,
                                        kind::floodlightrotate, kind::campfirerotate,  kind::campfiredead};

    void press() override {
        const auto request = turn_.clockwise ? &ObstacleRecord::rotatethisright : &ObstacleRecord::rotatethis;
        global().spawn = 0;
        for (const Kind group : turnable) {
            for (auto& piece : world().all<ObstacleRecord>(group)) piece.*request = true;
        }
        free_units(game());
    }
};

}  // namespace

void add_turn_tools(Catalog& catalog) {
    catalog.add<AngleTool>(Turn{.kind = kind::buildingrotatecreationCC, .clockwise = false, .arrow = spr_left1});
    catalog.add<AngleTool>(Turn{.kind = kind::buildingrotatecreationC, .clockwise = true, .arrow = spr_right1});
    catalog.add<PieceTool>(Turn{.kind = kind::buildingrotatecounterclock, .clockwise = false, .arrow = spr_left});
    catalog.add<PieceTool>(Turn{.kind = kind::buildingrotateclock, .clockwise = true, .arrow = spr_right});
}

}  // namespace qx
