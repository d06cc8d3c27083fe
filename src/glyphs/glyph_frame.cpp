/*
 * Builds the rotation-and-scale frames of the glyph kinds and maps glyph points, circle points,
 * angles and lengths through them. Each named constructor stores the cosine and sine of the turn
 * alongside the turn itself. place uses the stored pair, while onCircle and dialAngle use the
 * angle.
 */
#include "glyphs/glyph_frame.h"

#include <cmath>

#include "runtime/checked_math.h"
#include "runtime/constants.h"

namespace merivane {

GlyphFrame GlyphFrame::ArabicDigit(PlanePoint anchor, double unit, double a) {
    // With a = pi/2, cosTurn is 1, sinTurn is 0 (up to rounding) and turn is 0, so place maps (u,
    // v) to anchor + unit (u, v).
    return GlyphFrame(anchor, unit, std::sin(a), -std::cos(a), a - HalfPi);
}

GlyphFrame GlyphFrame::Roman(PlanePoint anchor, double unit, double a) {
    return GlyphFrame(anchor, unit, std::sin(a), std::cos(a), HalfPi - a);
}

GlyphFrame GlyphFrame::ZodiacSign(PlanePoint anchor, double unit, double alpha) {
    return ArabicDigit(anchor, unit, alpha);
}

bool GlyphFrame::draws() const {
    // Also false for a NaN unit, since isfinite rejects it.
    return unit_ != 0 && std::isfinite(unit_);
}

PlanePoint GlyphFrame::place(GlyphPoint p) const {
    return {anchor_.X + unit_ * (p.u * cosTurn_ - p.v * sinTurn_),
            anchor_.Y + unit_ * (p.u * sinTurn_ + p.v * cosTurn_)};
}

PlanePoint GlyphFrame::onCircle(GlyphPoint centre, double r, double theta) const {
    const PlanePoint c = place(centre);
    const double radius = unit_ * r;
    // The signed unit scales the radius, so a negative unit lands on the opposite side of the
    // centre, matching the pi that dialAngle adds.
    return {c.X + radius * std::cos(theta + turn_), c.Y + radius * std::sin(theta + turn_)};
}

double GlyphFrame::dialAngle(double theta) const {
    return theta + turn_ + (unit_ < 0 ? Pi : 0);
}

double GlyphFrame::dialLength(double glyphLength) const {
    return std::fabs(unit_ * glyphLength);
}

double GlyphFrame::slopeAngle(GlyphPoint from, GlyphPoint to) const {
    // The unit scales both offsets, so it cancels unless it is 0.
    return std::atan(Div(unit_ * (to.v - from.v), unit_ * (to.u - from.u)));
}

double FoldedOnce(double radians) {
    // For example, 7.0 becomes about 0.717 and -0.5 about 5.783, but 13 becomes about 6.717 and
    // stays above 2 pi.
    if (radians > TwoPi) {
        return radians - TwoPi;
    }
    if (radians < 0) {
        return radians + TwoPi;
    }
    return radians;
}

}  // namespace merivane
