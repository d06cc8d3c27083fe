/*
 * Keeps the dial the user entered, and the transformed state, consistent across snapshots. The
 * transformation records what it wrote into the boxes. Each snapshot, or each test made before
 * one, compares the boxes with that record, and a mismatch ends the state. While the state lasts,
 * values read from boxes that still show the rounded equivalent wall are swapped for its exact
 * values, and the Iniziale fields keep the dial entered before transforming.
 */
#include "app/first_dial.h"

#include <cmath>

#include "app/dati_quadrante.h"
#include "app/run_context.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/number_text.h"
#include "runtime/statement_guard.h"

namespace merivane {

// The snapshot's key: it takes the exact wall and ends the transformed state.
class FirstDialKeeper {
public:
    static SkyKey key() { return {}; }
};

namespace {

using Dial = DatiQuadrante::WrittenDial;

// Exact equality on all four values, so any retyped digit counts as a new dial.
bool sameDial(const Dial& a, const Dial& b) {
    const SkyKey key = FirstDialKeeper::key();
    return a.latitude.degrees(key) == b.latitude.degrees(key) && a.declination == b.declination &&
           a.inclination == b.inclination && a.longitude == b.longitude;
}

// The dial as the last snapshot read it.
Dial snapshotDial(const DatiQuadrante& d) {
    // Uses the typed longitude, because the transformation overwrites Longitudine with the
    // equivalent wall's.
    return {d.LatitudineGradi, d.DeclinazioneGradi, d.InclinazioneGradi, d.LongitudineDigitata};
}

// The dial the boxes hold, read as a snapshot reads them: a box that cannot
// be read keeps its value of `unread`.
Dial readBoxes(const DialInputs& in, Dial unread) {
    Attempt([&] { unread.latitude = in.latitude.reading(); });
    Attempt([&] { unread.declination = in.declination.value(); });
    Attempt([&] { unread.inclination = in.inclination.value(); });
    Attempt([&] { unread.longitude = in.longitude.value(); });
    return unread;
}

// The exact value that a box read as `boxValue` stands for, where it holds
// `exact` as written (`written`), else the box's value.
double ExactWhereWritten(double boxValue, double exact, double written) {
    // For example, exact 44.1234567 is written as 44.12346. A box read as 44.12346 gives back
    // 44.1234567; a box read as 44.2 stays 44.2.
    return boxValue == written ? exact : boxValue;
}

}  // namespace

void TakeExactWall(DatiQuadrante& d) {
    const SkyKey key = FirstDialKeeper::key();
    const std::optional<DatiQuadrante::ExactWall>& exact = d.TrasformazioneEsatta.get(key);
    if (!exact) {
        return;
    }
    const DatiQuadrante::ExactWall& wall = *exact;
    double& latitude = d.LatitudineGradi.degrees(key);
    latitude = ExactWhereWritten(latitude, wall.latitude, RoundHalfEven(wall.latitude, 5));
    const double declination = ExactWhereWritten(d.DeclinazioneGradi, wall.declination,
                                                 RoundHalfEven(wall.declination, 5));
    // The radians are recomputed only when the exact value replaces the box's, so an untouched
    // declination keeps the snapshot's DeclinazioneRad.
    if (declination != d.DeclinazioneGradi) {
        d.DeclinazioneGradi = declination;
        d.DeclinazioneRad = declination * Pi / 180;
    }
}

void TakeDrawnWall(const RunContext& run) {
    DatiQuadrante& d = run.dati;
    if (run.sky().hemispheres.transformed()) {
        TakeExactWall(d);
    }
    // Always the magnitude: a latitude of -35 is drawn as 35°, about 0.611 rad.
    d.LatitudineRad = d.LatitudineGradi.magnitude() * Pi / 180;
}

namespace {

void endTransformedState(const RunContext& run) {
    // Undoes cmdTrasforma's flag and curve offer, and writes the sealed level-plane flag back to
    // 0.
    run.dati.QuadranteTrasformato = 0;
    run.dati.TrasformatoOrizzontale = Sealed<int>(0, FirstDialKeeper::key());
    run.offerRealSkyCurves(true);
}

}  // namespace

bool BoxesHoldTransformedDial(const DatiQuadrante& d, const DialInputs& in) {
    // Unreadable boxes fall back to the last snapshot's values.
    return sameDial(readBoxes(in, snapshotDial(d)), d.TrasformazioneScritta);
}

void KeepFirstDial(const RunContext& run, DrawnLatitude drawn) {
    DatiQuadrante& d = run.dati;
    // Ending comes first, so the tests below see QuadranteTrasformato 0 and refresh the Iniziale
    // fields from the new dial.
    if (d.QuadranteTrasformato != 0 && !sameDial(snapshotDial(d), d.TrasformazioneScritta)) {
        endTransformedState(run);
    }
    if (d.QuadranteTrasformato != 0) {
        TakeExactWall(d);
    }
    // The exact latitude was taken just before, so these radians derive from it. A failed step
    // leaves LatitudineRad as it was.
    Attempt([&] {
        d.LatitudineRad =
            drawn == DrawnLatitude::NorthernTwin
                ? d.LatitudineGradi.magnitude() * Pi / 180
                : Checked(d.LatitudineGradi.degrees(FirstDialKeeper::key()) * Pi / 180);
    });
    if (d.QuadranteTrasformato != 0) {
        // A transformed dial keeps the Iniziale fields of the dial entered before it.
        return;
    }
    d.LatitudineIniziale = d.LatitudineRad;
    d.DeclinazioneIniziale = d.DeclinazioneRad;
    d.InclinazioneIniziale = d.InclinazioneRad;
    d.LongitudineIniziale = d.LongitudineDigitata;
    d.InclinazioneInizialeGradi = d.InclinazioneGradi;
    d.DifferenzaLongitudine = 0;
}

void EndTransformedStateOnNewDial(const RunContext& run) {
    if (run.dati.QuadranteTrasformato == 0) {
        return;
    }
    // Reads the boxes themselves, since no snapshot of them exists yet.
    if (!BoxesHoldTransformedDial(run.dati, run.in())) {
        endTransformedState(run);
    }
}

bool HoldsTransformedLevelPlane(const RunContext& run) {
    EndTransformedStateOnNewDial(run);
    // An initial inclination of ±90 is a plane first entered as horizontal.
    return run.dati.QuadranteTrasformato == 1 &&
           std::fabs(run.dati.InclinazioneInizialeGradi) == 90;
}

void RememberTransformedDial(const RunContext& run) {
    auto& written = run.dati.TrasformazioneScritta;
    // Falls back to the previous record, so an unreadable box keeps what was recorded for it.
    written = readBoxes(run.in(), written);
}

double TransformedHorizon(const DatiQuadrante& dati, double boxValue) {
    const std::optional<DatiQuadrante::ExactWall>& wall =
        dati.TrasformazioneEsatta.get(FirstDialKeeper::key());
    if (dati.QuadranteTrasformato == 0 || !wall || !wall->horizon) {
        return boxValue;
    }
    const double exact = *wall->horizon;
    // Cut, not rounded: 12.3456789 is written 12.34567.
    return ExactWhereWritten(boxValue, exact, Truncate(exact, 5));
}

std::optional<double> FirstPlaneHorizon(const DatiQuadrante& dati, double style) {
    // At 90° or more there is no finite horizon. For example, style 10 with i0 at 30° gives about
    // 5.774. A failed Checked leaves the result empty.
    if (dati.InclinazioneIniziale >= HalfPi) {
        return std::nullopt;
    }
    std::optional<double> horizon;
    Attempt([&] { horizon = Checked(style * std::tan(dati.InclinazioneIniziale)); });
    return horizon;
}

}  // namespace merivane
