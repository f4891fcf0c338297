#pragma once

#include <gtest/gtest.h>

#include "model/human_record.h"
#include "support/prop_scene.h"

namespace qx {

/// A scene in which only civilians, militia, police and markers act. Everything else is an inert box that stays as it
/// was created, so that distances are exact and every bullet can be counted.
class Stage : public PropScene {
public:
    explicit Stage(std::uint64_t seed = 1);

    HumanRecord& human(Kind kind, Vec2 at = {500, 500}) { return create<HumanRecord>(kind, at); }
    /// A militia of the first face with the pistol (0) or the shotgun (1).
    HumanRecord& militia(int weaponchoice);
};

}  // namespace qx
