#include "engines/vertical/hour_system_numbers.h"

#include <optional>
#include <string>
#include <vector>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/run_context.h"
#include "engines/vertical/hour_system_sun.h"
#include "engines/vertical/wall_lines.h"
#include "geometry/real_sky.h"
#include "geometry/sun_geometry.h"
#include "plot/da_zoza.h"
#include "runtime/constants.h"
#include "runtime/palette.h"

namespace merivane {

namespace {

// The sun's declination of the June solstice, degrees.
constexpr double kSolstice = 23.445;
constexpr Rgb kWhite = 16777215;

struct HourNumber {
    double hour;       // of its system
    std::string text;  // as written
};

// One member of the hour-system numbers.
struct HourSystemNumbers {
    SystemHourAngle hourAngle;
    std::vector<HourNumber> numbers;
    Rgb colour;
    bool italic;  // the half-hour shift of ckFunzione
    // On a dial first entered as horizontal nothing is written.
    bool forVerticalDialOnly;
};

std::vector<HourNumber> numbered(const std::vector<int>& hours, bool padded) {
    std::vector<HourNumber> numbers;
    for (int n : hours) {
        const std::string figures = std::to_string(n);
        numbers.push_back({static_cast<double>(n), padded ? " " + figures + " " : figures});
    }
    return numbers;
}

const HourSystemNumbers& babylonian() {
    static const HourSystemNumbers member{
        BabylonianHourAngle, numbered({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, true),
        QBColor(13), false, true};
    return member;
}
const HourSystemNumbers& temporary() {
    static const HourSystemNumbers member{TemporaryHourAngle,
                                          numbered({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, false),
                                          QBColor(6), false, false};
    return member;
}
const HourSystemNumbers& italic() {
    static const HourSystemNumbers member{
        ItalicHourAngle, numbered({12, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}, true),
        RGB(255, 0, 0), true, true};
    return member;
}

// Each number at its hour on the June solstice, where the tip's shadow of
// the real sun falls inside the frame and on the sheet: none where that sun
// does not light the plane.
void placeNumbers(const RunContext& run, const DialInputs& in, const HourSystemNumbers& member,
                  const DialFrame& frame) {
    DatiQuadrante& d = run.dati;
    const std::optional<LitSide> side = LitSideOfWall(run);
    if (!side) {
        return;  // no sun lights a plane facing the ground
    }
    const RealSky& sky = run.sky();
    // The real place's summer solstice, where the drawing holds it: the day
    // on which every hour a line of the system counts has its sun.
    const double summer = sky.summerOnDrawing() * kSolstice * Pi / 180;  // drawn
    const SunDay solstice = sky.dayOfDrawn(summer);
    const double shift = member.italic && in.alternative.ticked() ? 0.5 : 0;
    for (const HourNumber& number : member.numbers) {
        const HourSystemSun sun =
            SunAtSystemHour(d, sky, *side, member.hourAngle, number.hour + shift, solstice);
        if (sun.point && frame.contains(sun.point->X, sun.point->Y) &&
            run.plot.onSheet(sun.point->X, -sun.point->Y)) {
            run.plot.Dati(number.text, sun.point->X, -sun.point->Y, true);
        }
    }
}

void writeNumbers(const RunContext& run, const DialInputs& in, const HourSystemNumbers& member) {
    daZoza& plot = run.plot;
    const DialFrame frame = StartWallLine(run);
    plot.setForeColor(member.colour);
    if (!(member.forVerticalDialOnly && run.dati.InclinazioneInizialeGradi == 90)) {
        placeNumbers(run, in, member, frame);
    }
    plot.setForeColor(kWhite);
}

}  // namespace

void NumeriBabilonici(const RunContext& run) {
    writeNumbers(run, run.in(), babylonian());
}

void NumeriTemporari(const RunContext& run) {
    writeNumbers(run, run.in(), temporary());
}

void NumeriItalici(const RunContext& run) {
    writeNumbers(run, run.in(), italic());
}

}  // namespace merivane
