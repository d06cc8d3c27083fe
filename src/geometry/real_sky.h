#pragma once
// Where a drawing holds the real sky: the one answer every generator, table,
// mark and place on a dial asks.
//
// A dial south of the equator is drawn as its northern twin, which the user
// mirrors with "Invert X": the twin holds the real sun of declination d at
// -d, the same hour angle. A transformed plane is drawn as its equivalent
// vertical wall, itself drawn as its twin where that wall lies south of the
// equator, and the real place's hour angles move by the difference of
// longitude between the two. The wall of a level plane faces the pole at the
// colatitude: it holds each real sun at the opposite declination once more,
// and the real sun lights the level plane exactly while that drawn sun
// stands behind the wall.
//
// A RealSky holds those facts of one drawing and converts: the real sun to
// the declination and hour angle at which the drawing holds it, back, and
// which drawn shadows stand for a real sun that lights the real plane. Angles
// in radians unless named otherwise; a declination converts in any unit.

#include <optional>

#include "geometry/hemisphere.h"
#include "geometry/lit_side.h"
#include "geometry/sun_days.h"

namespace merivane {

struct RealSky {
    // The real place's, the equivalent wall's and the drawing's: whether the
    // dial is drawn as its northern twin.
    DialHemispheres hemispheres;
    // The drawing is the equivalent wall of a level plane.
    bool levelPlaneWall = false;
    // The real place: latitude (radians, north positive) and longitude
    // (degrees, west positive).
    double latitude = 0;
    double longitude = 0;
    // Added to the real place's hour angle on the drawn plane: the difference
    // of longitude of a transformed dial, whose drawing is its equivalent
    // wall's; 0 where the real plane is drawn. 0 as well in the sky of a
    // drawing that a mark is added to later, which takes its hour angles
    // from the longitude box: the wall the mark stands on brings its own
    // difference of longitude.
    double hourAngleShift = 0;
    // The inclination of the real plane (radians) where the sky is taken on
    // another plane that holds its shadows: the equivalent wall of a
    // transformed dial, or the wall on which a mark added to a level or
    // inclined plane's drawing stands. Its horizon and face decide which
    // suns light it. None where the sky is taken on the real plane itself.
    std::optional<double> realInclination;

    // The declination at which the drawing holds the real sun of declination
    // `real`, and the real sun's of the one it holds at `drawn`.
    double drawnDeclination(double real) const { return declinationSign() * real; }
    double realDeclination(double drawn) const { return declinationSign() * drawn; }
    // The drawn hour angle of the real place's hour angle t, within half a
    // turn.
    double drawnHourAngle(double t) const;
    // The same move for a correction c that a curve subtracts from a time
    // of the zone (the real place's hour angle of zone time T is T - c): the
    // drawing holds that sun at T - drawnZoneCorrection(c). Not folded, so
    // that the dial a run draws on its own plane keeps c to its last bit.
    double drawnZoneCorrection(double c) const { return c - hourAngleShift; }
    // The sign of the declination at which the drawing holds the real
    // place's summer solstice sun (+23.445 degrees north of the equator,
    // -23.445 south of it): +1 where the drawing's day line of +23.445 is
    // the real summer's. Every table names its seasons by it.
    int summerOnDrawing() const;
    // A place on the Earth as the drawing takes it, and back: the twin
    // stands for the world mirrored across the equator, so a direction on
    // the Earth (the Qibla's) is drawn from the mirrored places.
    double twinLatitude(double latitude) const { return hemispheres.drawing * latitude; }

    // The sky of the real plane itself, for a table worked out on the plane
    // first entered rather than on its equivalent wall, or one that keeps
    // the real plane's declinations and turns the wall's hour angles half a
    // turn instead (levelPlaneHalfTurn): the twin where the drawing is one,
    // without the level plane's mirror.
    RealSky onRealPlane() const;
    // The half turn of hour angle (radians) that carries a sun of the real
    // plane onto the line the level plane's wall holds it on: the wall holds
    // the real sun of declination d at -d, whose shadow falls on the line of
    // the sun at d half a turn away. pi on that wall, 0 on any other.
    double levelPlaneHalfTurn() const;

    // Where a real sun lights the plane drawn with inclination
    // `drawnInclination` and orthostyle `style` (the horizon comes in its
    // unit): the real plane's horizon and face, and the level plane's
    // mirror. Empty where no sun lights the plane (one facing the ground) or
    // its horizon cannot be computed.
    std::optional<LitSide> litSide(double drawnInclination, double style) const;
    // The real plane's face alone: a drawn shadow whose real sun stands in
    // front of the real plane lights(), whatever the horizon.
    LitSide face() const;

    // The days a line family samples (SampleYear's counter, degrees), each
    // at its drawn declination with the semi-diurnal arc (the hour angle of
    // sunset, 0 to pi; empty on a day it neither rises nor sets) of its real
    // sun at the real place.
    SampledYear sampleYear(double first, double last, double step) const;
    // The day of the sun that the drawing holds at declination `drawn`, as
    // sampleYear gives each.
    SunDay dayOfDrawn(double drawn) const;

private:
    int declinationSign() const { return hemispheres.drawing * (levelPlaneWall ? -1 : 1); }
};

}  // namespace merivane
