#pragma once

#include <gtest/gtest.h>

#include "units/unit_scene.h"

namespace qx {

/// A scene in which only civilians, militia, police and markers act. Everything else is an inert box that stays as it
/// was created, so that distances are exact and every bullet can be counted.
class Stage : public UnitScene {
public:
    explicit Stage(std::uint64_t seed = 1);

    /// A militia of the first face with the pistol (0) or the shotgun (1).
    HumanRecord& militia(int weaponchoice) { return armed(kind::civilianmilitia, weaponchoice); }
};

}  // namespace qx
