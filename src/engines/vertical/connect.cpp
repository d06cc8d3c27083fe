#include "engines/vertical/connect.h"

#include "app/session.h"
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

void ConnectVerticalGenerator(Session& app) {
    Services& s = app.services;
    s.Piana_Esegui = [](Session& a) { Piana_Esegui(a); };
    s.NumeriOrariRomaniPiana = [](Session& a) { NumeriOrariPiana(a, HourFigure::Roman); };
    s.NumeriOrariArabiPiana = [](Session& a) { NumeriOrariPiana(a, HourFigure::Arabic); };
    s.OreItalichePiana = OreItalichePiana;
    s.NumeriItalici = NumeriItalici;
    s.OreBabilonichePiana = OreBabilonichePiana;
    s.NumeriBabilonici = NumeriBabilonici;
    s.OreTemporariePiana = OreTemporariePiana;
    s.NumeriTemporari = NumeriTemporari;
    s.LemniscataPiana = LemniscataPiana;
    s.TriangoloStiloPiana = TriangoloStiloPiana;
    s.Almucantarat = [](Session& a) { Almucantarat(a); };
    s.CurvaQibla = [](Session& a) { CurvaQibla(a); };
    s.RetteAzimutaliPiana = [](Session& a) { RetteAzimutaliPiana(a); };
    s.CurvaAsr = [](Session& a) { CurvaAsr(a); };
    s.PosizioneOpzionale = [](Session& a) { PosizioneOpzionale(a); };
}

}  // namespace merivane
