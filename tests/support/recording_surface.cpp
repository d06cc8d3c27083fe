/*
 * Holds the surface's size, which setSize may change after construction; the drawing calls are
 * recorded through RecordsDrawing.
 */
#include "support/recording_surface.h"

namespace merivane::testing {

RecordingSurface::RecordingSurface(double widthTwips, double heightTwips)
    : width_(widthTwips), height_(heightTwips) {}

void RecordingSurface::setSize(double widthTwips, double heightTwips) {
    width_ = widthTwips;
    height_ = heightTwips;
}

}  // namespace merivane::testing
