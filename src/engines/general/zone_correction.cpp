/*
 * Stores the real place's longitude and LongitudineFuso in the dial state, then asks the run's
 * real sky for the zone correction at LongitudineFuso's radians.
 */
#include "engines/general/zone_correction.h"

#include "app/dati_quadrante.h"
#include "app/run_context.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/statement_guard.h"

namespace merivane {

std::optional<double> TakeZoneCorrection(const RunContext& run) {
    DatiQuadrante& d = run.dati;
    const RealSky& sky = run.sky();
    d.Longitudine = sky.longitude;
    d.LongitudineFuso = d.Longitudine + 15;
    std::optional<double> correction;
    // Checked and drawnZoneCorrection run in one Attempt: either one throwing leaves correction
    // empty, and the caller draws nothing.
    Attempt([&] { correction = sky.drawnZoneCorrection(Checked(d.LongitudineFuso * Pi / 180)); });
    return correction;
}

}  // namespace merivane
