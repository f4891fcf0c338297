#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "model/human_record.h"
#include "persistence/instance_list.h"
#include "support/scene.h"

namespace qx {

/// A game with a loader, in rooms that hold only what a test puts there.
class Saving : public testing::Test, public Scene {
protected:
    Saving() { create(kind::load); }

    int logged(std::string_view line) const { return static_cast<int>(std::ranges::count(host.log_lines, line)); }
};

}  // namespace qx
