#pragma once

#include "model/human_record.h"
#include "support/scene.h"

namespace qx {

/// A scene for tests of the human units.
class UnitScene : public Scene {
public:
    using Scene::Scene;

    HumanRecord& human(Kind kind, Vec2 at = {500, 500}) { return create<HumanRecord>(kind, at); }
    /// For the kinds that draw their weapon by lot.
    HumanRecord& armed(Kind kind, int weaponchoice) {
        return create_until<HumanRecord>(kind, {500, 500},
                                         [=](const HumanRecord& made) { return made.weaponchoice == weaponchoice; });
    }
};

}  // namespace qx
