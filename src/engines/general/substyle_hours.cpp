#include "engines/general/substyle_hours.h"

#include <optional>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/run_context.h"
#include "app/unit_factor.h"
#include "engines/general/frame.h"
#include "engines/general/line_tracing.h"
#include "engines/general/projection.h"
#include "geometry/plane_geometry.h"
#include "runtime/constants.h"
#include "runtime/statement_guard.h"

namespace merivane {

double SubstyleHourAngle(const DatiQuadrante& dati) {
    return SubstyleHourAngle(dati.LatitudineRad, dati.DeclinazioneRad, dati.InclinazioneRad);
}

void OreSustilariDiretta(const RunContext& run) {
    const DialInputs& in = run.in();
    DatiQuadrante& dati = run.dati;
    SetUnitFactor(run);
    const DialFrame frame = ReadFrame(in, dati.FattoreUnita);
    if (SubstyleIsAPoint(dati.LatitudineRad, dati.DeclinazioneRad, dati.InclinazioneRad)) {
        return;  // the hour angle traced would draw an hour line, not a substyle
    }
    double t0 = 0;  // radians
    Attempt([&] { t0 = SubstyleHourAngle(dati); });

    LineState line;
    // The counter advances by repeated addition: 2001 samples, the last just
    // under 50 degrees. Where the sun's rays cross the plane the samples jump
    // from one end of the line to the other.
    for (double delta = -50; delta <= 50; delta += 0.05) {  // degrees
        // A construction line through the foot and the dial centre, drawn
        // whole: its samples are not judged by the sun.
        std::optional<PlanePoint> p;
        Attempt([&] { p = ProiezioneSole(dati, delta * Pi / 180, t0); });
        line.addSample(run, frame, p, 9, "substyle hour");
    }
    line.endLine();
}

}  // namespace merivane
