#pragma once

#include "model/human_record.h"

namespace qx {
class Contacts;
class SnowballRecord;
}  // namespace qx

namespace qx::units {

/// What an enemy's bullet costs.
struct Wound {
    Kind bullet;
    Range damage;
};

/// What befalls every human, armed or not, and the small rules that civilians and units have in common.
class Human : public HumanRecord {
public:
    /// Of a `humanPCRaider`: the map's borders and blasts.
    static void body_contacts(Contacts& on);
    /// Of a `humanPC`: those, friendly fire and snowballs.
    static void player_side_contacts(Contacts& on);
    /// Of a `humanP`: those, and raiders' bullets.
    static void contacts(Contacts& on);

    void on_hold() override;
    void on_outside_room() override { perish(); }

protected:
    static constexpr double medic_reach = 30;

    /// Every end that it meets in the world, as against being removed or taken aboard.
    virtual void perish() { destroy(); }

    /// Nothing in peace mode. A human whom it brings down falls at its next upkeep, and does not rise.
    void take_enemy_bullet(Instance& bullet, Range damage);
    /// Removes it at once if that was the last of its health.
    void take_deadly_hit(Range damage);
    void bleed() const { create_here(kind::humanblood1); }
    void bleed_from_bite();

    /// Adds health below `cap` if the medic is treating. True if a medic is near enough to cure.
    bool see_medic(double cap);
    /// The medic who is treating it, if one is.
    const Instance* treating_medic() const;

    /// Whether no wall hides the nearest of `foes`; `last_seen` if there is none.
    bool sees_nearest(Kind foes, bool last_seen) const;
    /// Drops the marker that zombies head for, if one is in aggro range.
    void attract_zombies() const;
    /// A screening marker lies on it or a neighbour.
    bool screened() const { return within(kind::attackinfectedcivilian, 5); }
    bool near_hazmat() const { return within(kind::hazmat, 100); }
    void mark_for_eradication() const;

    /// True once per `spinonce`, unless a zombie is within `zombie_range`.
    bool spend_spin(double zombie_range);
    double about_face() const { return random().real(140, 220); }

    void rise_as(Kind zombie);
    /// Removes it, and leaves `zombie` unless it has been shot.
    void fall_as(Kind zombie);

private:
    void meet_border(Instance& border, Vec2 inward);
    void meet_blast();
    void meet_friendly_fire(Instance& projectile, Range damage, bool stops_it);
    void meet_snowball(SnowballRecord& snowball);

    int createblood_ = 50;  ///< bite frames until the next splat
};

}  // namespace qx::units
