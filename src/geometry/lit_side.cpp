#include "geometry/lit_side.h"

#include <cmath>

#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

// The two conditions of a lit point, each positive where it holds: the sun
// in front of the plane, and its shadow on the lit side of the horizon.
// Along an hour line both are affine in tan(d): the denominator is, and so
// is the ordinate times it.
struct LightTerms {
    double front = 0;
    std::optional<double> litOfHorizon;
};

LightTerms TermsOf(const TipShadow& shadow, const LitSide& side) {
    // Within a quarter turn of the equator cos(d) > 0: the denominator alone
    // tells the side.
    LightTerms terms;
    terms.front = side.mirror * shadow.denominator;
    if (side.horizon) {
        const double below = *side.horizon - shadow.point.Y;
        terms.litOfHorizon = (side.litAboveHorizon ? -below : below) * terms.front;
    }
    return terms;
}

// The part of the way, from a term's value at the start to its value at the
// end, at which it turns negative; none where it still holds at the end.
std::optional<double> Crossing(double start, double end) {
    if (!(end < 0)) {
        return std::nullopt;
    }
    return start / (start - end);
}

}  // namespace

bool LitSide::lights(const TipShadow& shadow) const {
    const bool inFront = mirror * shadow.denominator * shadow.cosDeclination > 0;
    return inFront && litOrdinate(shadow.point.Y);
}

bool LitSide::litOrdinate(double Y) const {
    if (!horizon) {
        return true;
    }
    return litAboveHorizon ? Y >= *horizon : Y <= *horizon;
}

std::optional<LitSide> LitSideOfPlane(double inclination, double style) {
    // The shadow of a sun in front lies below the tip's level exactly while
    // the sun is up: Y cos i < style sin i. The program's pi/2 has a cosine
    // of 2e-10, not 0: the horizontal planes are told by their value.
    if (inclination == HalfPi) {
        return LitSide{};
    }
    if (inclination == -HalfPi) {
        return std::nullopt;
    }
    LitSide side;
    if (!Attempt([&] { side.horizon = Checked(style * std::tan(inclination)); })) {
        return std::nullopt;
    }
    side.litAboveHorizon = std::cos(inclination) < 0;
    return side;
}

std::optional<PlanePoint> LitShadowPoint(const ShadowPlane& plane, const LitSide& side, double d,
                                         double t) {
    return LitShadowPoint(TermsOf(plane), side, d, t);
}

std::optional<PlanePoint> LitShadowPoint(const PlaneTerms& plane, const LitSide& side, double d,
                                         double t) {
    TipShadow shadow;
    if (!Attempt([&] { shadow = ShadowOfTip(plane, d, t); }) || !side.lights(shadow)) {
        return std::nullopt;
    }
    return shadow.point;
}

LitEnd LitEndOfHourLine(const ShadowPlane& plane, const LitSide& side, double t, double from,
                        double to) {
    const TipShadow first = ShadowOfTip(plane, from, t);
    const TipShadow last = ShadowOfTip(plane, to, t);
    const LightTerms a = TermsOf(first, side), b = TermsOf(last, side);
    const std::optional<double> offTheFront = Crossing(a.front, b.front);
    std::optional<double> offTheHorizon;
    if (a.litOfHorizon && b.litOfHorizon) {
        offTheHorizon = Crossing(*a.litOfHorizon, *b.litOfHorizon);
    }
    const double uFrom = std::tan(from), uTo = std::tan(to);
    const auto declinationAt = [&](double part) { return std::atan(uFrom + part * (uTo - uFrom)); };
    if (offTheHorizon && (!offTheFront || *offTheHorizon <= *offTheFront)) {
        return {ShadowOfTip(plane, declinationAt(*offTheHorizon), t).point, std::nullopt};
    }
    if (!offTheFront) {
        return {last.point, std::nullopt};
    }
    // The shadows run off along the line, away from the start through any
    // lit point on the way.
    const PlanePoint on = ShadowOfTip(plane, declinationAt(*offTheFront / 2), t).point;
    const double dx = on.X - first.point.X, dy = on.Y - first.point.Y;
    const double length = std::hypot(dx, dy);
    if (!(length > 0)) {
        return {first.point, std::nullopt};
    }
    return {std::nullopt, PlanePoint{dx / length, dy / length}};
}

}  // namespace merivane
