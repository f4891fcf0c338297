#pragma once

#include "model/actor.h"

namespace qx {

/// `Ini_file1`: brings experience and material into every room that holds it, and saves the progress in the camp.
class ProgressKeeper final : public Actor {
public:
    void on_create() override;
    void on_timer(int slot) override;
    void on_key(Key pressed) override;
    void on_update() override;

    /// The player knows that autosaves are failing. They come as often as every frame, and one dialog is enough.
    bool failure_reported = false;

private:
    enum Timer { autosave };

    void save_in_camp() const;
};

}  // namespace qx
