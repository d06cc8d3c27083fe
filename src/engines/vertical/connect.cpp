#include "engines/vertical/connect.h"

#include "app/application.h"
#include "engines/vertical/analemma.h"
#include "engines/vertical/driver.h"
#include "engines/vertical/hour_figures.h"
#include "engines/vertical/hour_system_lines.h"
#include "engines/vertical/hour_system_numbers.h"
#include "engines/vertical/style_triangle.h"

namespace merivane {

void ConnectVerticalGenerator(Application& app) {
    Services& s = app.services;
    s.Piana_Esegui = [](Application& a) { Piana_Esegui(a); };
    s.NumeriOrariRomaniPiana = [](Application& a) { NumeriOrariPiana(a, HourFigure::Roman); };
    s.NumeriOrariArabiPiana = [](Application& a) { NumeriOrariPiana(a, HourFigure::Arabic); };
    s.OreItalichePiana = OreItalichePiana;
    s.NumeriItalici = NumeriItalici;
    s.OreBabilonichePiana = OreBabilonichePiana;
    s.NumeriBabilonici = NumeriBabilonici;
    s.OreTemporariePiana = OreTemporariePiana;
    s.NumeriTemporari = NumeriTemporari;
    s.LemniscataPiana = LemniscataPiana;
    s.TriangoloStiloPiana = TriangoloStiloPiana;
}

}  // namespace merivane
