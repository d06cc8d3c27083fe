#include "glyphs/roman_figures.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/run_context.h"
#include "glyphs/glyph_canvas.h"
#include "glyphs/glyph_scope.h"
#include "glyphs/glyph_strokes.h"
#include "plot/da_zoza.h"
#include "runtime/constants.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

constexpr int kRomanColour = 7;

// Stroke units, in half-heights: dI the gap between the two strokes of a
// stem (and the width of an X band); dV the width of the V's strokes.
constexpr double dI = 2.0 / 13;
constexpr double dV = 1.0 / 6;

enum class Letter { None, V, X };

// The columns c0 to c12 (values of s). In the figures IV to VIII c2, c7 and
// c8 stand dV from the V's corners instead of dI.
std::array<double, 13> Columns(double d) {
    return {-0.5 - 3 * dI, -0.5 - 2 * dI, -0.5 - d,    -0.5,        -1.0 / 3,
            1.0 / 3,       0.5,           0.5 + d,     0.5 + 2 * d, 0.5 + 4 * dI,
            0.5 + 5 * dI,  0.5 + 7 * dI,  0.5 + 8 * dI};
}

struct Segment {
    GlyphPoint from, to;
};

// A figure in glyph units of the half-height (s along the line of writing,
// t across it) and the s of the point it is centred on.
struct RomanFigure {
    std::vector<Segment> strokes;
    double centre = 0;
};

void addV(std::vector<Segment>& strokes, const std::array<double, 13>& c) {
    // The outer strokes meet at the bottom centre; the inner ones, parallel to
    // them at dV, meet higher up and end sqrt(17)/24 inside the top corners.
    const double w = 0.5 - std::sqrt(17.0) / 24;
    const GlyphPoint bottom{0, -1}, innerMeet{0, std::sqrt(17.0) / 6 - 1};
    strokes.push_back({{c[3], 1}, bottom});
    strokes.push_back({{c[6], 1}, bottom});
    strokes.push_back({{-w, 1}, innerMeet});
    strokes.push_back({innerMeet, {w, 1}});
}

void addX(std::vector<Segment>& strokes, const std::array<double, 13>& c) {
    // The outline of two crossing bands turns where their edges cross.
    const GlyphPoint K1{-1.0 / 12, 0}, K2{0, 1.0 / 5}, K3{0, -1.0 / 5}, K4{1.0 / 12, 0};
    strokes.push_back({{c[3], 1}, K1});
    strokes.push_back({K1, {c[3], -1}});
    strokes.push_back({{c[4], 1}, K2});
    strokes.push_back({K2, {c[5], 1}});
    strokes.push_back({K3, {c[5], -1}});
    strokes.push_back({K3, {c[4], -1}});
    strokes.push_back({{c[6], 1}, K4});
    strokes.push_back({K4, {c[6], -1}});
}

void addStem(std::vector<Segment>& strokes, const std::array<double, 13>& c, int column) {
    strokes.push_back({{c[column], 1}, {c[column], -1}});
}

void addBars(std::vector<Segment>& strokes, const std::array<double, 13>& c, int first,
             double end) {
    strokes.push_back({{c[first], 1}, {end, 1}});
    strokes.push_back({{c[first], -1}, {end, -1}});
}

// The figure of n, 0 to 12. The bars run from the first column to the last
// column j plus the overhang; the centre lies midway between the figure's
// leftmost stem or letter corner and its last column.
RomanFigure FigureOf(int n) {
    const Letter letter = n > 3 && n < 9 ? Letter::V : n > 3 ? Letter::X : Letter::None;
    const double overhang = letter == Letter::V ? dV : dI;
    const std::array<double, 13> c = Columns(overhang);
    RomanFigure figure;
    std::vector<Segment>& s = figure.strokes;

    if (letter == Letter::None) {
        const int last = 2 * n + 6;
        addBars(s, c, 6, c[last] + overhang);
        for (int column = 7; column <= last; ++column) {
            addStem(s, c, column);
        }
        figure.centre = (c[7] + c[last]) / 2;
        return figure;
    }

    if (letter == Letter::V) {
        addV(s, c);
    } else {
        addX(s, c);
    }
    if (n == 4 || n == 9) {
        // The leading I, from its inner stroke to its outer one.
        addStem(s, c, 2);
        addStem(s, c, 1);
        addBars(s, c, 0, c[6] + overhang);
        figure.centre = (c[1] + c[6]) / 2;
        return figure;
    }
    const int last = letter == Letter::V ? 2 * n - 4 : 2 * n - 14;
    for (int column = 7; column <= last; ++column) {
        addStem(s, c, column);
    }
    addBars(s, c, 2, c[last] + overhang);
    figure.centre = (c[3] + c[last]) / 2;
    return figure;
}

std::optional<int> FigureNumber(double n) {
    if (!(n >= 0 && n <= 12) || n != std::floor(n)) {
        return std::nullopt;
    }
    return static_cast<int>(n);
}

}  // namespace

void NumeroRomano(const RunContext& run, double x, double y, double angle, double n, int k) {
    const DialInputs& in = run.in();
    const std::optional<int> number = FigureNumber(n);
    if (!number) {
        return;
    }
    Attempt([&] {
        const double h = in.romanSize.value() * run.dati.FattoreUnita / 2;
        const double a = angle + (1 - k) * Pi / 2;
        const RomanFigure figure = FigureOf(*number);
        // The figure's centre goes onto the point.
        const PlanePoint anchor{x - h * figure.centre * std::sin(a),
                                y - h * figure.centre * std::cos(a)};
        const GlyphFrame frame = GlyphFrame::Roman(anchor, h, a);
        if (!frame.draws()) {
            return;
        }
        GlyphPen pen(frame);
        for (const Segment& stroke : figure.strokes) {
            pen.line(stroke.from, stroke.to, kRomanColour);
        }
        // The figure stands on the point, upright a quarter turn
        // counter-clockwise from its line of writing.
        const GlyphScope glyph(run, {x, y}, Pi - a);
        DrawStrokes(run.plot, pen.strokes());
    });
}

}  // namespace merivane
