#include "engines/vertical/azimuth_lines.h"

#include "app/dial_inputs.h"
#include "app/session.h"
#include "engines/general/azimuth_lines.h"

namespace merivane {

void RetteAzimutaliPiana(Session& app) {
    const DialInputs in = ReadDialInputs(app.mdiForm1);
    DatiQuadrante& d = app.dati;
    const DialFrame frame = ReadAzimuthLinePlace(app, in);
    d.InclinazioneRad = 0;
    // The horizon of a vertical wall passes through the foot.
    AzimuthShadowSide side;
    side.limit = 0;
    if (d.LatitudineRad != 0 && in.azimuths.ticked()) {
        DrawAzimuthDots(app, d, frame, side);
    }
}

}  // namespace merivane
