#include "maps/map_squares.h"

#include <optional>

namespace zorcast {

MapSquares::MapSquares(const MapProjection& projection, const CoverageGrid& grid, int columns, int rows,
                       WorkerPool& pool)
    : columns_(columns), rows_(rows), squares_(static_cast<std::size_t>(columns * rows)) {
    pool.run(rows, [&](int y) {
        for (int x = 0; x < columns; ++x) {
            const MapPoint middle{(x + 0.5) / columns * 2 - 1, 1 - (y + 0.5) / rows * 2};
            Square& square = squares_[index(x, y)];
            square = Square{-1, {}};
            if (const std::optional<GeoPoint> place = projection.inverse(middle)) {
                int row = 0;
                int column = 0;
                grid.cellOf(place->latitude, place->longitude, row, column);
                square.cell = row * grid.columns() + column;
                square.sunPlace = zenithObserver(place->latitude, place->longitude);
            }
        }
    });
}

}  // namespace zorcast
