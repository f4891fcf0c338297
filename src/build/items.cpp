/*
 * Defines the item buttons of the build palette and registers one for each piece that can be
 * placed. Tables pair an item with its price, and the registration at the end matches each entry
 * with the class that serves it. Priced items check and take credits in Roduza, and their
 * subclasses change the icon, the creation or the condition for a press. Tiles have no price and
 * follow a line of classes of their own.
 */
#include <string>

#include "build/menus.h"
#include "build/topics.h"
#include "gui/advert_offer.h"
#include "gui/item_button.h"
#include "model/sounds.h"
#include "model/spawn_codes.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

using namespace build_page;

/// An item whose icon turns with the build angle, and which in Roduza takes its price at the press.
class PricedItem : public ItemButton {
public:
    PricedItem(const Item& item, int price) : ItemButton(item), price_(price) {}

    // Outside Roduza the price does not matter. In it, a price of 100 needs at least 100 credits.
    // The act below subtracts without testing again, so this condition is what keeps the credits
    // from falling below zero.
    bool reacts() const override { return ItemButton::reacts() && (!global().thrive || global().credits >= price_); }

protected:
    Icon picture(const Item& item) const override {
        // The item is const, so the angle is set on a copy that is made anew for each picture.
        Icon turned = item.icon;
        turned.style.angle = global().theangle;
        return turned;
    }

private:
    void act(const Item& item) override {
        if (global().thrive) global().credits -= price_;
        ItemButton::act(item);
    }

    void draw(Canvas& canvas) const override {
        ItemButton::draw(canvas);
        if (!global().thrive) return;
        // Drawn after the base button, so the price lies on top of it.
        draw_label(canvas, anchor(), {"$" + std::to_string(price_), {0, -80}, text_style::centred(2, 2)});
    }

    int price_;
};

class CampfireItem : public PricedItem {
public:
    using PricedItem::PricedItem;

    void on_create() override {
        // The button's own sprite serves as the clock of the animation: its running frame is
        // copied into the icon by picture.
        set_sprite(item_.icon.sprite);
        set_image_speed(0.5);
    }

private:
    Icon picture(const Item& item) const override {
        // Starts from the priced item's picture, so the fire keeps the build angle as well.
        Icon burning = PricedItem::picture(item);
        burning.style.frame = image_index();
        return burning;
    }
};

/// Greets a map that starts with a single generator.
class GeneratorItem : public PricedItem {
public:
    using PricedItem::PricedItem;

    void on_create() override {
        // Exactly one generator counts. With none, or with two or more, it stays silent.
        if (world().count(kind::generator) == 1) audio().play(sd_powerup);
    }
};

/// Material is of no use in Free Play, so there it only shows.
class MaterialGeneratorItem : public GeneratorItem {
public:
    using GeneratorItem::GeneratorItem;

    // In Roduza the inherited check still holds, so the press also needs the price in credits.
    bool reacts() const override { return global().thrive && GeneratorItem::reacts(); }
};

/// A tile fills its button, so a locked one shrinks to let the padlock show.
class TileItem : public ItemButton {
public:
    using ItemButton::ItemButton;

private:
    Icon picture(const Item& item) const override {
        Icon tile = item.icon;
        // The tiles below have a scale of 4, which drops to 2.5 while they are locked.
        if (locked()) tile.style.scale = {2.5, 2.5};
        return tile;
    }
};

/// While it is locked, a press asks for the video that unlocks it.
class AdvertisingTile : public TileItem {
public:
    using TileItem::TileItem;

    // Replaces the inherited condition, so that a press gets through while the tile is locked.
    // What the press then does is decided in act.
    bool reacts() const override { return shown(); }

private:
    void act(const Item& item) override {
        // Returns before the base act, so a locked tile is not picked.
        if (locked()) return ask_for_rewarded_video(host());
        TileItem::act(item);
    }
};

struct Offer {
    Item item;
    int price;
};

// Whether a piece is dragged follows from its code alone, so a new piece needs a code on the right
// side of first_wall_code. The padlock is the default, and an item without a lock has to say so.
constexpr Item piece(Kind kind, const MenuPage& page, int column, int code, const Icon& look,
                     Lock lock = Lock::padlock) {
    const bool drags = code < first_wall_code;
    return {.kind = kind, .page = page, .column = column, .code = code, .lock = lock, .drags = drags, .icon = look};
}

// Each code here has a row in the preview's table of ghosts. A new piece needs one there too, or
// nothing is drawn under the pointer while it is placed.
constexpr Offer offers[] = {
    {piece(kind::barricadespawnwoodsmall, barricades, 1, 59, icon(spr_woodplanks, 3)), 20},
    {piece(kind::barricadespawnwood, barricades, 2, 53, icon(spr_woodbarricade, 2.3)), 40},
    {piece(kind::barricadespawnsandbag, barricades, 3, 54, icon(spr_sandbag, 2)), 50},
    {piece(kind::barricadespawnmetal, barricades, 4, 51, icon(spr_metalbarricade, 3)), 80},
    {piece(kind::barricadespawnfence, barricades, 5, 58, icon(spr_metalbarricade1, {3, 2.5})), 70},
    {piece(kind::barricadespawnconcrete, barricades, 6, 52, icon(spr_concretebarricade, 3)), 100},

    {piece(kind::drywallspawn, walls, 1, 1000, icon(spr_drywallhorizontal1, 4)), 2},
    {piece(kind::doorspawn, walls, 2, 1005, icon(spr_doorhorizontal1, 4)), 3},
    {piece(kind::windowspawn, walls, 3, 1004, icon(spr_windowhorizontal1, 4)), 10},
    {piece(kind::woodwallspawn, walls, 4, 1001, icon(spr_woodhorizontal1, 4)), 6},
    {piece(kind::brickwallspawn, walls, 5, 1002, icon(spr_brickhorizontal1, 4)), 15},
    {piece(kind::metalwallspawn, walls, 6, 1003, icon(spr_metalhorizontal1, 4)), 20},

    {piece(kind::gate1spawn, gates, 1, 700, icon(spr_barbwiregateleft1, 2.5)), 100},

    {piece(kind::floodlightspawn, lights, 1, 600, icon(spr_floodlights, 3)), 10},
    {piece(kind::lampspawn, lights, 3, 601, icon(spr_lightpole, 1)), 5},
};

// These three stay out of the table because each is served by a class of its own. Their columns
// must still fit in with the table's, as the campfire's 4 follows the lamp's 3.
constexpr Offer campfire{piece(kind::campfirespawn, lights, 4, 603, icon(spr_campfire, 1)), 10};
constexpr Offer material_generator{
    piece(kind::matieralgeneratorspawn, objects, 1, 604, icon(spr_matgenerator, 1.5), Lock::none), 3000};
constexpr Offer generator{piece(kind::generatorspawn, objects, 2, 602, icon(spr_generator, 1)), 500};

// Kept apart from the other tiles because it alone offers the video.
constexpr Item first_tile = piece(kind::carpettilespawn, tiles, 1, 204, icon(spr_floorcarpet, 4));
constexpr Item other_tiles[] = {
    piece(kind::carpettilespawn2, tiles, 2, 205, icon(spr_floorcarpet2, 4)),
    piece(kind::floortilespawn, tiles, 3, 202, icon(spr_floortile, 4)),
    piece(kind::floortilespawn2, tiles, 4, 203, icon(spr_floortile2, 4)),
    piece(kind::woodtilespawn, tiles, 5, 200, icon(spr_floorwood, 4)),
    piece(kind::woodtilespawn2, tiles, 6, 201, icon(spr_floorwood2, 4)),
};

template <class Behaviour>
void add_offer(Catalog& catalog, const Offer& offer) {
    // The item and the price go to the behaviour's constructor, so a class used here must accept
    // both, in this order.
    catalog.add<Behaviour>(offer.item.kind, offer.item, offer.price);
}

}  // namespace

void add_build_items(Catalog& catalog) {
    for (const Offer& offer : offers) add_offer<PricedItem>(catalog, offer);
    add_offer<CampfireItem>(catalog, campfire);
    add_offer<MaterialGeneratorItem>(catalog, material_generator);
    add_offer<GeneratorItem>(catalog, generator);
    catalog.add<AdvertisingTile>(first_tile);
    for (const Item& tile : other_tiles) catalog.add<TileItem>(tile);
}

}  // namespace qx
