#include "glyphs/connect.h"

#include "app/application.h"
#include "glyphs/arabic_number.h"
#include "glyphs/hour_numbers.h"
#include "glyphs/roman_figures.h"
#include "glyphs/sign_boundaries.h"
#include "glyphs/zodiac_placement.h"

namespace merivane {

void ConnectHourNumerals(Application& app) {
    app.services.NumeriRomani = NumeriRomani;
    app.services.NumeriArabi = NumeriArabi;
    app.services.NumeroRomano = NumeroRomano;
    app.services.NumeroArabo = NumeroArabo;
}

void ConnectZodiac(Application& app) {
    app.services.ZodiacoDiretta = [](Application& a) { ZodiacoDiretta(a); };
    app.services.SegniLemniscataDecMeno20 = SegniLemniscataDecMeno20;
}

}  // namespace merivane
