#include "glyphs/connect.h"

#include "app/session.h"
#include "glyphs/arabic_number.h"
#include "glyphs/hour_numbers.h"
#include "glyphs/roman_figures.h"
#include "glyphs/sign_boundaries.h"
#include "glyphs/zodiac_placement.h"

namespace merivane {

void ConnectHourNumerals(Session& app) {
    app.services.NumeriRomani = NumeriRomani;
    app.services.NumeriArabi = NumeriArabi;
    app.services.NumeroRomano = NumeroRomano;
    app.services.NumeroArabo = NumeroArabo;
}

void ConnectZodiac(Session& app) {
    app.services.ZodiacoDiretta = [](Session& a) { ZodiacoDiretta(a); };
    app.services.SegniLemniscataDecMeno20 = SegniLemniscataDecMeno20;
}

}  // namespace merivane
