#include "engines/vertical/almucantars.h"

#include <cmath>
#include <optional>
#include <vector>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/run_context.h"
#include "engines/general/projection.h"
#include "engines/vertical/wall_lines.h"
#include "geometry/lit_side.h"
#include "geometry/sun_days.h"
#include "geometry/sun_geometry.h"
#include "plot/da_zoza.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/palette.h"
#include "runtime/sampling_step.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

constexpr int kColour = 4;  // dark red

// The altitudes (degrees) of the almucantars at latitude L (degrees): 10, 20,
// ... up to the sun's highest noon altitude, 90 - L + 23.445. At a latitude
// below 23.445 the list runs past 90 and repeats altitudes (100 draws the
// points of 80); it never reaches 180, which only a negative latitude, that
// no caller passes, would ask for.
std::vector<double> altitudes(double L) {
    std::vector<double> found;
    const double highest = 90 - L + 23.445;
    for (double h = 10; h <= highest && h < 180; h += 10) {
        found.push_back(h);
    }
    return found;
}

// What a point must pass: the frame of the chosen lines and the plane's lit
// side (its sun in front of the plane; every almucantar's sun is up).
struct AlmucantarRules {
    DialFrame frame;
    std::optional<LitSide> side;  // empty where no sun lights the plane
};

void setPoint(const RunContext& run, const AlmucantarRules& rules, const PlanePoint& p) {
    if (rules.frame.contains(p.X, p.Y)) {
        run.plot.xPset(p.X, -p.Y, QBColor(kColour));
    }
}

// For each altitude and each day sampled, the afternoon hour angle at which
// the sun stands at that altitude (empty where it never does): the morning's
// is its negative, so both passes share it.
using AltitudeHourAngles = std::vector<std::vector<std::optional<double>>>;

AltitudeHourAngles hourAnglesOf(const DatiQuadrante& d, const std::vector<double>& heights,
                                const std::vector<double>& days) {
    AltitudeHourAngles found(heights.size());
    for (std::size_t i = 0; i < heights.size(); ++i) {
        found[i].reserve(days.size());
        for (double delta : days) {
            found[i].push_back(HourAngleAtAltitude(d.LatitudineRad, delta, heights[i] * Pi / 180));
        }
    }
    return found;
}

// One pass over every altitude and day: the morning (side -1) or the
// afternoon (side 1) hour angle.
void drawPass(const RunContext& run, const DatiQuadrante& d, const AlmucantarRules& rules,
              const std::vector<double>& days, const AltitudeHourAngles& hourAngles, double side) {
    for (const std::vector<std::optional<double>>& ofAltitude : hourAngles) {
        for (std::size_t day = 0; day < days.size(); ++day) {
            const std::optional<double>& t = ofAltitude[day];
            if (!t) {
                continue;
            }
            if (const std::optional<PlanePoint> p =
                    LitProiezioneSole(d, *rules.side, days[day], side * *t)) {
                setPoint(run, rules, *p);
            }
        }
    }
}

}  // namespace

void Almucantarat(const RunContext& run) {
    const DialInputs& in = run.in();
    AlmucantarRules rules;
    rules.frame = StartWallLine(run);
    // The almucantars' own plane, read again from the record: the twin's
    // latitude, the plane as typed.
    DatiQuadrante d = run.dati;

    double L = 0;  // the twin's latitude, degrees
    Attempt([&] { L = in.northernLatitude(); });
    Attempt([&] { d.LatitudineRad = Checked(L * Pi / 180); });
    Attempt([&] { d.Ortostilo = in.orthostyle.value(); });
    double inclination = 0;  // degrees, as typed
    Attempt([&] { inclination = in.inclination.value(); });
    d.InclinazioneRad = 0;
    if (inclination != 0) {
        Attempt([&] { d.InclinazioneRad = Checked(inclination * Pi / 180); });
    }
    if (std::fabs(inclination) == 90) {
        d.DeclinazioneRad = 0;
    }
    rules.side = LitSideOfPlane(d.InclinazioneRad, d.Ortostilo);

    const std::vector<double> heights = altitudes(L);
    if (heights.empty() || !rules.side) {
        return;
    }
    // Each declination stores up to a point for each altitude in each pass.
    const double pointsPerDeclination = 2.0 * static_cast<double>(heights.size());
    const std::optional<double> step =
        FamilyStep(-23.45, 23.45, 10 * d.Densita, pointsPerDeclination);
    if (!step) {
        return;
    }
    const SampledDeclinations days = SampleDeclinations(-23.45, 23.45, *step);
    const AltitudeHourAngles hourAngles = hourAnglesOf(d, heights, days.deltas);
    drawPass(run, d, rules, days.deltas, hourAngles, -1);
    drawPass(run, d, rules, days.deltas, hourAngles, 1);
}

}  // namespace merivane
