#include "engines/analytic/hour_lines.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/dati_quadrante.h"
#include "app/run_context.h"
#include "engines/analytic/angoli_fondamentali.h"
#include "engines/analytic/hour_line.h"
#include "engines/general/frame.h"
#include "plot/da_zoza.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/palette.h"
#include "runtime/sampling_step.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

const char* const kLayer = "Ore_astro";
constexpr double kDegreesAnHour = 15;  // of hour angle

// The hour segments of the polar dial that a wall facing due east or west
// carries at the equator: its style is parallel to the wall and to the
// horizon, so its hour lines are parallel to the substyle. Each runs from the
// summer to the winter solstice line; H and -H give the same segment.
void drawPolarSegments(const RunContext& run, const DialFrame& frame, double a, double F) {
    const std::optional<HourLines> hours = HourLines::Of(-75, 75, F, kDegreesAnHour);
    if (!hours) {
        return;
    }
    const double tanSolstice = std::tan(23.45 * Pi / 180);
    const double q = 1 / (tanSolstice * tanSolstice);
    hours->forEach([&](double H) {
        Attempt([&] {
            const double h = H * Pi / 180;
            const double xR = Div(a, std::cos(h) * std::sqrt(q));
            const double xL = Div(-a, std::cos(h) * std::sqrt(q));
            // The radicands are a^2 tan^2 h, never negative: a rounding
            // residue below 0 at h = 0 is the substyle's ordinate 0.
            const double yR = -std::sqrt(std::max(0.0, Checked(xR * xR * q - a * a)));
            const double yL = -std::sqrt(std::max(0.0, Checked(xL * xL * q - a * a)));
            if (xR > frame.x0 && xL < frame.x1 && yR < frame.y0 && yL > frame.y1) {
                run.plot.xLine(xR, -yR, xL, -yL, QBColor(14), 1, true, kLayer);
            }
        });
    });
}

}  // namespace

void OreAstronomicheAnalitica(const RunContext& run) {
    DatiQuadrante& d = run.dati;
    const DialFrame frame = ReadFrame(run.in(), run.dati.FattoreUnita);
    Attempt([&] { d.LongitudineFuso = Checked(d.Longitudine + 15); });
    double correction = 0;  // radians
    if (!Attempt([&] { correction = Checked(d.OraVeraFuso * d.LongitudineFuso * Pi / 180); })) {
        return;  // every line would stand at a wrong hour
    }

    const AnalyticWall wall = WallOfRun(d);
    // Without an hour step (an hour fraction of 0, or one so small that
    // 15 degrees over it overflows), or with the equinoctial line out of
    // range, no line is drawn.
    if (!Attempt([&] {
            Div(kDegreesAnHour, d.FrazioneOra);
            EquinoctialOffset(wall);
        })) {
        return;
    }
    const SubstyleFrame substyle(wall);

    const std::optional<HourLines> hours = HourLines::Of(-90, 90, d.FrazioneOra, kDegreesAnHour);
    if (!hours) {
        return;
    }
    hours->forEach([&](double H) {
        const int colour = H == 0 ? 12 : 15;
        const double T = H * Pi / 180 + wall.angles.substyleHourAngle - correction;
        Attempt([&] {
            const HourLine line = HourLineOf(wall, T);
            // The ends 2 m above and below the foot, whatever the frame.
            const double xTop = AbscissaOnHourLine(substyle, line, 2);
            const double xBottom = AbscissaOnHourLine(substyle, line, -2);
            run.plot.xLine(xTop, -2, xBottom, 2, QBColor(colour), 1, true, kLayer);
        });
    });

    if (d.LatitudineGradi.onEquator() && std::fabs(d.DeclinazioneGradi) == 90) {
        drawPolarSegments(run, frame, wall.style, d.FrazioneOra);
    }
}

}  // namespace merivane
