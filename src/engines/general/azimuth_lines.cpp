/*
 * Draws the azimuth lines as dots. An outer loop runs over azimuths and an inner loop over sun
 * declinations; each day's hour angle comes from the azimuth's pivot, and a callback projects that
 * sun and decides whether the point is a shadow. RetteAzimutaliDiretta first reads place and plane
 * again into a copy of the dial state. It draws only while the box is ticked, then unticks it.
 */
#include "engines/general/azimuth_lines.h"

#include <cmath>
#include <optional>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/run_context.h"
#include "app/unit_factor.h"
#include "engines/general/frame.h"
#include "engines/general/projection.h"
#include "geometry/azimuth_geometry.h"
#include "geometry/lit_side.h"
#include "geometry/numerics.h"
#include "geometry/sun_geometry.h"
#include "plot/da_zoza.h"
#include "runtime/constants.h"
#include "runtime/palette.h"
#include "runtime/statement_guard.h"

namespace merivane {

void DrawAzimuthDots(const RunContext& run, double latitude, const DialFrame& frame,
                     const AzimuthDot& dot) {
    daZoza& plot = run.plot;
    const double phi = latitude;  // radians, not 0
    // A takes the 13 values -90, -75, … 90. B depends only on A and the latitude, so it is formed
    // once per azimuth.
    for (double A = -90; A <= 90; A += 15) {
        // The sun stands at azimuth A at the hour angles of its pivot.
        const double B = AzimuthPivot(phi, std::tan(A * Pi / 180));
        for (double degrees = -23.445; degrees <= 23.445; degrees += 0.05) {
            const double delta = degrees * Pi / 180;
            const std::optional<double> t = HourAngleAtAzimuth(phi, B, delta);  // radians
            // No hour angle means the sun never stands at this azimuth on that day, so the
            // declination is skipped.
            if (!t) {
                continue;
            }
            const std::optional<PlanePoint> p = dot(delta, *t);
            if (p && frame.contains(p->X, p->Y)) {
                plot.xPset(p->X, -p->Y, QBColor(6));
            }
        }
    }
}

void DrawAzimuthDots(const RunContext& run, const DatiQuadrante& plane, const DialFrame& frame,
                     const AzimuthShadowSide& side) {
    const double phi = plane.LatitudineRad;
    DrawAzimuthDots(run, phi, frame, [&](double delta, double t) -> std::optional<PlanePoint> {
        PlanePoint p;
        if (!Attempt([&] { p = ProiezioneSole(plane, delta, t); })) {
            return std::nullopt;  // the sun's rays parallel to the plane
        }
        // On a horizontal plane the horizon lies at infinity, so the sun's altitude decides;
        // otherwise the point's ordinate must not exceed the limit.
        const bool shadow =
            side.horizontal ? SunAltitudeSine(phi, delta, t) > 0 : p.Y <= *side.limit;
        return shadow ? std::optional<PlanePoint>(p) : std::nullopt;
    });
}

AzimuthLinePlace ReadAzimuthLinePlace(const RunContext& run, const DialInputs& in) {
    DatiQuadrante& d = run.dati;
    SetUnitFactor(run);
    // The plane starts as a copy of the dial state; only its latitude, declination and orthostyle
    // are replaced, each only where its input reads.
    AzimuthLinePlace place{ReadFrame(in, d.FattoreUnita), d, std::nullopt};
    DatiQuadrante& plane = place.plane;
    Attempt([&] { plane.LatitudineRad = in.northernLatitude() * Pi / 180; });
    Attempt([&] { place.declination = WallDeclinationDegrees(in.declination.value()); });
    // An unreadable declination leaves DeclinazioneDecimale as it was, and the plane then takes
    // that earlier value.
    if (place.declination) {
        d.DeclinazioneDecimale = *place.declination;
    }
    plane.DeclinazioneRad = d.DeclinazioneDecimale * Pi / 180;
    Attempt([&] { plane.Ortostilo = in.orthostyle.value(); });
    return place;
}

void RetteAzimutaliDiretta(const RunContext& run) {
    const DialInputs& in = run.in();
    // The points are projected on the plane as entered, also a horizontal
    // one, where their sun lights it.
    const AzimuthLinePlace place = ReadAzimuthLinePlace(run, in);
    const DatiQuadrante& plane = place.plane;
    const std::optional<LitSide> side = LitSideOfPlane(plane.InclinazioneRad, plane.Ortostilo);

    // At latitude 0 the construction divides by tan(latitude).
    if (in.azimuths.ticked() && plane.LatitudineRad != 0 && side) {
        DrawAzimuthDots(run, plane.LatitudineRad, place.frame, [&](double delta, double t) {
            return LitProiezioneSole(plane, *side, delta, t);
        });
    }
    // Unticked on every run, drawn or not, so the lines appear only in the run in which the box
    // was ticked.
    run.setState(&DialInputs::azimuths, CheckState::kUnticked);
}

}  // namespace merivane
