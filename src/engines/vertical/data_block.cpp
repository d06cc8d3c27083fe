#include "engines/vertical/data_block.h"

#include <cmath>
#include <string>

#include "app/dati_quadrante.h"
#include "app/run_context.h"
#include "engines/general/text_forms.h"
#include "engines/vertical/text_blocks.h"
#include "engines/vertical/vertical_run.h"
#include "geometry/numerics.h"
#include "runtime/checked_math.h"
#include "runtime/number_text.h"

namespace merivane {

void WriteWallDialData(const RunContext& run, const VerticalRun& work) {
    const DatiQuadrante& d = run.dati;
    const double a = d.Ortostilo;
    const std::string& unit = work.unitText;
    auto cut = [&run](double x, std::string ending) {
        return [&run, x, ending] { return CutText(run, x, ending); };
    };
    // Lengths whose sign depends on the side the style leans to.
    auto length = [&run, &unit](double x) { return Plain(run, std::fabs(T5(x))) + unit; };

    BeginTextBlock(run);
    WriteDataRow(run, "DATI QUADRANTE ", [] { return std::string(); });
    WriteDataRow(run,
                 "latitudine  = ", d.LatitudineGradi.shown([&](double x) { return cut(x, " °"); }));
    WriteDataRow(run, "declinazione  = ",
                 cut(work.foldedDeclination.value_or(d.DeclinazioneDigitata), " °"));
    WriteDataRow(run, "inclinazione = ", [] { return std::string("0 °"); });
    WriteDataRow(run, "longitudine = ", [&] {
        return Plain(run, RoundHalfEven(d.LongitudineDigitata, 5)) + " °";
    });
    WriteDataRow(run, "ortostilo = ", [&] { return Plain(run, a) + unit; });
    // A wall that holds the polar style (facing due east or west, or at the
    // pole; cos D cos phi a residue of the rounded pi) has its style, its
    // substyle and its centre at infinity: none of their rows.
    const bool styleInWall = IsResidue(work.c, 1);
    if (!styleInWall) {
        WriteDataRow(run, "assostilo = ", [&] { return length(Div(a, work.c)); });
        WriteDataRow(run, "sottostilo = ", [&] {
            return length(Div(a, std::tan(work.dataBlockStyleHeight)));
        });
    }
    if (work.centre && !styleInWall) {
        WriteDataRow(run, "ascissa centro = ", cut(work.centre->X, unit));
        WriteDataRow(run, "ordinata centro = ", cut(work.centre->Y, unit));
    }
    // The wall of a plane first entered horizontal has its horizon at
    // infinity: no row.
    WriteDataRow(run,
                 "ordinata orizzonte = ", cut(a * TanOrInfinity(d.InclinazioneIniziale), unit));
    if (work.noonSummer) {
        WriteDataRow(run, "Altezza del sole alle 12 d'estate = ", cut(*work.noonSummer, " °"));
    }
    if (work.noonWinter) {
        WriteDataRow(run, "Altezza del sole alle 12 d'inverno = ", cut(*work.noonWinter, " °"));
    }
    EndTextBlock(run);
}

}  // namespace merivane
