// The choice of a mission.

#include "gui/room_button.h"
#include "model/soundtrack.h"
#include "model/sprites.h"
#include "persistence/camp.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"
#include "thrive/hint_flash.h"
#include "thrive/topics.h"

namespace qx {
namespace {

struct CardTraits {
    Kind kind;
    std::string_view name;
    double cost;
    Room map;
    Sheet<2> look;
};

// The cost of 0 is only for the caption: FreeCard::choose neither checks nor takes it.
constexpr CardTraits park{kind::thepark, "The Park - Easy", 0, rm_camp16, spr_thePark};
constexpr CardTraits outpost{kind::outpost, "Outpost - Medium", 250, rm_camptown, spr_Outpost};
constexpr CardTraits lab{kind::thelab, "The Lab - Hard", 1000, rm_camplab, spr_thelab};
constexpr CardTraits new_hudson{kind::NewHudson, "New Hudson - Very Hard", 2000, rm_campnewhudson, spr_New_Hudson};

/// Takes its cost, and a moment later leads to its map.
class MissionCard : public RoomButton {
public:
    explicit MissionCard(const CardTraits& traits) : RoomButton(traits.look), traits_(traits) {}

    // Departure is the only timer that a card arms, so the slot needs no check.
    void on_timer(int /*slot*/) override { set_out(); }

    void on_draw(Canvas& canvas) const override {
        constexpr Vec2 to_caption{0, 162};
        constexpr Vec2 caption_scale{0.42, 0.6};
        draw_self(canvas);
        draw_page_label(canvas, traits_.name, position() + to_caption, caption_scale);
        draw_page_label(canvas, "Material needed = " + to_text(traits_.cost), position() - to_caption, caption_scale);
    }

protected:
    // The cost is taken before the save, so the save already holds what is left: with 1000, the
    // Outpost card saves 750. The map follows 10 frames later through on_timer. Without enough
    // material a press does nothing.
    virtual void choose() {
        if (!affordable()) return;
        global().credits -= traits_.cost;
        progresssave(game());
        arm(departure, 10);
    }

    // The exact cost is enough and leaves 0.
    bool affordable() const { return global().credits >= traits_.cost; }

    // Both free and paid cards end here. The side has to be drawn before the map starts, because
    // ThriveController reads it to choose the edge, 1 to 4, from which zombies stream into The
    // Park.
    void set_out() const {
        global().side = random().integer(1, 4);
        stop_title_music(audio());
        stop_map_music(audio());
        click();
        game().go_to(traits_.map);
    }

private:
    enum Timer { departure };

    // While a paid card waits to depart, presses on all cards are ignored, the free one included.
    // Otherwise a second card could be charged, or another map opened, within those 10 frames.
    void release() override {
        if (!any_card_paid()) choose();
    }

    // The Park is left out because its card departs at once and never arms the timer. Only the
    // first instance of each kind is looked at, so a page should hold one card of a kind; a card
    // that is absent counts as not paid.
    bool any_card_paid() const {
        return std::ranges::any_of(std::array{outpost.kind, lab.kind, new_hudson.kind}, [this](Kind paid) {
            const Instance* card = world().first(paid);
            return card != nullptr && card->armed(departure);
        });
    }

    const CardTraits& traits_;
};

/// The first mission, to which the hints lead. It is open even to a player in debt.
class FreeCard final : public MissionCard {
public:
    using MissionCard::MissionCard;

    // The flash goes over the finished card, so the base draws first.
    void on_draw(Canvas& canvas) const override {
        MissionCard::on_draw(canvas);
        draw_hint_flash(canvas, *this, its_hint);
    }

private:
    static constexpr int its_hint = 5;

    // Replaces the whole paid path: no price, no save and no delay.
    void choose() override {
        // The maximum keeps the hints from stepping back: a count of 3 becomes 6, while 9 stays 9.
        global().tutorialthrive = std::max(global().tutorialthrive, its_hint + 1);
        set_out();
    }
};

/// The cheapest of the paid cards also shows what the player has to spend.
class OutpostCard final : public MissionCard {
public:
    using MissionCard::MissionCard;

    void on_draw_gui(Canvas& canvas) const override {
        const Vec2 port = camera().port;
        draw_page_label(canvas, "Material = " + to_text(global().credits), {port.x / 2, port.y - 100}, {1, 1});
    }

private:
    bool lights_up() const override { return affordable(); }
};

}  // namespace

void add_mission_cards(Catalog& catalog) {
    catalog.add<FreeCard>(park);
    catalog.add<OutpostCard>(outpost);
    catalog.add<MissionCard>(lab);
    catalog.add<MissionCard>(new_hudson);
}

}  // namespace qx
