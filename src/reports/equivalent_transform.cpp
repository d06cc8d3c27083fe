#include "reports/equivalent_transform.h"

#include <cmath>

#include "app/dati_quadrante.h"
#include "app/leggi_dati.h"
#include "app/run_context.h"
#include "app/unit_factor.h"
#include "geometry/equivalent_wall.h"
#include "geometry/numerics.h"
#include "geometry/plane_geometry.h"
#include "reports/run_value.h"
#include "runtime/angle_helpers.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/number_text.h"
#include "ui/platform.h"

namespace merivane {

// The transformation's key: it writes the equivalent wall, its hemisphere
// and the level plane's mirror.
class Transformation {
public:
    static SkyKey key() { return {}; }
};

namespace {

// One write into a box: its text is computed first, so a failure leaves the
// box as it was.
template <class Box, class ComputeText>
void WriteBox(const RunContext& run, Box DialInputs::*box, ComputeText&& text) {
    Attempt([&] { run.setText(box, text()); });
}

// A horizontal plane: the wall at the colatitude facing north, its horizon
// at infinity, the longitude unchanged.
void WriteHorizontalPlaneWall(const RunContext& run, double phi, double lambda) {
    WriteBox(run, &DialInputs::latitude, [&] { return StrRounded((HalfPi - phi) * 180 / Pi, 5); });
    run.setText(&DialInputs::declination, "180");
    // Runs txtInc_Change: the plane is now vertical.
    run.setText(&DialInputs::inclination, "0");
    run.setText(&DialInputs::horizon, "infinito");
    WriteBox(run, &DialInputs::longitude, [&] { return Str(lambda); });
}

// A wall typed past half a turn is the same wall within it (200 degrees is
// -160, facing north-north-east), as the engines draw it: the snapshot's
// declination, and the dial as first entered where the snapshot has just
// kept it, are brought there before anything is derived from them (the
// sign of the declination tells the side the plane declines to).
void TakeDeclinationWithinHalfATurn(DatiQuadrante& d) {
    d.DeclinazioneGradi = WallDeclinationDegrees(d.DeclinazioneGradi);
    d.DeclinazioneRad = d.DeclinazioneGradi * Pi / 180;
    if (d.QuadranteTrasformato == 0) {
        d.DeclinazioneIniziale = d.DeclinazioneRad;
    }
}

// An inclination beyond about 5.7e307 degrees has no measure in radians
// (times pi it is beyond the range of a number), and neither the wall nor
// the values kept of the plane would be numbers: the command is refused as
// for a box that holds none, before the snapshot reads it into the dial
// state (with the same conversion), a beep or a box written.
void RequireInclinationInRadians(const RunContext& run) {
    if (!std::isfinite(DegreesToRadians(run.in().inclination.value()))) {
        run.refuse(&DialInputs::inclination);
    }
}

}  // namespace

void TrasformaVerticaleEquivalente(const RunContext& run) {
    DatiQuadrante& d = run.dati;

    RequireInclinationInRadians(run);
    const SkyKey key = Transformation::key();
    LeggiDati(run);
    d.TrasformazioneEsatta.get(key).reset();
    TakeDeclinationWithinHalfATurn(d);
    d.TrasformazioneLetta = {d.LatitudineGradi, d.DeclinazioneGradi, d.InclinazioneGradi,
                             d.LongitudineDigitata};
    Attempt([&] { d.LatitudineDigitata = run.in().latitude.reading(); });
    // The hemisphere of the place typed: a southern plane is turned as its
    // northern twin's, and its wall written back with the place's sign.
    const int s = run.sky().hemispheres.place;
    SetUnitFactor(run);
    d.LongitudineEquivalente = d.LongitudineDigitata;

    // The dial as the snapshot read it; phi is never negative there.
    const double phi = d.LatitudineRad, D = d.DeclinazioneRad, i = d.InclinazioneRad;
    const double lambda = d.LongitudineDigitata;  // degrees, west positive
    const double a = d.Ortostilo;                 // typed unit
    if (i == 0) {
        return;
    }
    d.InclinazioneCopia = Sealed<double>(i, key);
    run.platform.beep();

    if (d.InclinazioneGradi == 90) {
        d.TrasformatoOrizzontale = Sealed<int>(1, key);
        WriteHorizontalPlaneWall(run, phi, lambda);
        d.TrasformazioneEsatta.get(key) =
            DatiQuadrante::ExactWall{WholeDegreesWhereResidue((HalfPi - phi) * 180 / Pi), 180, {}};
        return;
    }

    const EquivalentWall wall = EquivalentVerticalWall(phi, D, i, d.DeclinazioneGradi, s);
    // The wall's angles in degrees, each at the whole degree it stands for
    // where it lies a residue away from one, before anything reads them.
    RunValue latitude, declination;
    Compute(latitude, [&] { return WholeDegreesWhereResidue(s * wall.latitude * 180 / Pi); });
    Compute(declination, [&] { return WholeDegreesWhereResidue(wall.declination * 180 / Pi); });
    double deltaLambda = wall.longitudeDifference;  // radians
    const double deltaLambdaDegrees = WholeDegreesWhereResidue(deltaLambda * 180 / Pi);
    if (deltaLambdaDegrees != deltaLambda * 180 / Pi) {
        deltaLambda = deltaLambdaDegrees * Pi / 180;
    }
    d.DifferenzaLongitudine = deltaLambda;
    if (!wall.facesNorth) {
        if (D != 0 && phi != 0) {
            run.platform.beep();
        }
    }

    WriteBox(run, &DialInputs::latitude, [&] { return StrRounded(Need(latitude), 5); });
    WriteBox(run, &DialInputs::declination, [&] { return StrRounded(Need(declination), 5); });
    // Runs txtInc_Change: the plane is now vertical.
    run.setText(&DialInputs::inclination, "0");
    // The inclined plane's horizon ordinate, cut to five decimals.
    RunValue horizon;
    Compute(horizon, [&] { return Checked(a * std::tan(d.InclinazioneCopia.get(key))); });
    WriteBox(run, &DialInputs::horizon, [&] { return Str(Truncate(Need(horizon), 5)); });
    // With the zone time ticked the engines correct by (longitude + 15)
    // degrees: this longitude makes the correction -delta lambda from local
    // true time, or that much off the zone time the plane was drawn in.
    const double start = run.in().zoneTime.ticked() ? lambda : -15;
    WriteBox(run, &DialInputs::longitude, [&] { return Str(start - deltaLambdaDegrees); });
    d.LongitudineEquivalente = lambda - deltaLambdaDegrees;
    run.setState(&DialInputs::zoneTime, CheckState::kTicked);
    // The boxes show the wall to five decimals; the snapshots take it exact.
    // The hemisphere goes with the exact wall: a wall south of the equator
    // by less than the box's five decimals show is still drawn as a
    // southern one, its declination read as a southern wall's.
    Attempt([&] {
        d.TrasformazioneEsatta.get(key) = DatiQuadrante::ExactWall{
            Need(latitude), Need(declination), Need(horizon), *wall.hemispheres.wall};
    });
}

}  // namespace merivane
