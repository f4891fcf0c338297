#pragma once

#include <optional>
#include <set>
#include <string>

#include "model/actor.h"

namespace qx {

/// `load`: it outlives every room, so a timer armed together with a room change rebuilds in the new room.
class Loader final : public Actor {
public:
    void on_create() override;
    void on_timer(int slot) override;

    /// The files that could be neither read nor moved aside.
    std::set<std::string> unrescued;
    /// The progress file as a failed save of it alone should have left it, until one of the progress succeeds.
    std::optional<std::string> unwritten_progress;
    /// Whether the camp's latest save failed, so that the disk holds the camp as it was before.
    bool camp_unsaved = false;
};

}  // namespace qx
