#include "glyphs/connect.h"

#include "app/run_context.h"
#include "app/session.h"
#include "glyphs/arabic_number.h"
#include "glyphs/hour_numbers.h"
#include "glyphs/roman_figures.h"
#include "glyphs/sign_boundaries.h"
#include "glyphs/zodiac_placement.h"

namespace merivane {

void ConnectHourNumerals(Session& app) {
    app.services.NumeriRomani = [](const RunContext& run) { NumeriRomani(run.session()); };
    app.services.NumeriArabi = [](const RunContext& run) { NumeriArabi(run.session()); };
    app.services.NumeroRomano = [](const RunContext& run, double x, double y, double angle, double n, int k) {
        NumeroRomano(run.session(), x, y, angle, n, k);
    };
    app.services.NumeroArabo = [](const RunContext& run, double x, double y, double angle, double n, int k) {
        NumeroArabo(run.session(), x, y, angle, n, k);
    };
}

void ConnectZodiac(Session& app) {
    app.services.ZodiacoDiretta = [](const RunContext& run) { ZodiacoDiretta(run.session()); };
    app.services.SegniLemniscataDecMeno20 = [](const RunContext& run) { SegniLemniscataDecMeno20(run.session()); };
}

}  // namespace merivane
