#include "engines/vertical/connect.h"

#include "app/application.h"
#include "engines/vertical/almucantars.h"
#include "engines/vertical/analemma.h"
#include "engines/vertical/asr_curve.h"
#include "engines/vertical/azimuth_lines.h"
#include "engines/vertical/driver.h"
#include "engines/vertical/hour_figures.h"
#include "engines/vertical/hour_system_lines.h"
#include "engines/vertical/hour_system_numbers.h"
#include "engines/vertical/optional_position.h"
#include "engines/vertical/qibla_curve.h"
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
    s.Almucantarat = [](Application& a) { Almucantarat(a); };
    s.CurvaQibla = [](Application& a) { CurvaQibla(a); };
    s.RetteAzimutaliPiana = [](Application& a) { RetteAzimutaliPiana(a); };
    s.CurvaAsr = [](Application& a) { CurvaAsr(a); };
    s.PosizioneOpzionale = [](Application& a) { PosizioneOpzionale(a); };
}

}  // namespace merivane
