#pragma once

#include "support/scene.h"

namespace qx {

/// Makes every kind that has no behaviour yet an inert 6 x 6 box, with the record that its class requires.
void fill_with_props(Catalog& catalog);

/// A scene in which only the features under test act. All else stays as it was created, so distances are exact.
class PropScene : public Scene {
public:
    using Scene::Scene;

    /// Creates `kind` to the right of `other`, with exactly `gap` between their boxes; a negative one overlaps.
    template <class T = Instance>
    T& beside(const Instance& other, Kind kind, double gap) {
        T& made = create<T>(kind, other.position());
        made.move_by({other.bounds().right + gap - made.bounds().left, 0});
        return made;
    }

    /// The frames until the next one of `kind` is created, or -1.
    int frames_to_next(Kind kind, int limit);
    /// The frames until `instance` is removed, or -1.
    int frames_to_end(const Instance& instance, int limit);
};

}  // namespace qx
