#include "engines/vertical/azimuth_lines.h"

#include "app/session.h"
#include "engines/general/azimuth_lines.h"

namespace merivane {

void RetteAzimutaliPiana(Session& app) {
    DatiQuadrante& d = app.dati;
    const DialFrame frame = ReadAzimuthLinePlace(app);
    d.InclinazioneRad = 0;
    // The horizon of a vertical wall passes through the foot.
    AzimuthShadowSide side;
    side.limit = 0;
    if (d.LatitudineRad != 0 && app.mdiForm1.ckAz.value() == CheckBox::kTicked) {
        DrawAzimuthDots(app, d, frame, side);
    }
}

}  // namespace merivane
