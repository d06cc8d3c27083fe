#include "engines/vertical/data_block.h"

#include <cmath>
#include <string>

#include "app/session.h"
#include "engines/general/text_forms.h"
#include "engines/vertical/text_blocks.h"
#include "engines/vertical/vertical_run.h"
#include "geometry/numerics.h"
#include "runtime/checked_math.h"
#include "runtime/number_text.h"

namespace merivane {

void WriteWallDialData(Session& app, const VerticalRun& run) {
    const DatiQuadrante& d = app.dati;
    const double a = d.Ortostilo;
    const std::string& unit = run.unitText;
    auto cut = [&app](double x, std::string ending) {
        return [&app, x, ending] { return CutText(app, x, ending); };
    };
    // Lengths whose sign depends on the side the style leans to.
    auto length = [&app, &unit](double x) { return Plain(app, std::fabs(T5(x))) + unit; };

    BeginTextBlock(app);
    WriteDataRow(app, "DATI QUADRANTE ", [] { return std::string(); });
    WriteDataRow(app, "latitudine  = ", cut(d.LatitudineGradi, " °"));
    WriteDataRow(app, "declinazione  = ", cut(d.DeclinazioneDigitata, " °"));
    WriteDataRow(app, "inclinazione = ", [] { return std::string("0 °"); });
    WriteDataRow(app, "longitudine = ", [&] {
        return Plain(app, RoundHalfEven(d.LongitudineDigitata, 5)) + " °";
    });
    WriteDataRow(app, "ortostilo = ", [&] { return Plain(app, a) + unit; });
    // A wall that holds the polar style (facing due east or west, or at the
    // pole; cos D cos phi a residue of the rounded pi) has its style, its
    // substyle and its centre at infinity: none of their rows.
    const bool styleInWall = IsResidue(run.c, 1);
    if (!styleInWall) {
        WriteDataRow(app, "assostilo = ", [&] { return length(Div(a, run.c)); });
        WriteDataRow(app,
                     "sottostilo = ", [&] { return length(Div(a, std::tan(d.ElevazioneStilo))); });
    }
    if (run.centre && !styleInWall) {
        WriteDataRow(app, "ascissa centro = ", cut(run.centre->X, unit));
        WriteDataRow(app, "ordinata centro = ", cut(run.centre->Y, unit));
    }
    // The wall of a plane first entered horizontal has its horizon at
    // infinity: no row.
    WriteDataRow(app,
                 "ordinata orizzonte = ", cut(a * TanOrInfinity(d.InclinazioneIniziale), unit));
    if (run.noonSummer) {
        WriteDataRow(app, "Altezza del sole alle 12 d'estate = ", cut(*run.noonSummer, " °"));
    }
    if (run.noonWinter) {
        WriteDataRow(app, "Altezza del sole alle 12 d'inverno = ", cut(*run.noonWinter, " °"));
    }
    EndTextBlock(app);
}

}  // namespace merivane
