#include "engines/vertical/data_block.h"

#include <cmath>
#include <string>

#include "app/session.h"
#include "engines/general/text_forms.h"
#include "engines/vertical/text_blocks.h"
#include "engines/vertical/vertical_run.h"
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
    WriteDataRow(app, "assostilo = ", [&] { return length(Div(a, run.c)); });
    WriteDataRow(app, "sottostilo = ", [&] { return length(Div(a, std::tan(d.ElevazioneStilo))); });
    if (run.centre) {
        WriteDataRow(app, "ascissa centro = ", cut(run.centre->X, unit));
        WriteDataRow(app, "ordinata centro = ", cut(run.centre->Y, unit));
    }
    WriteDataRow(app, "ordinata orizzonte = ", cut(a * std::tan(d.InclinazioneIniziale), unit));
    if (run.noonSummer) {
        WriteDataRow(app, "Altezza del sole alle 12 d'estate = ", cut(*run.noonSummer, " °"));
    }
    if (run.noonWinter) {
        WriteDataRow(app, "Altezza del sole alle 12 d'inverno = ", cut(*run.noonWinter, " °"));
    }
    EndTextBlock(app);
}

}  // namespace merivane
