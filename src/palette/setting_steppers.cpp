/*
 * Provides pairs of buttons that raise and lower numeric rules of the world, such as zombie speed
 * or infection chance. Each rule is a table row, and add_stepper() registers two buttons for it
 * that differ only in the template argument `Sign`. A press arrives through `SettingButton`, which
 * calls change(); that writes straight into the globals, where draw() and reacts() read the number
 * again. No button keeps a copy, so both halves of a pair always agree.
 */
#include <algorithm>
#include <string>

#include "gui/label.h"
#include "gui/styles.h"
#include "palette/menus.h"
#include "palette/setting_button.h"
#include "palette/topics.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

using namespace palette_page;

/// A number of the world, with a button that raises it above one that lowers it.
template <class Number>
struct Stepper {
    Kind up;
    Kind down;
    MenuPage page = zombie_settings;
    int column = 0;
    // A pointer to member lets a constexpr row name its field before any world exists; value()
    // joins it to the current globals on each use.
    Number MapGlobals::*value;
    double step = 0;
    // Used only by the clamp in change(). Whether the lower button reacts is up to `can_lower`.
    double least = 0;
    // By default there is no upper limit; only the infection chance sets one.
    double most = infinity;
    bool (*can_lower)(const Globals&);  ///< otherwise the lower button is inert
    std::string_view up_label = "Increase";
    std::string_view down_label = "Decrease";
    std::string_view caption;
    double caption_y = 10;
};

constexpr ButtonStyle half_item{.size = {162, 81}, .face = spr_menubuttonselecttophalf, .hover_delay = 2};

/// `Sign` is 1 for the upper half of a stepper and -1 for the lower.
template <class Number, int Sign>
class StepButton : public SettingButton {
public:
    explicit StepButton(const Stepper<Number>& row) : SettingButton(half_item, row.page), row_(row) {}

    // Y grows downwards, so `Sign` 1 puts the button 45 above the slot's centre and -1 puts it 45
    // below.
    Vec2 anchor() const override { return item_slot(row_.column) - Vec2{0, 45} * Sign; }
    bool reacts() const override {
        return shown() && (Sign > 0 ? below(value(), row_.most) : row_.can_lower(global()));
    }

private:
    Number& value() const { return global().*row_.value; }

    // The sum is a double even for an int field, because `step` is one, hence the cast back. The
    // clamp comes after snapped() so that the limits have the last word: health 1 lowered by 0.5
    // gives 0.5 and ends at 1, and a chance of 75 raised by 25 gives 100, where the upper button
    // goes inert.
    void change() override {
        value() = static_cast<Number>(std::clamp(snapped(value() + Sign * row_.step), row_.least, row_.most));
    }

    void draw(Canvas& canvas) const override {
        draw_face(canvas);
        // The reading belongs to the upper half alone; the lower one shows just its label.
        if (Sign < 0) return draw_label(canvas, anchor(), {row_.down_label, {}, text_style::centred()});

        const std::string reading = std::string(row_.caption) + to_text(value());
        draw_label(canvas, anchor(), {row_.up_label, {0, -15}, text_style::centred()});
        draw_label(canvas, anchor(), {reading, {0, row_.caption_y}, text_style::centred(0.7)});
    }

    // Refers to the row and does not copy it, so rows need static storage, as the tables below
    // have.
    const Stepper<Number>& row_;
};

// The other two zombie checks build on this one, so at speed 0 none of the zombie numbers can be
// lowered.
bool zombies_move(const Globals& global) {
    return above(global.zombiespeed, 0);
}

// Serves two rows: at an `aggrorange` of 0, neither that range nor the health can be lowered.
bool zombies_hunt(const Globals& global) {
    return zombies_move(global) && above(global.aggrorange, 0);
}

bool zombies_infect_the_air(const Globals& global) {
    return zombies_move(global) && above(global.infectrange, 0);
}

bool humans_catch_it(const Globals& global) {
    return global.theinfectchance > 0;
}

// clang-format off
constexpr Stepper<double> zombie_steppers[] = {
    {.up = kind::globalzombieaggrorangeup, .down = kind::globalzombieaggrorangedown, .column = 1,
     .value = &MapGlobals::aggrorange, .step = 50, .can_lower = zombies_hunt, .caption = "AggroRange="},
    {.up = kind::globalzombiehealthup, .down = kind::globalzombiehealthdown, .column = 2,
     .value = &MapGlobals::zombiehealth, .step = 0.5, .least = 1, .can_lower = zombies_hunt, .caption = "Health="},
    {.up = kind::globalzombieinfectionrangeup, .down = kind::globalzombieinfectionrangedown, .column = 3,
     .value = &MapGlobals::infectrange, .step = 50, .can_lower = zombies_infect_the_air, .caption = "InfectRange="},
    {.up = kind::globalzombiespeedup, .down = kind::globalzombiespeeddown, .column = 4,
     .value = &MapGlobals::zombiespeed, .step = 0.1, .can_lower = zombies_move,
     .up_label = "Speed Up", .down_label = "Slow Down", .caption = "Speed="},
};

// Stands apart from the array above because its number is an int, which makes it a different
// `Stepper` type.
constexpr Stepper<int> infection_chance{
    .up = kind::Infectionchanceup, .down = kind::infectionchancedown, .page = human_settings, .column = 1,
    .value = &MapGlobals::theinfectchance, .step = 25, .most = 100, .can_lower = humans_catch_it,
    .up_label = "Raise", .down_label = "Lower", .caption = "Infect Chance =", .caption_y = 15};
// clang-format on

template <class Number>
void add_stepper(Catalog& catalog, const Stepper<Number>& row) {
    catalog.add<StepButton<Number, 1>>(row.up, row);
    catalog.add<StepButton<Number, -1>>(row.down, row);
}

}  // namespace

void add_setting_steppers(Catalog& catalog) {
    for (const auto& row : zombie_steppers) add_stepper(catalog, row);
    add_stepper(catalog, infection_chance);
}

}  // namespace qx
