#pragma once
// For now the two analemmas and the fundamental-data tables (engines/general/
// analemma.cpp, engines/vertical/analemma.cpp, reports/
// fundamental_data_tables.cpp) read the transformation's flag of a level
// plane themselves, the one reading of the sealed record outside its
// writers and the real sky's home (app/sky_key.h); they are to ask the run's
// sky (RealSky::levelPlaneWall), and this header goes.

#include "app/dati_quadrante.h"

namespace merivane {

class LevelPlaneFlagReader {
public:
    // "Trasforma" turned a level plane into the wall the dial state holds
    // (TrasformatoOrizzontale 1).
    static bool transformedLevelPlane(const DatiQuadrante& d) {
        return d.TrasformatoOrizzontale.get(SkyKey()) == 1;
    }
};

}  // namespace merivane
