/*
 * Fills the driver's Services slots with this generator's line routines; the driver's family table
 * and analemma choice reach these routines through the slots, which hold them only after this has
 * run.
 */
#include "engines/general/line_families.h"

#include "app/services.h"
#include "engines/general/analemma.h"
#include "engines/general/day_lines.h"
#include "engines/general/equinoctial_line.h"
#include "engines/general/hour_systems.h"
#include "engines/general/substyle_hours.h"

namespace merivane {

void ConnectLineFamilies(Services& s) {
    s.LineeDiurneDiretta = LineeDiurneDiretta;
    s.EquinozialeDiretta = EquinozialeDiretta;
    s.LemniscataDiretta = LemniscataDiretta;
    s.LemniscataSudDiretta = LemniscataSudDiretta;
    s.OreItalicheDiretta = OreItalicheDiretta;
    s.OreBabilonicheDiretta = OreBabilonicheDiretta;
    s.OreTemporarieDiretta = OreTemporarieDiretta;
    s.OreSustilariDiretta = OreSustilariDiretta;
}

}  // namespace merivane
