#pragma once

#include "runtime/instance/instance.h"
#include "runtime/numbers.h"

namespace qx {

/// The rotor and the height of a Chinook. Height shows as a larger body and a shadow that lies farther off.
class Airframe {
public:
    static constexpr double full_rotor = 50;

    explicit Airframe(Instance& body) : body_(body) {}

    bool spun_up() const { return at_least(rotor_, full_rotor); }
    bool on_ground() const { return height_ == 0; }
    bool at_full_height() const { return height_ == full_height; }

    /// Changes the rotor's speed, which stays at 0 or above.
    void spin(double change);
    /// Puts it at full height with its rotor spun up.
    void start_aloft();
    /// One frame's climb, if the rotor is up to it.
    void climb();
    /// One frame's descent.
    void descend();

    /// The shadow and the body.
    void draw(Canvas& canvas) const;

private:
    static constexpr int full_height = 385;

    void set_height(int height);

    Instance& body_;
    double rotor_ = 0;
    int height_ = 0;  ///< in frames of climbing
};

}  // namespace qx
