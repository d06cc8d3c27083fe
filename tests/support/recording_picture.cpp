/*
 * Keeps fills and resizes beside a RecordingSurface that holds the picture's size and records its
 * drawing calls.
 */
#include "support/recording_picture.h"

namespace merivane::testing {

// Clears calls, fills and resizes, but keeps the size, the bitmap and the text metrics.
void RecordingPicture::forget() {
    drawn_.forget();
    fills_.clear();
    resizes_.clear();
}

void RecordingPicture::resize(double widthTwips, double heightTwips, Rgb background) {
    drawn_.setSize(widthTwips, heightTwips);
    resizes_.push_back(ResizeCall{widthTwips, heightTwips, background});
}

void RecordingPicture::filledCircle(double cx, double cy, double radius, Rgb colour, int width,
                                    double startRad, double endRad, double aspect, Rgb fill) {
    drawn_.circle(cx, cy, radius, colour, width, startRad, endRad, aspect);
    // The circle also lands in the calls as a plain CircleCall, so the nth fill matches the nth
    // filled circle, not the nth CircleCall.
    fills_.push_back(fill);
}

}  // namespace merivane::testing
