#include "glyphs/leo_construction.h"

#include <cmath>

namespace merivane {

LeoConstruction WorkOutLeo() {
    constexpr double side = 28;  // the box's half-side
    constexpr double outer = 16.5665, inner = 11.5665;
    constexpr double upperU = 5.5;
    constexpr double connecting = 30;
    constexpr double ringU = -16, ringV = -12.5, ring = 12;
    constexpr double upperV = side - outer;

    LeoConstruction c;
    c.upperCentre = {upperU, upperV};
    const double tailTerms = (side - upperU) * (side - upperU) + 4 * side * side - 4 * side * outer;
    c.outerTail = tailTerms / (4 * side);
    c.innerTail = (tailTerms + outer * outer - inner * inner) / (2 * (inner + 2 * side - outer));

    // The centre lies connecting - inner from the upper centre and
    // connecting + ring from the ring's centre: the line k1 u + k2 v = K of
    // the two circles' difference, crossed with the first circle.
    const double k1 = 2 * (upperU - ringU);
    const double k2 = 2 * (upperV - ringV);
    const double K = upperU * upperU - ringU * ringU + upperV * upperV - ringV * ringV +
                     2 * connecting * (inner + ring) - (inner * inner - ring * ring);
    const double qa = k1 * k1 + k2 * k2;
    const double qb = -2 * (upperU * k2 * k2 + k1 * K - upperV * k2 * k1);
    const double qc = k2 * k2 * (upperU * upperU + upperV * upperV) + K * K - 2 * upperV * k2 * K -
                      k2 * k2 * (connecting - inner) * (connecting - inner);
    const double qu = (-qb + std::sqrt(qb * qb - 4 * qa * qc)) / (2 * qa);
    c.connectingCentre = {qu, (K - k1 * qu) / k2};
    return c;
}

}  // namespace merivane
