/*
 * Draws a card for each hero and, on release of an unlocked one, stores the hero's code and moves
 * on to rm_thriveroom. Whether a card is unlocked is worked out afresh from the global kill total
 * on each draw and release, so no card keeps a state of its own. One card adds the total to the
 * page.
 */
#include "frontend/topics.h"
#include "gui/room_button.h"
#include "model/sprites.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

struct HeroCardTraits {
    Kind kind;
    std::string_view name;
    Sheet<2> look;
    std::optional<int> hero{};  ///< the code that it sets; a card without one stays locked
    std::optional<int> maxkills{};
    bool asks_when_reached = false;  ///< it still shows `maxkills` at exactly that total
};

class HeroCard : public RoomButton {
public:
    explicit HeroCard(const HeroCardTraits& traits) : RoomButton(traits.look), traits_(traits) {}

    void on_draw(Canvas& canvas) const override {
        canvas.sprite(sprite(), position(),
                      {.frame = image_index(), .colour = unlocked() ? colour::white : colour::black});
        canvas.text(traits_.name, position() + Vec2{0, 270}, page_text(0.5));
        // At 65000 kills a card with that goal and asks_when_reached still shows it, and at 65001
        // it does not. An empty maxkills fails both tests, so the text below never reads a missing
        // value.
        if (short_of_kills() || (traits_.asks_when_reached && global().zombiepoints == traits_.maxkills)) {
            canvas.text("Kills=" + std::to_string(*traits_.maxkills), position() + Vec2{0, 310}, page_text(0.3));
        }
    }

private:
    bool short_of_kills() const { return traits_.maxkills && global().zombiepoints < *traits_.maxkills; }
    // Tests that a code is present, not its value, so hero 0 counts as unlocked.
    bool unlocked() const { return traits_.hero && !short_of_kills(); }

    void release() override {
        // Comes before the lock test, so a locked card clicks too.
        click();
        if (!unlocked()) return;
        global().hero = *traits_.hero;
        game().go_to(rm_thriveroom);
    }

    const HeroCardTraits& traits_;
};

/// The first card also heads the page with the player's total.
class LeadCard final : public HeroCard {
public:
    using HeroCard::HeroCard;

    void on_draw(Canvas& canvas) const override {
        HeroCard::on_draw(canvas);
        // The card itself is drawn in any room, the total only here.
        if (room() != rm_characterchoice) return;
        canvas.text("Total Kills:" + std::to_string(global().zombiepoints), {world().area().centre().x, 100},
                    page_text(0.5));
    }
};

constexpr HeroCardTraits jack{.kind = kind::characterjack, .name = "Jack ", .look = spr_jackbutton, .hero = 0};

constexpr HeroCardTraits others[] = {
    {.kind = kind::characterfrank, .name = "Frank ", .look = spr_frankbutton, .hero = 1, .maxkills = 35000},
    {.kind = kind::characterZoey,
     .name = "Zoey ",
     .look = spr_zoeybutton,
     .maxkills = 65000,
     .asks_when_reached = true},
    {.kind = kind::characterMarco, .name = "Marco", .look = spr_marcobutton, .maxkills = 120000},
};

}  // namespace

void add_character_choice(Catalog& catalog) {
    catalog.add<LeadCard>(jack);
    for (const HeroCardTraits& card : others) catalog.add<HeroCard>(card);
}

}  // namespace qx
