#include "units/civil/stage.h"

#include "model/helicopter_record.h"
#include "model/obstacle_record.h"
#include "model/snowball_record.h"
#include "model/vehicle_record.h"
#include "model/zombie_record.h"
#include "runtime/catalog.h"
#include "units/civil/civil.h"
#include "units/common/markers.h"

namespace qx {
namespace {

template <class Record>
class Prop : public Record {
public:
    Prop() { this->set_shape(Shape::upright({6, 6})); }
};

template <class Record>
void add_props(Catalog& catalog, std::initializer_list<Kind> groups) {
    for (std::size_t row = 0; row < kind_tree().size(); ++row) {
        const auto each = static_cast<Kind>(row);
        const auto includes = [each](Kind group) { return kind_tree().counts_as(each, group); };
        if (!catalog.can_create(each) && std::ranges::any_of(groups, includes)) catalog.add<Prop<Record>>(each);
    }
}

Catalog assemble() {
    Catalog catalog(kind_tree());
    add_civil(catalog);
    add_target_markers(catalog);
    add_props<ZombieRecord>(catalog, {kind::zombie});
    add_props<HumanRecord>(catalog, {kind::humanPC, kind::humanPCRaider});
    add_props<VehicleRecord>(catalog, {kind::vehicles});
    add_props<ObstacleRecord>(catalog, {kind::block, kind::door, kind::generator});
    add_props<HelicopterRecord>(catalog, {kind::helicopter});
    add_props<SnowballRecord>(catalog, {kind::snowball});
    add_props<Actor>(catalog, {kind::bulletP, kind::flame, kind::explosionnuke, kind::humanblood1, kind::zombieblood1,
                               kind::attackhumansshadow, kind::attackall, kind::movehere, kind::spawnercops,
                               kind::worldborderverticalleft});
    return catalog;
}

const Catalog& stage_catalog() {
    static const Catalog catalog = assemble();
    return catalog;
}

}  // namespace

Stage::Stage(std::uint64_t seed) : Scene(stage_catalog(), seed) {}

HumanRecord& Stage::militia(int weaponchoice) {
    for (;;) {
        HumanRecord& made = human(kind::civilianmilitia);
        if (made.weaponchoice == weaponchoice) return made;
        made.destroy();
    }
}

int Stage::frames_to_next(Kind kind, int limit) {
    const int before = count(kind);
    return run_until([&] { return count(kind) > before; }, limit);
}

}  // namespace qx
