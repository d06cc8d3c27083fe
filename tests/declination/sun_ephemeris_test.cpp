// The board's sun against a standard ephemeris (tests/fixtures/
// sun_ephemeris.csv, made once from python3-ephem by
// tools/make_sun_ephemeris_fixture.py): twenty instants from 1850 to 2100 in
// both hemispheres agree within what the low-precision series can give.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "declination/eq_tempo.h"
#include "declination/wall_declination.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"
#include "support/crlf_lines.h"

namespace merivane::testing {
namespace {

struct Reference {
    std::vector<std::string> texts;  // the instant and the place as written
    UtInstant instant;
    double latitude, longitude, zone;
    double e;                  // minutes
    double declination;        // degrees
    double rightAscension;     // hours
    double altitude, azimuth;  // degrees
    double noon;               // clock hours in the zone
    std::optional<double> rise, set;
};

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    for (std::string field; std::getline(stream, field, ',');) {
        fields.push_back(field);
    }
    if (!line.empty() && line.back() == ',') {
        fields.emplace_back();
    }
    return fields;
}

std::vector<Reference> References() {
    std::ifstream file(std::string(MERIVANE_FIXTURES_DIR) + "/sun_ephemeris.csv");
    std::vector<Reference> references;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const std::vector<std::string> f = Fields(line);
        if (f.size() != 17) {
            ADD_FAILURE() << "bad fixture line: " << line;
            continue;
        }
        Reference r;
        r.texts.assign(f.begin(), f.begin() + 9);
        r.instant = {Val(f[0]), Val(f[1]), Val(f[2]), Val(f[3]), Val(f[4]), Val(f[5])};
        r.latitude = Val(f[6]);
        r.longitude = Val(f[7]);
        r.zone = Val(f[8]);
        r.e = Val(f[9]);
        r.declination = Val(f[10]);
        r.rightAscension = Val(f[11]);
        r.altitude = Val(f[12]);
        r.azimuth = Val(f[13]);
        r.noon = Val(f[14]);
        if (!f[15].empty()) {
            r.rise = Val(f[15]);
            r.set = Val(f[16]);
        }
        references.push_back(r);
    }
    return references;
}

std::string Describe(const Reference& r) {
    std::string text;
    for (const std::string& field : r.texts) {
        text += field + " ";
    }
    return text;
}

// The difference a - b brought into (-period / 2, period / 2].
double Wrapped(double a, double b, double period) {
    double d = std::fmod(a - b, period);
    if (d > period / 2) {
        d -= period;
    } else if (d <= -period / 2) {
        d += period;
    }
    return d;
}

// Tolerances: what the series (mean elements, no nutation or aberration,
// mean obliquity) and taking E and the declination at the typed instant
// for the whole day can give.
constexpr double kSecondsOfE = 5;
constexpr double kDeclinationDegrees = 0.01;
constexpr double kSecondsOfRightAscension = 5;
constexpr double kAltitudeDegrees = 0.02;
constexpr double kAzimuthDegrees = 0.03;  // with the sun below 70 degrees
constexpr double kNoonSeconds = 30;
constexpr double kRiseSetMinutes = 5;  // below 60 degrees of latitude

TEST(SunAgainstEphemeris, EquationOfTimeDeclinationAndRightAscension) {
    const std::vector<Reference> references = References();
    ASSERT_GE(references.size(), 20u);
    for (const Reference& r : references) {
        SCOPED_TRACE(Describe(r));
        RisultatiEqTempo risultati;
        double delta = 0;
        const double e = EqTempo(r.instant, risultati, delta);
        EXPECT_NEAR(e * 60, r.e * 60, kSecondsOfE);
        EXPECT_NEAR(delta * 180 / Pi, r.declination, kDeclinationDegrees);
        const double hours = risultati.AscensioneRettaOra + risultati.AscensioneRettaMinuti / 60 +
                             risultati.AscensioneRettaSecondi / 3600;
        EXPECT_NEAR(Wrapped(hours, r.rightAscension, 24) * 3600, 0, kSecondsOfRightAscension);
    }
}

TEST(SunAgainstEphemeris, AltitudeAzimuthNoonSunriseAndSunset) {
    int risings = 0;
    for (const Reference& r : References()) {
        SCOPED_TRACE(Describe(r));
        SunAtInstant sun;
        sun.equationOfTime = EqTempo(r.instant, sun.risultati, sun.declination);
        DeclinationInputs inputs;
        inputs.latitude = r.latitude;
        inputs.longitude = r.longitude;
        inputs.instant = r.instant;
        inputs.zone = r.zone;
        const DeclinationSolution s = SolveWallDeclination(inputs, sun);
        EXPECT_NEAR(s.altitude, r.altitude, kAltitudeDegrees);
        if (r.altitude < 70) {
            EXPECT_NEAR(Wrapped(s.azimuth, r.azimuth, 360), 0, kAzimuthDegrees);
        }
        EXPECT_NEAR(s.noon * 3600, r.noon * 3600, kNoonSeconds);
        if (std::fabs(r.latitude) < 60) {
            ASSERT_TRUE(r.rise.has_value());
            EXPECT_NEAR(s.sunrise * 60, *r.rise * 60, kRiseSetMinutes);
            EXPECT_NEAR(s.sunset * 60, *r.set * 60, kRiseSetMinutes);
            ++risings;
        }
    }
    EXPECT_GE(risings, 15);
}

// The measuring principle end to end: an angle measured at the typed instant
// from a wall of declination 30 degrees west gives back 30 and "West" while
// the sun stands above the horizon; below it there is no shadow to measure
// and no declination is given.
using SunAgainstEphemerisOnTheBoard = BoardTest;

TEST_F(SunAgainstEphemerisOnTheBoard, AWallOfDeclination30WestIsFoundAgain) {
    int measured = 0;
    for (const Reference& r : References()) {
        if (r.altitude >= 70) {
            continue;
        }
        SCOPED_TRACE(Describe(r));
        const std::vector<std::string>& t = r.texts;
        setPlace(t[6], t[7]);
        setInstant(t[2], t[1], t[0], t[3], t[4], t[5]);
        board.TxtFuso.setText(t[8]);
        const double angle = r.latitude > 0 ? r.azimuth - 30 : 30 - r.azimuth;
        std::ostringstream angleText;
        angleText.precision(10);
        angleText << std::fixed << angle;
        board.txtAngle.setText(angleText.str());
        const std::string line = SplitCrLf(run())[1];
        const std::string label = "Declinazione del quadrante solare: ";
        ASSERT_TRUE(line.starts_with(label)) << line;
        const std::string declination = line.substr(label.size());
        if (r.altitude < -kAltitudeDegrees) {
            EXPECT_EQ(declination, "il Sole è sotto l'orizzonte, nessuna ombra da misurare");
        } else if (r.altitude > kAltitudeDegrees) {
            EXPECT_NEAR(Val(declination), 30, kAzimuthDegrees + 0.00005) << declination;
            EXPECT_TRUE(declination.ends_with("    West")) << declination;
            ++measured;
        }
    }
    EXPECT_GE(measured, 10);
}

}  // namespace
}  // namespace merivane::testing
