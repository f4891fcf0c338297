#include "support/props.h"

#include "model/helicopter_record.h"
#include "model/human_record.h"
#include "model/jet_record.h"
#include "model/obstacle_record.h"
#include "model/snowball_record.h"
#include "model/vehicle_record.h"
#include "model/zombie_record.h"

namespace qx {
namespace {

template <class Record>
class Prop : public Record {
public:
    explicit Prop(const Vec2& size) { this->set_shape(Shape::upright(size)); }
};

/// For the kinds of these groups or, given none, for all.
template <class Record>
void add_props(Catalog& catalog, Vec2 size, std::initializer_list<Kind> groups = {}) {
    for (std::size_t row = 0; row < kind_tree().size(); ++row) {
        const auto each = static_cast<Kind>(row);
        const auto includes = [each](Kind group) { return kind_tree().counts_as(each, group); };
        const bool wanted = groups.size() == 0 || std::ranges::any_of(groups, includes);
        if (wanted && !catalog.can_create(each)) catalog.add<Prop<Record>>(each, size);
    }
}

}  // namespace

void fill_with_props(Catalog& catalog, Vec2 size) {
    add_props<ZombieRecord>(catalog, size, {kind::zombie});
    add_props<HumanRecord>(catalog, size, {kind::humanPC, kind::humanPCRaider});
    add_props<VehicleRecord>(catalog, size, {kind::vehicles});
    add_props<ObstacleRecord>(catalog, size, {kind::block, kind::door, kind::generator});
    add_props<HelicopterRecord>(catalog, size, {kind::helicopter});
    add_props<JetRecord>(catalog, size, {kind::F35});
    add_props<SnowballRecord>(catalog, size, {kind::snowball});
    add_props<Actor>(catalog, size);
}

}  // namespace qx
