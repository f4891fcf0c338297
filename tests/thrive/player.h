#pragma once

#include "support/scene.h"

namespace qx {

/// The whole game from its start, and somebody who plays it with the pointer and the keys.
class Player : public Scene {
public:
    /// On the title, with these saves.
    explicit Player(const MemoryFiles::Contents& saves = {}, std::uint64_t seed = 1, System system = System::windows);

    /// The saves of somebody who has put this much by and has no camp yet.
    static MemoryFiles::Contents savings(double material);

    const MemoryFiles::Contents& saves() const { return files; }
    Instance& frank() const;

    /// A button of the HUD.
    void press(Kind button);
    bool arrives_in(Room room, int limit);

    /// From the title, until the camp Chinook has unloaded.
    void enter_camp();
    /// From the camp, until the drop Chinook has unloaded. False if the card led to another room, or to none.
    bool fly_to(Kind card, Room map);
    /// Once the pickup Chinook has landed, until the camp Chinook has unloaded. False if Frank did not get there.
    bool fly_home();

    /// Pans by the keys until `point` is in the middle of the view, unless the camera follows Frank.
    void look_at(Vec2 point);
    /// Taps `walker` along until he touches `goal`, or either is gone. False if there is no way.
    bool send(Ref walker, Ref goal);
    /// The one of `group` that is nearest to Frank, of those to which he has a way.
    const Instance* within_reach(Kind group) const;
    /// Sends Frank to that one.
    bool fetch(Kind group);
    /// Lets time pass, with Frank's abilities in use. His and the `ward`'s wounds and bites are undone as they get
    /// them, so that no test hangs on the luck of a fight.
    void hold_out(int frames);

    Ref ward;

private:
    /// A way to a spot from which he would touch it.
    std::optional<Path> way_to(const Instance& walker, const Instance& goal) const;
};

}  // namespace qx
