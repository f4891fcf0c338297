// The buttons of the title's two pages, and those that lead back to it.

#include "build_settings.h"
#include "frontend/departure.h"
#include "frontend/topics.h"
#include "gui/room_button.h"
#include "model/soundtrack.h"
#include "model/sprites.h"
#include "persistence/camp.h"
#include "runtime/files.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

enum class Page : std::uint8_t { main, level_select, any };
enum class Trigger : std::uint8_t { release, press };

struct Caption {
    std::string_view text{};
    Vec2 scale{1, 1};
    double below = 0;  ///< the button's centre
};

/// A button clicks, and then does each thing that its row names.
struct MenuTraits {
    Kind kind;
    Sheet<2> look;
    Caption caption{};
    double scale = 1;
    Page page = Page::main;
    // Left empty, the button appears on every system.
    std::optional<System> only_on{};
    Trigger trigger = Trigger::release;
    std::optional<Room> leads_to{};
    std::string_view link{};
    void (*action)(Game& game) = nullptr;
};

class MenuButton : public RoomButton {
public:
    explicit MenuButton(const MenuTraits& traits) : RoomButton(traits.look), traits_(traits) {}

    void on_create() override {
        RoomButton::on_create();
        set_scale(traits_.scale);
    }

    void on_draw(Canvas& canvas) const override {
        draw_self(canvas);
        // Bound by position, so these names must follow the order of Caption's fields.
        const auto& [text, text_scale, below] = traits_.caption;
        if (!text.empty()) draw_page_label(canvas, text, position() + Vec2{0, below}, text_scale);
    }

protected:
    // The steps are independent and run in this order, so an action runs after the room change has
    // been asked for, and a row with none of them merely clicks.
    virtual void act() {
        click();
        if (traits_.leads_to) game().go_to(*traits_.leads_to);
        if (!traits_.link.empty()) host().open_link(traits_.link);
        if (traits_.action) traits_.action(game());
    }

private:
    bool shown() const override {
        if (traits_.only_on && traits_.only_on != host().system()) return false;
        // Compares two truths: with hidetitle false the main page matches, since its own test is
        // false as well; with it true only the level select does. Page::any skips the comparison.
        return traits_.page == Page::any || (traits_.page == Page::level_select) == global().hidetitle;
    }

    void press() override {
        // A row names one trigger, and the handler for the other does nothing, so a click acts
        // once.
        if (traits_.trigger == Trigger::press) act();
    }

    void release() override {
        if (traits_.trigger == Trigger::release) act();
    }

    const MenuTraits& traits_;
};

/// The level select opens a moment after the press, so that the same press cannot choose a map.
class FreePlayButton final : public MenuButton {
public:
    using MenuButton::MenuButton;

    void on_timer(int /*slot*/) override { global().hidetitle = true; }

private:
    enum Timer { open_level_select };

    // Its row names no room, link or action, so the base only clicks, and the page changes when
    // the timer sets hidetitle ten ticks later.
    void act() override {
        MenuButton::act();
        arm(open_level_select, 10);
    }
};

/// Keeps its place on the screen while the page scrolls.
class PinnedButton final : public MenuButton {
public:
    using MenuButton::MenuButton;

    void on_create() override {
        MenuButton::on_create();
        // The offset is fixed at creation: a button at 500 with the camera at 100 keeps 400, and
        // so moves to 650 when the camera reaches 250.
        below_top_ = position().y - camera().position.y;
    }

    void on_update() override {
        // Moved first, so that the base update already works with the new place.
        move_to({position().x, camera().position.y + below_top_});
        MenuButton::on_update();
    }

private:
    double below_top_ = 0;
};

void play_roduza(Game& game) {
    enter_roduza(game, camp_is_saved(game));
}

void go_back_to_camp(Game& game) {
    constexpr std::string_view oldest_progress_file = "S1.json";
    // Unlike play_roduza, this also resumes when only the boarding copy exists.
    const bool resume = camp_is_saved(game) || boarding_copy_is_saved(game);
    // Removed before enter_roduza, so that the file is gone when the camp is resumed; with nothing
    // to resume it is left alone.
    if (resume) game.host.files().remove(oldest_progress_file);
    enter_roduza(game, resume);
}

void close_level_select(Game& game) {
    game.global.hidetitle = false;
}

void start_map(Game& game) {
    // hidetitle is global and outlives the room, so it is cleared here lest the title next open on
    // the level select.
    close_level_select(game);
    stop_title_music(game.audio);
}

// Builds a main-page button that acts on release; leaving out only_on shows it on every system.
constexpr MenuTraits page_link(Kind kind, std::string_view text, Room room, std::optional<System> only_on = {}) {
    return {.kind = kind,
            .look = spr_titlesettingsbutton,
            .caption = {text, {0.7, 0.7}},
            .only_on = only_on,
            .leads_to = room};
}

// A card acts on press, which is why FreePlayButton delays the page that holds these.
constexpr MenuTraits map_card(Kind kind, std::string_view name, Room map, Sheet<2> look) {
    return {.kind = kind,
            .look = look,
            .caption = {name, {0.4, 0.6}, 158},
            .page = Page::level_select,
            .trigger = Trigger::press,
            .leads_to = map,
            .action = start_map};
}

// Page::any keeps the button visible whatever hidetitle holds; the trigger is left to the caller.
constexpr MenuTraits back_to_title(Kind kind, Trigger trigger) {
    return {.kind = kind, .look = spr_titlebackbutton, .page = Page::any, .trigger = trigger, .leads_to = rm_title};
}

constexpr MenuTraits free_play{
    .kind = kind::titleplaybutton, .look = spr_titleplaybutton, .caption = {"Free Play"}, .trigger = Trigger::press};

constexpr MenuTraits buttons[] = {
    {.kind = kind::titleplaythrivebutton, .look = spr_titleplaybutton, .caption = {"Roduza"}, .action = play_roduza},
    {.kind = kind::titleplaythrivebackbutton,
     .look = spr_thrivebackbutton,
     .caption = {"Back to Camp", {0.7, 0.7}},
     .action = go_back_to_camp},
    page_link(kind::titleLoadButton, "Load Files", rm_load),
    page_link(kind::titleTutorialbutton, "Tutorial", rm_tutorial),
    page_link(kind::titleSettingsbutton, "Settings", rm_settings, System::windows),
    {.kind = kind::titlediscord,
     .look = spr_titlediscord,
     .caption = {"Report Bugs", {0.45, 0.45}, -74},
     .scale = 0.45,
     .link = settings::community_link},
    {.kind = kind::newsbutton,
     .look = spr_titlepatch,
     .caption = {"PC Version", {0.45, 0.45}, -74},
     .only_on = System::android,
     .trigger = Trigger::press,
     .link = settings::store_link},

    map_card(kind::new_hudson_button, "New Hudson Town", rm_devroom, spr_New_Hudson),
    map_card(kind::crossroads, "Crossroads", rm_crossroads, spr_Open_Road),
    map_card(kind::Lab_Facility, "Lab Facility", rm_lab, spr_Lab_Facility),
    map_card(kind::neighborhood, "Neighborhood", rm_neighborhood, spr_neighborhood),
    map_card(kind::wasteland, "Wasteland", rm_waste, spr_wasteland),
    map_card(kind::thebridge, "The Bridge", rm_thebridge, spr_thebridge),
    map_card(kind::plains, "Plains", rm_plains, spr_plains),
    {.kind = kind::titlebackbuttonlevelsel,
     .look = spr_titlebackbutton,
     .page = Page::level_select,
     .action = close_level_select},

    back_to_title(kind::titlebackbutton, Trigger::release),
};

}  // namespace

void add_menus(Catalog& catalog) {
    for (const MenuTraits& button : buttons) catalog.add<MenuButton>(button);
    // These two need classes of their own: as plain MenuButton, Free Play would only click and the
    // pinned button would not follow the camera.
    catalog.add<FreePlayButton>(free_play);
    catalog.add<PinnedButton>(back_to_title(kind::titlebackbuttonpatch, Trigger::press));
}

}  // namespace qx
