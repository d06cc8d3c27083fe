#include "engines/vertical/connect.h"

#include "app/run_context.h"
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
    s.Piana_Esegui = [](const RunContext& run) { Piana_Esegui(run.session()); };
    s.NumeriOrariRomaniPiana = [](const RunContext& run) { NumeriOrariPiana(run.session(), HourFigure::Roman); };
    s.NumeriOrariArabiPiana = [](const RunContext& run) { NumeriOrariPiana(run.session(), HourFigure::Arabic); };
    s.OreItalichePiana = [](const RunContext& run) { OreItalichePiana(run.session()); };
    s.NumeriItalici = [](const RunContext& run) { NumeriItalici(run.session()); };
    s.OreBabilonichePiana = [](const RunContext& run) { OreBabilonichePiana(run.session()); };
    s.NumeriBabilonici = [](const RunContext& run) { NumeriBabilonici(run.session()); };
    s.OreTemporariePiana = [](const RunContext& run) { OreTemporariePiana(run.session()); };
    s.NumeriTemporari = [](const RunContext& run) { NumeriTemporari(run.session()); };
    s.LemniscataPiana = [](const RunContext& run) { LemniscataPiana(run.session()); };
    s.TriangoloStiloPiana = [](const RunContext& run) { TriangoloStiloPiana(run.session()); };
    s.Almucantarat = [](const RunContext& run) { Almucantarat(run.session()); };
    s.CurvaQibla = [](const RunContext& run) { CurvaQibla(run.session()); };
    s.RetteAzimutaliPiana = [](const RunContext& run) { RetteAzimutaliPiana(run.session()); };
    s.CurvaAsr = [](const RunContext& run) { CurvaAsr(run.session()); };
    s.PosizioneOpzionale = [](const RunContext& run) { PosizioneOpzionale(run.session()); };
}

}  // namespace merivane
