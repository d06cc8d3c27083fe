#pragma once
// Whether what the general generator drew can be cast by the sun. Every
// stroke end and every point must be the tip's shadow of a sun of its family
// (the hour, date, hour system, azimuth or altitude its line names), and that
// sun must stand above the horizon and in front of the plane. The judge sees
// the sun from the drawn point through the tip with the independent model of
// support/sun_from_shadow.h, lets the family name its own sun nearest to it,
// and checks that sun against the point.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engines/general/analemma.h"
#include "plot/display_lists.h"
#include "runtime/constants.h"
#include "runtime/palette.h"
#include "support/plane_distance.h"
#include "support/sun_from_shadow.h"

namespace merivane::testing {

// How far a named sun may stand below the horizon or behind the plane: the
// sine of its altitude and the cosine of its angle to the plane's normal.
inline constexpr double kSkySlack = 1e-9;
// How far a drawn point may lie from the shadow of its sun, metres; or, far
// out where the rays graze the plane, how far the sun seen from the point may
// stand from that sun, radians: the program's pi, cut to ten digits, leaves
// the hour angles of the hour systems (a turn or two of it) off by up to
// 2e-9, which moves such a shadow by micrometres.
inline constexpr double kEndSlack = 1e-6;
inline constexpr double kDirectionSlack = 1e-8;

// Degrees to radians as the program converts a typed angle, so that the
// model sees the very plane and suns the program means.
inline constexpr double kDegree = Pi / 180;

// A direction in the sky by its declination and hour angle at latitude phi
// (radians; hour angle positive towards the west).
struct Equatorial {
    double delta = 0, t = 0;
};

inline Equatorial EquatorialOf(double phi, const Vec3& s) {
    return {std::asin(std::clamp(s.n * std::cos(phi) + s.u * std::sin(phi), -1.0, 1.0)),
            std::atan2(-s.e, s.u * std::cos(phi) - s.n * std::sin(phi))};
}

// The direction of altitude h and azimuth A (from the south, west positive).
inline Vec3 DirectionAt(double h, double A) {
    return {-std::cos(h) * std::sin(A), -std::cos(h) * std::cos(A), std::sin(h)};
}
inline double AltitudeOf(const Vec3& s) {
    return std::asin(std::clamp(s.u, -1.0, 1.0));
}
inline double AzimuthOf(const Vec3& s) {
    return std::atan2(-s.e, -s.n);
}

// The angle from b to a, within half a turn.
inline double TurnDifference(double a, double b) {
    return std::remainder(a - b, 2 * M_PI);
}

// The value of `choices` nearest to x, on the circle of period `period` (0:
// on the line).
inline double Nearest(const std::vector<double>& choices, double x, double period = 0) {
    double best = choices.front(), gap = HUGE_VAL;
    for (double c : choices) {
        double d = x - c;
        if (period > 0) {
            d -= period * std::round(d / period);
        }
        d = std::fabs(d);
        if (d < gap) {
            gap = d;
            best = c;
        }
    }
    return best;
}

// For the sun seen from a drawn point, the family's own sun that would cast
// the shadow there: none where the family has no sun near it.
using SunNamer = std::function<std::optional<Vec3>(const Vec3& seen)>;

// The sun lights the plane and casts its tip's shadow at `end`.
inline bool CastByLitSun(const DialPlane& plane, const Vec3& sun, PlanePoint end) {
    const ShadowModel shadow = ShadowAlong(plane, sun);
    if (sun.u < -kSkySlack || shadow.facing < -kSkySlack) {
        return false;
    }
    const Vec3 seen = SunSeenFrom(plane, end);
    const Vec3 across{seen.n * sun.u - seen.u * sun.n, seen.u * sun.e - seen.e * sun.u,
                      seen.e * sun.n - seen.n * sun.e};
    const bool alongTheSun =
        Dot(seen, sun) > 0 && std::sqrt(Dot(across, across)) <= kDirectionSlack;
    return Distance(shadow.point, end) <= kEndSlack || alongTheSun;
}

inline bool CastByItsFamily(const DialPlane& plane, const SunNamer& name, PlanePoint end) {
    const std::optional<Vec3> sun = name(SunSeenFrom(plane, end));
    return sun && CastByLitSun(plane, *sun, end);
}

// How many of `ends` no lit sun of the family casts.
inline int CountUncast(const DialPlane& plane, const SunNamer& name,
                       const std::vector<PlanePoint>& ends) {
    int uncast = 0;
    for (const PlanePoint& end : ends) {
        uncast += CastByItsFamily(plane, name, end) ? 0 : 1;
    }
    return uncast;
}

// --- The families' suns ---

// Lines of fixed hour angles (radians), over declinations up to `widest`.
inline SunNamer HourLineSuns(double phi, std::vector<double> hourAngles,
                             double widest = 23.45 * kDegree) {
    return [=](const Vec3& seen) -> std::optional<Vec3> {
        const Equatorial e = EquatorialOf(phi, seen);
        if (std::fabs(e.delta) > widest) {
            return std::nullopt;
        }
        return SunDirection(phi, e.delta, Nearest(hourAngles, e.t, 2 * M_PI));
    };
}

// The day line of declination delta.
inline SunNamer DayLineSuns(double phi, double delta) {
    return [=](const Vec3& seen) -> std::optional<Vec3> {
        return SunDirection(phi, delta, EquatorialOf(phi, seen).t);
    };
}

enum class HourSystem { Italic, Babylonian, Temporary };

// The hours of a system counted from the sunrise and sunset at latitude phi.
inline SunNamer HourSystemSuns(double phi, HourSystem system, std::vector<double> hours) {
    return [=](const Vec3& seen) -> std::optional<Vec3> {
        const Equatorial e = EquatorialOf(phi, seen);
        const double x = -std::tan(phi) * std::tan(e.delta);
        if (!(std::fabs(x) < 1)) {
            return std::nullopt;  // the sun neither rises nor sets that day
        }
        const double H0 = std::acos(x);
        double t = 0;
        switch (system) {
            case HourSystem::Italic: {
                const double h = Nearest(hours, 12 * (e.t - H0) / M_PI, 24);
                t = M_PI * h / 12 + H0 - 2 * M_PI;
                break;
            }
            case HourSystem::Babylonian: {
                const double h = Nearest(hours, 12 * (e.t + H0) / M_PI, 24);
                t = M_PI * h / 12 - H0;
                break;
            }
            case HourSystem::Temporary: {
                const double h = Nearest(hours, 6 * (e.t / H0 + 1));
                t = (h / 6 - 1) * H0;
                break;
            }
        }
        return SunDirection(phi, e.delta, t);
    };
}

// Suns given one by one (the analemma's days): the one nearest the seen sun
// among those within 0.01 radian of its declination.
inline SunNamer ListedSuns(double phi, const std::vector<Equatorial>& suns) {
    std::vector<std::pair<double, Vec3>> byDeclination;
    for (const Equatorial& e : suns) {
        byDeclination.push_back({e.delta, SunDirection(phi, e.delta, e.t)});
    }
    std::sort(byDeclination.begin(), byDeclination.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return [=](const Vec3& seen) -> std::optional<Vec3> {
        const double delta = EquatorialOf(phi, seen).delta;
        auto k = std::lower_bound(byDeclination.begin(), byDeclination.end(), delta - 0.01,
                                  [](const auto& a, double d) { return a.first < d; });
        std::optional<Vec3> best;
        double closest = -2;
        for (; k != byDeclination.end() && k->first <= delta + 0.01; ++k) {
            if (const double c = Dot(k->second, seen); c > closest) {
                closest = c;
                best = k->second;
            }
        }
        return best;
    };
}

// Suns standing at one of the azimuths (radians, from the south, west
// positive), at any altitude.
inline SunNamer AzimuthSuns(std::vector<double> azimuths) {
    return [=](const Vec3& seen) -> std::optional<Vec3> {
        return DirectionAt(AltitudeOf(seen), Nearest(azimuths, AzimuthOf(seen), 2 * M_PI));
    };
}

// Suns at one of the altitudes (radians), at any azimuth.
inline SunNamer AltitudeSuns(std::vector<double> altitudes) {
    return [=](const Vec3& seen) -> std::optional<Vec3> {
        return DirectionAt(Nearest(altitudes, AltitudeOf(seen)), AzimuthOf(seen));
    };
}

// The almucantars' altitudes (radians): every ten degrees up to the zenith.
inline std::vector<double> AlmucantarAltitudes() {
    std::vector<double> altitudes;
    for (int h = 10; h <= 90; h += 10) {
        altitudes.push_back(h * kDegree);
    }
    return altitudes;
}

// The afternoon sun at Asr at latitude phi: the shadow of a vertical rod
// equals the rod plus its noon shadow.
inline SunNamer AsrSuns(double phi) {
    return [=](const Vec3& seen) -> std::optional<Vec3> {
        const double delta = EquatorialOf(phi, seen).delta;
        const double h = std::atan(1 / (1 + std::fabs(std::tan(phi - delta))));
        const double c =
            (std::sin(h) - std::sin(phi) * std::sin(delta)) / (std::cos(phi) * std::cos(delta));
        if (!(std::fabs(c) <= 1)) {
            return std::nullopt;
        }
        return SunDirection(phi, delta, std::acos(c));
    };
}

// The suns of the hour figures: on the day line of delta, at the nearest of
// the hour angles (radians).
inline SunNamer FigureSuns(double phi, double delta, std::vector<double> hourAngles) {
    return [=](const Vec3& seen) -> std::optional<Vec3> {
        return SunDirection(phi, delta, Nearest(hourAngles, EquatorialOf(phi, seen).t, 2 * M_PI));
    };
}

// The analemma's suns, declination times `sign` (-1 on a drawing that holds
// the real sun at the opposite declination), at 12:00 mean time of the zone
// whose noon stands at the hour angle zoneNoon (radians), every tenth of a
// day of the year.
inline std::vector<Equatorial> AnalemmaSuns(int sign, double zoneNoon) {
    std::vector<Equatorial> suns;
    for (double N = -80; N <= 280; N += (360 / 365.2422) * 0.1) {
        const SunOfTheYear sun = AnalemmaSun(N);
        suns.push_back({sign * sun.declination, sun.equationOfTime + zoneNoon});
    }
    return suns;
}

// The zodiac's sign boundaries: the real sun's declination (degrees) and the
// span of its dots, minutes of time from the zone's mean noon.
struct BoundaryRow {
    double declination, firstMinutes, secondMinutes;
};
inline constexpr BoundaryRow kBoundaryRows[] = {
    {-20, -10.98, 14.0},    {-11.5, -13.85, 15.65}, {0, -7.28, 7.3666},
    {11.5, -2.466, 1.0666}, {20, -6.25, 3.58},
};

// The real suns of the boundary dots, with the zone's mean noon at the hour
// angle zoneNoon (radians): on a row's declination, within its span (plus
// the dots' step).
inline SunNamer BoundarySuns(double phi, double zoneNoon) {
    return [=](const Vec3& seen) -> std::optional<Vec3> {
        const Equatorial e = EquatorialOf(phi, seen);
        const BoundaryRow* row = &kBoundaryRows[0];
        for (const BoundaryRow& r : kBoundaryRows) {
            if (std::fabs(r.declination * kDegree - e.delta) <
                std::fabs(row->declination * kDegree - e.delta)) {
                row = &r;
            }
        }
        const double minutes = TurnDifference(e.t, zoneNoon) / kDegree * 4;
        if (minutes < row->firstMinutes - 0.01 || minutes > row->secondMinutes + 0.01) {
            return std::nullopt;
        }
        return SunDirection(phi, row->declination * kDegree, e.t);
    };
}

// The suns the zodiac signs stand for: within 28 degrees of the equator and
// 40 minutes of the zone's mean noon (Capricorn and Cancer stand a few
// degrees past the solstices). A sign from a sun behind the plane stands
// where its antipode, half a day away, would cast it.
inline SunNamer SignSuns(double phi, double zoneNoon) {
    return [=](const Vec3& seen) -> std::optional<Vec3> {
        const Equatorial e = EquatorialOf(phi, seen);
        if (std::fabs(e.delta) > 28.01 * kDegree ||
            std::fabs(TurnDifference(e.t, zoneNoon)) > 10 * kDegree) {
            return std::nullopt;
        }
        return seen;
    };
}

// --- How far a day line runs ---

// The stretches of hour angle (radians, within (-pi, pi]) that the drawn
// segments of a day line cover (`ends` in pairs, as StrokeEnds gives them),
// found from the sun each end is the shadow of, merged and in order.
inline std::vector<std::pair<double, double>> CoveredHourAngles(
    const DialPlane& plane, const std::vector<PlanePoint>& ends) {
    std::vector<std::pair<double, double>> spans;
    for (std::size_t k = 0; k + 1 < ends.size(); k += 2) {
        double a = EquatorialOf(plane.phi, SunSeenFrom(plane, ends[k])).t;
        double b = EquatorialOf(plane.phi, SunSeenFrom(plane, ends[k + 1])).t;
        if (a > b) {
            std::swap(a, b);
        }
        if (b - a > M_PI) {  // across midnight
            spans.push_back({-M_PI, a});
            spans.push_back({b, M_PI});
        } else {
            spans.push_back({a, b});
        }
    }
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<double, double>> merged;
    for (const auto& span : spans) {
        if (!merged.empty() && span.first <= merged.back().second + 1e-12) {
            merged.back().second = std::max(merged.back().second, span.second);
        } else {
            merged.push_back(span);
        }
    }
    return merged;
}

// How far t lies from the nearest covered stretch, radians.
inline double GapTo(const std::vector<std::pair<double, double>>& covered, double t) {
    double gap = HUGE_VAL;
    for (const auto& [a, b] : covered) {
        gap = std::min(gap, t < a ? a - t : t > b ? t - b : 0.0);
    }
    return gap;
}

// --- What the drawing holds ---

// Both ends of every stored line of `layer`, from the line numbered `from`
// on, in the plane's frame (y upwards).
inline std::vector<PlanePoint> StrokeEnds(const DisplayLists& lists, const std::string& layer,
                                          std::size_t from = 1) {
    std::vector<PlanePoint> ends;
    for (std::size_t k = from; k < lists.ListaLinee.size(); ++k) {
        const RecordLinea& r = lists.ListaLinee[k];
        if (r.Layer == layer) {
            ends.push_back({r.X1, -r.Y1});
            ends.push_back({r.X2, -r.Y2});
        }
    }
    return ends;
}

// The stored points of palette colour `colour`, from the point numbered
// `from` on, in the plane's frame.
inline std::vector<PlanePoint> PointsOfColour(const DisplayLists& lists, int colour,
                                              std::size_t from = 1) {
    std::vector<PlanePoint> points;
    for (std::size_t k = from; k < lists.ListaPunti.size(); ++k) {
        const RecordPunto& p = lists.ListaPunti[k];
        if (p.Color == QBColor(colour)) {
            points.push_back({p.X, -p.Y});
        }
    }
    return points;
}

}  // namespace merivane::testing
