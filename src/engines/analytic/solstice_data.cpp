#include "engines/analytic/solstice_data.h"

#include <cmath>
#include <string>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/run_context.h"
#include "engines/analytic/angoli_fondamentali.h"
#include "engines/analytic/day_line_conic.h"
#include "engines/general/text_forms.h"
#include "geometry/sun_geometry.h"
#include "plot/da_zoza.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/number_text.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

// The fundamental angles again, for the routines drawn after these texts;
// away from the equator the substyle hour is
// left as the run's first step wrote it.
void formAnglesAgain(DatiQuadrante& d) {
    Attempt([&] {
        const FundamentalAngles angles = FundamentalAnglesOf(d.LatitudineRad, d.DeclinazioneRad);
        if (d.LatitudineGradi.onEquator()) {
            StoreFundamentalAngles(d, angles);
        } else {
            d.AngoloSustilare = angles.substyleAngle;
            d.ElevazioneStilo = angles.styleHeight;
        }
    });
}

// Where the solstice lines meet the horizon y = h (metres). On a wall at the
// equator facing south or north they are one circle about the foot, of
// radius a / tan 23.445 degrees.
Roots solsticesAtHorizon(const DatiQuadrante& d, double h) {
    const double a = d.Ortostilo;
    if (ParallelToEquator(d.LatitudineGradi.magnitude(), d.DeclinazioneGradi)) {
        Roots circle;
        Attempt([&] {
            const double x = Div(a, std::tan(kSolsticeDeclination * Pi / 180));
            circle.count = 2;
            circle.value = {x, -x};
        });
        return circle;
    }
    Roots crossings;
    Attempt([&] {
        const AnalyticWall wall = WallOfRun(d);
        const SubstyleFrame frame(wall);
        crossings =
            AbscissaeAt(frame, ConicOfDeclination(wall, kSolsticeDeclination * Pi / 180), h);
    });
    return crossings;
}

void writeAbscissae(const RunContext& run, const Roots& crossings) {
    daZoza& plot = run.plot;
    const double U = run.dati.FattoreUnita;
    if (crossings.count == 0) {
        return;
    }
    plot.Dati(run.T("Ascisse delle intersezioni dei solstizi con l'orizzonte "), 0.1, -0.5);
    const double places[] = {-0.45, -0.4};
    for (int i = 0; i < crossings.count; ++i) {
        Attempt([&] { plot.Dati(Format(Div(crossings.value[i], U), "0.000000"), 0.1, places[i]); });
    }
}

void writeLabelled(daZoza& plot, const char* label, double y, double value) {
    plot.Dati(label, 0.1, y);
    Attempt([&] { plot.Dati(Str(value), 0.15, y); });
}

}  // namespace

void IntersezioniSolstiziOrizzonte(const RunContext& run) {
    const DialInputs& in = run.in();
    DatiQuadrante& d = run.dati;
    daZoza& plot = run.plot;
    double h = 0;  // metres
    Attempt([&] { h = Checked(in.horizon.value() * d.FattoreUnita); });
    formAnglesAgain(d);
    writeAbscissae(run, solsticesAtHorizon(d, h));

    writeLabelled(plot, "lat = ", -0.7, d.LatitudineIniziale * 180 / Pi);
    writeLabelled(plot, "d = ", -0.65, d.DeclinazioneIniziale * 180 / Pi);
    writeLabelled(plot, "i = ", -0.6, d.InclinazioneIniziale * 180 / Pi);
    writeLabelled(plot, "gn = ", -0.55, d.Ortostilo / d.FattoreUnita);  // the unit typed

    // The horizon ordinate of the first dial: where the Italic and the
    // Babylonian hour lines of 12 cross the equinoctial line.
    if (d.InclinazioneInizialeGradi != 90) {
        plot.Dati(run.T(" ordinata ore 12 itabab"), 0.31, -0.35);
        std::string ordinate;
        if (d.LatitudineIniziale != 0) {
            Attempt([&] {
                const double metres =
                    RoundHalfEven(Checked(d.Ortostilo * std::tan(d.InclinazioneIniziale)), 4);
                ordinate = Plain(run, Div(metres, d.FattoreUnita));
            });
        }
        plot.Dati(ordinate, 0.1, -0.35);
    }
}

}  // namespace merivane
