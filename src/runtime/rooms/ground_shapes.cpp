#include "runtime/rooms/ground_shapes.h"

#include "runtime/drawing/tile_cutter.h"

namespace qx {
namespace {

/// Lays one paint on polygons.
class Painter {
public:
    explicit Painter(const GroundPaint& paint)
        : style_(paint.style),
          into_pattern_(heading(-paint.style.angle)),
          cutter_(paint.sprite, static_cast<int>(paint.style.frame)) {
        if (paint.sprite) repeat_ = {paint.sprite->size.x * style_.scale.x, paint.sprite->size.y * style_.scale.y};
    }

    /// `in_pattern` is where the corner lies on the endless pattern, in room pixels.
    MeshVertex corner(Vec2 position, Vec2 in_pattern, double opacity) const {
        return {position,
                {in_pattern.x / repeat_.x, in_pattern.y / repeat_.y},
                style_.colour,
                static_cast<float>(style_.alpha * opacity)};
    }

    /// A corner of a fill, whose pattern is laid from the room's corner and turned by the paint's angle.
    MeshVertex fill_corner(Vec2 position, double opacity) const {
        return corner(position, turned(position, into_pattern_), opacity);
    }

    void polygon(const TileCutter::Polygon& corners) { cutter_.add(corners); }

    /// One whose opacity need not vary evenly.
    void quadrangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const MeshVertex& d) {
        cutter_.add({a, b, c});
        cutter_.add({a, c, d});
    }

    Vec2 repeat() const { return repeat_; }
    std::vector<Mesh> take_meshes() { return cutter_.take_meshes(); }

private:
    SpriteStyle style_;
    Vec2 into_pattern_;
    Vec2 repeat_{256, 256};  ///< plain colour is cut too, so that it falls into chunks
    TileCutter cutter_;
};

Vec2 unit(Vec2 from, Vec2 to) {
    return (to - from) / distance(from, to);
}

/// To the right of a direction, as seen on screen.
Vec2 right_of(Vec2 forward) {
    return {-forward.y, forward.x};
}

std::vector<Vec2> without_repeats(std::vector<Vec2> points) {
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

/// For each point of a line, the step that leads to the line 1 pixel to its right. Very sharp bends get less.
std::vector<Vec2> mitres(const std::vector<Vec2>& line) {
    constexpr double sharpest = 0.25;
    const std::size_t last = line.size() - 1;
    const bool ring = line.front() == line.back();
    std::vector<Vec2> steps;
    for (std::size_t index = 0; index <= last; ++index) {
        const std::size_t before = index > 0 ? index - 1 : (ring ? last - 1 : 0);
        const std::size_t after = index < last ? index : (ring ? 0 : last - 1);
        const Vec2 in = unit(line[before], line[before + 1]);
        const Vec2 out = unit(line[after], line[after + 1]);
        steps.push_back(right_of(in + out) / std::max(1 + dot(in, out), sharpest));
    }
    return steps;
}

bool runs_clockwise(const std::vector<Vec2>& ring) {
    double twice_area = 0;
    for (std::size_t index = 1; index < ring.size(); ++index) twice_area += dot(right_of(ring[index - 1]), ring[index]);
    return twice_area > 0;
}

/// By how much to hurry the pattern so that a ring holds a whole number of repeats, and closes without a seam.
double ring_fit(const std::vector<Vec2>& ring, double repeat) {
    double girth = 0;
    for (std::size_t index = 1; index < ring.size(); ++index) girth += distance(ring[index - 1], ring[index]);
    return std::max(std::round(girth / repeat), 1.0) * repeat / girth;
}

/// A line that runs beside a stroke's own.
struct Rail {
    double offset;
    double opacity;
};

std::vector<Rail> rails_of(const GroundStroke& stroke) {
    const double half = stroke.width / 2;
    const double feather = stroke.paint.feather;
    if (feather <= 0) return {{-half, 1}, {half, 1}};
    return {{-half - feather, 0}, {-half, 1}, {half, 1}, {half + feather, 0}};
}

/// A band outside the ring, over which the paint fades away.
void fade_out_around(const std::vector<Vec2>& ring, double feather, Painter& painter) {
    const std::vector<Vec2> steps = mitres(ring);
    const double outward = runs_clockwise(ring) ? -feather : feather;
    const auto faded = [&](std::size_t index) { return painter.fill_corner(ring[index] + steps[index] * outward, 0); };
    for (std::size_t index = 1; index < ring.size(); ++index) {
        painter.quadrangle(painter.fill_corner(ring[index - 1], 1), painter.fill_corner(ring[index], 1), faded(index),
                           faded(index - 1));
    }
}

}  // namespace

std::vector<Mesh> tessellate(const GroundFill& fill) {
    if (fill.outline.size() < 3) return {};
    std::vector<Vec2> ring = fill.outline;
    ring.push_back(ring.front());
    ring = without_repeats(std::move(ring));

    Painter painter(fill.paint);
    TileCutter::Polygon inside;
    for (std::size_t index = 1; index < ring.size(); ++index) inside.push_back(painter.fill_corner(ring[index], 1));
    painter.polygon(inside);
    if (fill.paint.feather > 0 && ring.size() > 1) fade_out_around(ring, fill.paint.feather, painter);
    return painter.take_meshes();
}

std::vector<Mesh> tessellate(const GroundStroke& stroke) {
    const std::vector<Vec2> line = without_repeats(stroke.line);
    if (line.size() < 2) return {};

    Painter painter(stroke.paint);
    const std::vector<Vec2> steps = mitres(line);
    const std::vector<Rail> rails = rails_of(stroke);
    const double fit = line.front() == line.back() ? ring_fit(line, std::abs(painter.repeat().x)) : 1;
    double travelled = 0;
    for (std::size_t from = 0, to = 1; to < line.size(); ++from, ++to) {
        // Each stretch is laid straight and the next meets it at the mitre, so that a bend never shears the sprite.
        const Vec2 forward = unit(line[from], line[to]);
        const auto corner = [&](std::size_t index, Rail rail) {
            const Vec2 at = line[index] + steps[index] * rail.offset;
            const double along = travelled + dot(at - line[from], forward);
            return painter.corner(at, {along * fit, painter.repeat().y / 2 + rail.offset}, rail.opacity);
        };
        for (std::size_t lane = 1; lane < rails.size(); ++lane) {
            const Rail left = rails[lane - 1];
            const Rail right = rails[lane];
            painter.quadrangle(corner(from, left), corner(to, left), corner(to, right), corner(from, right));
        }
        travelled += distance(line[from], line[to]);
    }
    return painter.take_meshes();
}

}  // namespace qx
