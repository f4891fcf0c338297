/*
 * Lays four navigation grids over the map's area, keeps them in the globals, and refills three of
 * them with obstacles on a repeating timer. One list of boxes grows from grid to grid within a
 * single timer event, so the order of the gathers decides what blocks whom. The fourth grid,
 * gridairvehicle, is given no obstacles here. At the end of an update each grid that exists is
 * told to measure ahead.
 */
#include <array>
#include <memory>
#include <vector>

#include "core/topics.h"
#include "model/actor.h"
#include "runtime/paths/path_grid.h"
#include "runtime/world/catalog.h"

namespace qx {
namespace {

constexpr double people_cell = 6;
constexpr double vehicle_cell = 20;
constexpr int rebuild_period = 360;

/// Keeps the path grids. What is built or broken enters the routes at its next rebuild.
class GridKeeper final : public Actor {
public:
    void on_create() override {
        const Vec2 size = world().area().size();
        global().people_grid = std::make_shared<PathGrid>(size, people_cell);
        global().gridvehicle = std::make_shared<PathGrid>(size, vehicle_cell);
        global().gridvehicleai = std::make_shared<PathGrid>(size, vehicle_cell);
        global().gridairvehicle = std::make_shared<PathGrid>(size, vehicle_cell);
        // Until this first timer fires, the new grids have been given no obstacles.
        arm(rebuild, 1);
    }

    /// Each grid has the obstacles of the one before, and more.
    void on_timer(int /*slot*/) override {
        arm(rebuild, rebuild_period);
        // Without this, boxes of things since destroyed would go on blocking, and the list would
        // grow with each rebuild.
        obstacles_.clear();

        gather(kind::wallPC, kind::doorrotate);
        for (const Kind group : {kind::windowsP, kind::woodfenceright, kind::woodfenceup}) gather(group);
        for (const Kind terrain : {kind::water, kind::footprint}) gather(terrain);
        global().people_grid->set_obstacles(obstacles_);

        // Gates are left out here and gathered only after gridvehicle has its set. The list is
        // shared, so gathering them earlier would close them to that grid too.
        gather(kind::metalbarricade, kind::rotategate);
        global().gridvehicle->set_obstacles(obstacles_);

        // The player can drive through a gate, but traffic keeps out.
        gather(kind::rotategate);
        global().gridvehicleai->set_obstacles(obstacles_);
    }

    void on_end_update() override {
        for (PathGrid* grid : grids()) {
            // The pointers are null until on_create has filled the globals.
            if (grid != nullptr) grid->measure_ahead();
        }
    }

private:
    enum Timer { rebuild };

    std::array<PathGrid*, 4> grids() const {
        return {global().people_grid.get(), global().gridvehicle.get(), global().gridvehicleai.get(),
                global().gridairvehicle.get()};
    }

    void gather(Kind group, Kind except = no_kind) {
        for (const Instance& obstacle : world().all(group)) {
            if (obstacle.kind() != except) obstacles_.push_back(obstacle.bounds());
        }
    }

    std::vector<Box> obstacles_;
};

}  // namespace

void add_path_grids(Catalog& catalog) {
    catalog.add<GridKeeper>(kind::grid);
}

}  // namespace qx
