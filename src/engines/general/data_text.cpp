#include "engines/general/data_text.h"

#include <cmath>
#include <functional>
#include <string>

#include "app/dati_quadrante.h"
#include "app/run_context.h"
#include "engines/general/general_run.h"
#include "engines/general/text_forms.h"
#include "geometry/numerics.h"
#include "geometry/plane_geometry.h"
#include "geometry/sun_geometry.h"
#include "plot/da_zoza.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/number_text.h"
#include "runtime/statement_guard.h"

namespace merivane {

void ComputeDialCentre(const RunContext& run, GeneralRun& g) {
    const DatiQuadrante& d = run.dati;
    g.centre.reset();
    // The style parallel to the plane, its height's sine a residue of the
    // rounded pi or exactly 0, puts the centre at infinity: it has no rows.
    if (CentreAtInfinity(g.placeLatitude, d.DeclinazioneRad, d.InclinazioneRad)) {
        return;
    }
    Attempt([&] {
        g.centre = DialCentre(g.placeLatitude, d.DeclinazioneRad, d.InclinazioneRad, d.Ortostilo);
    });
}

void ComputeNoonAltitudes(GeneralRun& g) {
    const double phi = g.placeLatitude;
    Attempt([&] { g.noonSummer = SolsticeNoonAltitude(phi, Solstice::Summer); });
    Attempt([&] { g.noonWinter = SolsticeNoonAltitude(phi, Solstice::Winter); });
}

void WriteDialData(const RunContext& run, const GeneralRun& g) {
    const DatiQuadrante& d = run.dati;
    daZoza& plot = run.plot;
    const double a = d.Ortostilo;
    auto row = [&](const std::string& label, const std::function<std::string()>& value) {
        WriteDataRow(run, label, value);
    };
    auto cut = [&](double x, const std::string& ending) {
        return [&run, x, ending] { return CutText(run, x, ending); };
    };
    const std::string& unit = g.unitText;

    plot.Dati("");
    row("DATI QUADRANTE ", [] { return std::string(); });
    row("latitudine  = ", d.LatitudineDigitata.shown([&](double x) { return cut(x, " °"); }));
    row("declinazione  = ", cut(d.DeclinazioneGradi, " °"));
    row("inclinazione = ", cut(d.InclinazioneGradi, " °"));
    row("longitudine = ",
        [&] { return Plain(run, RoundHalfEven(d.LongitudineDigitata, 5)) + " °"; });
    row("ortostilo = ", [&] { return Plain(run, a) + unit; });
    // The polar style of a plane that holds it (its height's sine 0, or a
    // residue of the rounded pi) has no end: no row.
    if (!IsResidue(g.s0, 1)) {
        row("assostilo = ", [&] { return Plain(run, std::fabs(T5(Div(a, g.s0)))) + unit; });
    }
    if (g.centre) {
        row("ascissa centro = ", cut(g.centre->X, unit));
        row("ordinata centro = ", cut(g.centre->Y, unit));
    }
    // A plane first entered horizontal has its horizon at infinity: no row.
    row("ordinata orizzonte = ",
        [&] { return Plain(run, T5(Checked(a * TanOrInfinity(d.InclinazioneIniziale)))) + unit; });
    if (g.qibla) {
        row("Quibla = ", cut(*g.qibla, " °"));
    }
    row("Altezza del sole alle 12 d'estate = ", cut(g.noonSummer, " °"));
    row("Altezza del sole alle 12 d'inverno = ", cut(g.noonWinter, " °"));
    // Minutes of time from the zone meridian 15 degrees east.
    row("Costante locale = ", [&] { return Plain(run, 4 * (d.LongitudineDigitata + 15)) + " p"; });
}

}  // namespace merivane
