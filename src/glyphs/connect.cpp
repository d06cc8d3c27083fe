#include "glyphs/connect.h"

#include "app/application.h"
#include "glyphs/arabic_number.h"
#include "glyphs/hour_numbers.h"
#include "glyphs/roman_figures.h"

namespace merivane {

void ConnectHourNumerals(Application& app) {
    app.services.NumeriRomani = NumeriRomani;
    app.services.NumeriArabi = NumeriArabi;
    app.services.NumeroRomano = NumeroRomano;
    app.services.NumeroArabo = NumeroArabo;
}

}  // namespace merivane
