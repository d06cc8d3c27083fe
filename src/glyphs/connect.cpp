#include "glyphs/connect.h"

#include "app/services.h"
#include "glyphs/arabic_number.h"
#include "glyphs/hour_numbers.h"
#include "glyphs/roman_figures.h"
#include "glyphs/sign_boundaries.h"
#include "glyphs/zodiac_placement.h"

namespace merivane {

void ConnectHourNumerals(Services& services) {
    services.NumeriRomani = NumeriRomani;
    services.NumeriArabi = NumeriArabi;
    services.NumeroRomano = NumeroRomano;
    services.NumeroArabo = NumeroArabo;
}

void ConnectZodiac(Services& services) {
    // ZodiacoDiretta has a second form that takes the hand-off of its signs.
    services.ZodiacoDiretta = static_cast<void (*)(const RunContext&)>(ZodiacoDiretta);
    services.SegniLemniscataDecMeno20 = SegniLemniscataDecMeno20;
}

}  // namespace merivane
