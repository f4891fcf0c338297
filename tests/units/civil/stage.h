#pragma once

#include <gtest/gtest.h>

#include "model/human_record.h"
#include "support/scene.h"

namespace qx {

/// A scene in which only civilians, militia, police and markers act. Everything else is an inert box that stays as it
/// was created, so that distances are exact and every bullet can be counted.
class Stage : public Scene {
public:
    explicit Stage(std::uint64_t seed = 1);

    HumanRecord& human(Kind kind, Vec2 at = {500, 500}) { return create<HumanRecord>(kind, at); }
    /// Creates `kind` to the right of `other`, with exactly `gap` between their boxes; a negative one overlaps.
    template <class T = Instance>
    T& beside(const Instance& other, Kind kind, double gap) {
        T& made = create<T>(kind, other.position());
        made.move_by({other.bounds().right + gap - made.bounds().left, 0});
        return made;
    }
    /// A militia of the first face with the pistol (0) or the shotgun (1).
    HumanRecord& militia(int weaponchoice);

    /// The frames until the next one of `kind` is created, or -1.
    int frames_to_next(Kind kind, int limit);
};

}  // namespace qx
