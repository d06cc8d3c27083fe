#include "engines/general/line_families.h"

#include "app/run_context.h"
#include "app/session.h"
#include "engines/general/analemma.h"
#include "engines/general/day_lines.h"
#include "engines/general/equinoctial_line.h"
#include "engines/general/hour_systems.h"
#include "engines/general/substyle_hours.h"

namespace merivane {

void ConnectLineFamilies(Session& app) {
    Services& s = app.services;
    s.LineeDiurneDiretta = [](const RunContext& run) { LineeDiurneDiretta(run.session()); };
    s.EquinozialeDiretta = [](const RunContext& run) { EquinozialeDiretta(run.session()); };
    s.LemniscataDiretta = [](const RunContext& run) { LemniscataDiretta(run.session()); };
    s.LemniscataSudDiretta = [](const RunContext& run) { LemniscataSudDiretta(run.session()); };
    s.OreItalicheDiretta = [](const RunContext& run) { OreItalicheDiretta(run.session()); };
    s.OreBabilonicheDiretta = [](const RunContext& run) { OreBabilonicheDiretta(run.session()); };
    s.OreTemporarieDiretta = [](const RunContext& run) { OreTemporarieDiretta(run.session()); };
    s.OreSustilariDiretta = [](const RunContext& run) { OreSustilariDiretta(run.session()); };
}

}  // namespace merivane
