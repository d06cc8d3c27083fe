/*
 * Draws the vertical dial's azimuth dots with the general generator's reader. It keeps the folded
 * declination for the later data block and forces the plane vertical.
 */
#include "engines/vertical/azimuth_lines.h"

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/run_context.h"
#include "engines/general/azimuth_lines.h"
#include "engines/vertical/vertical_run.h"

namespace merivane {

void RetteAzimutaliPiana(const RunContext& run, VerticalRun& work) {
    const DialInputs& in = run.in();
    AzimuthLinePlace place = ReadAzimuthLinePlace(run, in);
    // An empty declination leaves work.foldedDeclination as it was.
    if (place.declination) {
        work.foldedDeclination = place.declination;
    }
    place.plane.InclinazioneRad = 0;
    // The horizon of a vertical wall passes through the foot.
    AzimuthShadowSide side;
    side.limit = 0;
    // At latitude 0, or with Az unticked, no dot is drawn.
    if (place.plane.LatitudineRad != 0 && in.azimuths.ticked()) {
        DrawAzimuthDots(run, place.plane, place.frame, side);
    }
}

}  // namespace merivane
