#pragma once

#include <array>
#include <optional>

#include "buildings/obstacle.h"

namespace qx {

/// The healths below which a piece shows its frames 1 to 5.
using DamageStages = std::array<double, 5>;

struct PieceTraits {
    Kind kind;
    SpriteId look;
    double health = 1000;             ///< the build scale adds to it
    std::optional<double> scale = 1;  ///< the build scale adds to it; none keeps the map's
    std::optional<DamageStages> stages{};
    Wear wear{};
    bool takes_build_angle = true;
    bool turns = true;         ///< it carries out the rotate buttons' requests
    bool clears_spawn = true;  ///< its creation disarms the palette
    double frame_reach = 10;   ///< of the square that shows it chosen
};

/// Something that the player builds, and may then choose, turn, drag elsewhere and remove.
///
/// Which obstacle class it is, if any, is up to the subclass's contacts; those here are the wear of its row.
class Piece : public Obstacle {
public:
    enum Timer { pick = 1, choose = 2, lift = 3, refresh = 4, look_around = 5 };

    explicit Piece(const PieceTraits& traits) : traits_(traits) { set_look(traits.look); }

    static void contacts(Contacts& on, const PieceTraits& traits) { wears(on, traits.wear); }

    void on_create() override;
    void on_timer(int slot) override;
    void on_pointer_enter() override;
    void on_press() override;
    void on_right_press() override;
    void on_release_anywhere(MouseButton button) override;
    void on_update() override;
    void on_draw(Canvas& canvas) const override;

protected:
    static constexpr int refresh_period = 60;

    /// Brings its picture up to date, and arms `refresh` again if there is more to come. Here: the damage stages.
    virtual void refresh_look();
    /// A press of the Remove tool.
    virtual void take_down() { destroy(); }

    /// What the build scale adds to a piece's health, and makes of its scale.
    double scale_health() const { return 1000 * (global().xscale + global().yscale); }
    void take_build_scale();
    /// The square and the hint of a piece that is chosen or dragged.
    void draw_editing_marks(Canvas& canvas) const;
    /// Writes below the square of a chosen piece; lines count from 0.
    void draw_hint(std::string_view text, int line, Canvas& canvas) const;

private:
    void turn_if_asked(bool& request, double degrees);

    const PieceTraits& traits_;
    std::size_t stages_passed_ = 0;
};

}  // namespace qx
