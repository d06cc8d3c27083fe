/*
 * Fills the application's service slots with the general generator's entry points (driver, style
 * triangle, azimuth lines, Asr and Qibla curves), then lets ConnectLineFamilies fill its own.
 */
#include "engines/general/connect.h"

#include "app/services.h"
#include "engines/general/asr_curve.h"
#include "engines/general/azimuth_lines.h"
#include "engines/general/driver.h"
#include "engines/general/line_families.h"
#include "engines/general/qibla_curve.h"
#include "engines/general/style_triangle.h"

namespace merivane {

void ConnectGeneralGenerator(Services& s) {
    s.GraficaDiretta = GraficaDiretta;
    s.TriangoloStiloDiretta = TriangoloStiloDiretta;
    s.RetteAzimutaliDiretta = RetteAzimutaliDiretta;
    s.AsrCurve = AsrCurve;
    s.QiblaCurve = QiblaCurve;
    ConnectLineFamilies(s);
}

}  // namespace merivane
