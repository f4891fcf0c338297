#pragma once

#include "model/actor.h"

namespace qx {

/// `savevariables`: walks a new player of Roduza through the camp and the first mission, and saves how far it got.
class Hints final : public Actor {
public:
    void on_create() override;
    void on_timer(int slot) override;
    void on_key(Key pressed) override;
    void on_draw_gui(Canvas& canvas) const override;

private:
    enum Timer { advance, autosave };

    void advance_hint();
};

}  // namespace qx
