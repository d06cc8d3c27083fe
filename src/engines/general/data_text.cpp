#include "engines/general/data_text.h"

#include <cmath>
#include <functional>
#include <string>

#include "app/session.h"
#include "engines/general/general_run.h"
#include "engines/general/text_forms.h"
#include "geometry/numerics.h"
#include "geometry/plane_geometry.h"
#include "geometry/sun_geometry.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/number_text.h"
#include "runtime/statement_guard.h"

namespace merivane {

void ComputeDialCentre(Session& app, GeneralRun& run) {
    const DatiQuadrante& d = app.dati;
    run.centre.reset();
    // The style parallel to the plane, its height's sine a residue of the
    // rounded pi or exactly 0, puts the centre at infinity: it has no rows.
    if (CentreAtInfinity(d.LatitudineRad, d.DeclinazioneRad, d.InclinazioneRad)) {
        return;
    }
    Attempt([&] {
        run.centre = DialCentre(d.LatitudineRad, d.DeclinazioneRad, d.InclinazioneRad, d.Ortostilo);
    });
}

void ComputeNoonAltitudes(Session& app, GeneralRun& run) {
    const double phi = app.dati.LatitudineRad;
    Attempt([&] { run.noonSummer = SolsticeNoonAltitude(phi, Solstice::Summer); });
    Attempt([&] { run.noonWinter = SolsticeNoonAltitude(phi, Solstice::Winter); });
}

void WriteDialData(Session& app, const GeneralRun& run) {
    const DatiQuadrante& d = app.dati;
    daZoza& plot = app.frmIX.daZoza1;
    const double a = d.Ortostilo;
    auto row = [&](const std::string& label, const std::function<std::string()>& value) {
        WriteDataRow(app, label, value);
    };
    auto cut = [&](double x, const std::string& ending) {
        return [&app, x, ending] { return CutText(app, x, ending); };
    };
    const std::string& unit = run.unitText;

    plot.Dati("");
    row("DATI QUADRANTE ", [] { return std::string(); });
    row("latitudine  = ", cut(d.LatitudineDigitata, " °"));
    row("declinazione  = ", cut(d.DeclinazioneGradi, " °"));
    row("inclinazione = ", cut(d.InclinazioneGradi, " °"));
    row("longitudine = ",
        [&] { return Plain(app, RoundHalfEven(d.LongitudineDigitata, 5)) + " °"; });
    row("ortostilo = ", [&] { return Plain(app, a) + unit; });
    // The polar style of a plane that holds it (its height's sine 0, or a
    // residue of the rounded pi) has no end: no row.
    if (!IsResidue(run.s0, 1)) {
        row("assostilo = ", [&] { return Plain(app, std::fabs(T5(Div(a, run.s0)))) + unit; });
    }
    if (run.centre) {
        row("ascissa centro = ", cut(run.centre->X, unit));
        row("ordinata centro = ", cut(run.centre->Y, unit));
    }
    // A plane first entered horizontal has its horizon at infinity: no row.
    row("ordinata orizzonte = ",
        [&] { return Plain(app, T5(Checked(a * TanOrInfinity(d.InclinazioneIniziale)))) + unit; });
    if (run.qibla) {
        row("Quibla = ", cut(*run.qibla, " °"));
    }
    row("Altezza del sole alle 12 d'estate = ", cut(run.noonSummer, " °"));
    row("Altezza del sole alle 12 d'inverno = ", cut(run.noonWinter, " °"));
    // Minutes of time from the zone meridian 15 degrees east.
    row("Costante locale = ", [&] { return Plain(app, 4 * (d.LongitudineDigitata + 15)) + " p"; });
}

}  // namespace merivane
