/*
 * Fills the application's Services table with the vertical generator's entry points. After this
 * call, code that holds only Services reaches these functions through their slots. A slot this
 * function does not set is left as it was.
 */
#include "engines/vertical/connect.h"

#include "app/run_context.h"
#include "app/services.h"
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

void ConnectVerticalGenerator(Services& s) {
    s.Piana_Esegui = Piana_Esegui;
    // Both hour-figure slots call NumeriOrariPiana. Each lambda fixes the figure style, Roman here
    // and Arabic below, because the slot passes only the run.
    s.NumeriOrariRomaniPiana = [](const RunContext& run) {
        NumeriOrariPiana(run, HourFigure::Roman);
    };
    s.NumeriOrariArabiPiana = [](const RunContext& run) {
        NumeriOrariPiana(run, HourFigure::Arabic);
    };
    s.OreItalichePiana = OreItalichePiana;
    s.NumeriItalici = NumeriItalici;
    s.OreBabilonichePiana = OreBabilonichePiana;
    s.NumeriBabilonici = NumeriBabilonici;
    s.OreTemporariePiana = OreTemporariePiana;
    s.NumeriTemporari = NumeriTemporari;
    s.LemniscataPiana = LemniscataPiana;
    s.TriangoloStiloPiana = TriangoloStiloPiana;
    s.Almucantarat = Almucantarat;
    s.CurvaQibla = CurvaQibla;
    // Unlike the slots around it, this function also takes a VerticalRun, where it leaves the
    // folded declination for the data block.
    s.RetteAzimutaliPiana = RetteAzimutaliPiana;
    s.CurvaAsr = CurvaAsr;
    s.PosizioneOpzionale = PosizioneOpzionale;
}

}  // namespace merivane
