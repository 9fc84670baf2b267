#pragma once

#include "maps/coverage_grid.h"
#include "maps/projection.h"
#include "maps/worker_pool.h"
#include "propagation/sun_times.h"

#include <vector>

namespace zorcast {

// The small squares a picture of the map is drawn in, columns by rows from
// the top left, each with the place under its middle: the grid cell there
// and the place as the sun's light needs it. Worked out once a map, on the
// pool's threads, and read by every frame of it.
class MapSquares {
public:
    MapSquares(const MapProjection& projection, const CoverageGrid& grid, int columns, int rows, WorkerPool& pool);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // The cell under the square's middle, as row * grid columns + column;
    // -1 where the middle lies outside the map.
    int cell(int x, int y) const { return squares_[index(x, y)].cell; }
    // The place under the square's middle; only for a square inside the map.
    const ZenithObserver& sunPlace(int x, int y) const { return squares_[index(x, y)].sunPlace; }

private:
    struct Square {
        int cell;
        ZenithObserver sunPlace;
    };
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * columns_ + x); }

    int columns_;
    int rows_;
    std::vector<Square> squares_;
};

}  // namespace zorcast
