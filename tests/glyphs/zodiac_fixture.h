#pragma once
// The twelve zodiac signs drawn on a plot control large enough to keep every
// point they store, and their canvas calls read back from the display lists
// in drawing order.

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "glyph_fixture.h"
#include "glyphs/zodiac_signs.h"
#include "runtime/constants.h"

namespace merivane::testing {

struct NamedSign {
    const char* name;
    ZodiacSignRoutine draw;
};

inline const std::vector<NamedSign>& TwelveSigns() {
    static const std::vector<NamedSign> signs = {
        {"Libra", SegnoBilancia},
        {"Gemini", SegnoGemelli},
        {"Taurus", SegnoToro},
        {"Aquarius", SegnoAcquario},
        {"Sagittarius", SegnoSagittario},
        {"Scorpio", SegnoScorpione},
        {"Pisces", SegnoPesci},
        {"Capricorn", SegnoCapricorno},
        {"Aries", SegnoAriete},
        {"Virgo", SegnoVergine},
        {"Leo", SegnoLeone},
        {"Cancer", SegnoCancro},
    };
    return signs;
}

// One canvas call of a sign as stored: the arguments as passed (sheet metres,
// ordinates negated) and the colour's palette index.
struct SignCall {
    char kind = ' ';    // 'L' line, 'C' whole circle, 'A' arc, 'P' point
    PlanePoint p1, p2;  // a line's ends; a circle's or arc's centre and a point in p1
    double radius = 0;
    double start = 0, end = 0;  // an arc's angles as passed
    int colour = -1;

    // The calls' points as dial points (ordinate turned back up).
    PlanePoint dial1() const { return {p1.X, -p1.Y}; }
    PlanePoint dial2() const { return {p2.X, -p2.Y}; }
    // The dial point at an angle of an arc or circle: the canvas's angles run
    // counter-clockwise as the drawing is seen, which is the dial's own sense.
    PlanePoint arcPoint(double angle) const {
        return {p1.X + radius * std::cos(angle), -p1.Y + radius * std::sin(angle)};
    }
    PlanePoint arcStart() const { return arcPoint(start); }
    PlanePoint arcEnd() const { return arcPoint(end); }
    // The angle an arc sweeps counter-clockwise from its start to its end.
    double sweep() const { return end > start ? end - start : end - start + TwoPi; }
};

// Cancer's design lies along the diagonal of its box and is drawn turned by
// -45 degrees when upright: a dial point of the upright sign (anchor at the
// origin) as a point of the design before that turn.
inline PlanePoint CancerDesignPoint(PlanePoint dial) {
    const double c = std::cos(Pi / 4), s = std::sin(Pi / 4);
    return {dial.X * c - dial.Y * s, dial.X * s + dial.Y * c};
}

// The kinds of a list of calls, run-length coded: "A2 L12".
std::string KindRuns(const std::vector<SignCall>& calls);
// The palette indices of a list of calls, run-length coded: "3x2 12x4".
std::string ColourRuns(const std::vector<SignCall>& calls);

class ZodiacTest : public GlyphTest {
protected:
    void SetUp() override {
        GlyphTest::SetUp();
        // The largest sheet, its origin in the middle. At a height of "56" a
        // glyph unit is one metre: lines, circles and arcs are stored off
        // the sheet as well, but points only on it, so a test of Capricorn's
        // points takes a height of "14" (a quarter of a metre to the unit).
        daZoza& canvas = app.frmIX.daZoza1;
        canvas.setQuadranteH(15);
        canvas.setQuadranteL(15);
        canvas.setShiftX(7.5);
        canvas.setShiftY(7.5);
        f.txtZodiacsize.setText("56");
    }

    // Draws one sign and returns the calls it added.
    std::vector<SignCall> draw(ZodiacSignRoutine sign, PlanePoint anchor = {0, 0},
                               double direction = 90, double fourth = 0);
    // Every call stored so far, from the first.
    std::vector<SignCall> calls() const;
};

}  // namespace merivane::testing
