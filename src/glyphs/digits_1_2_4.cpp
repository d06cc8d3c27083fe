#include <array>
#include <vector>

#include "runtime/angle_helpers.h"
#include "glyphs/digit_glyphs.h"
#include "glyphs/glyph_strokes.h"
#include "runtime/constants.h"

namespace merivane {

namespace {

// The 1, from its stem width w = 36 (12/50 of the half-height) and its foot
// and flag width f = 60: the stem edges at u = +-w/2 meet the apex (0, 150)
// through the top stroke and the flag, whose upper edge rises at w/f; the
// foot's serifs rise to -150 + w/3; stroke 3 lies on the base line inside
// stroke 5.
constexpr std::array<GlyphLine, 9> kLines1 = {{
    {{18, 150}, {0, 150}, 15},
    {{18, 150}, {18, -138}, 14},
    {{18, -150}, {-18, -150}, 11},
    {{-60, 114}, {0, 150}, 11},
    {{-60, -150}, {60, -150}, 15},
    {{18, -138}, {60, -150}, 14},
    {{-18, 126.6}, {-60, 114}, 12},
    {{-18, 126.6}, {-18, -138}, 11},
    {{-60, -150}, {-18, -138}, 11},
}};

// The 2's straight strokes after its two arcs: the diagonal from the lower
// left corner (-93.2, -150) to where the inner arc starts, the base and the
// inner edge of the diagonal.
constexpr std::array<GlyphLine, 6> kLines2 = {{
    {{-93.2, -150}, {32.5, 16}, 12},
    {{70, -120}, {93.2, -102}, 4},
    {{70, -120}, {-63, -120}, 7},
    {{78, -150}, {93.2, -102}, 15},
    {{-93.2, -150}, {78, -150}, 12},
    {{57, 0}, {-63, -120}, 7},
}};

// The 4: the stem between u = 17 and 53, the bar between v = -74 and -50
// across +-93.2, the diagonal's inner edge (stroke 14) parallel to its outer
// one (stroke 13).
constexpr std::array<GlyphLine, 14> kLines4 = {{
    {{17, 113.70235}, {17, -50}, 7},
    {{17, -74}, {17, -150}, 7},
    {{93.2, -74}, {93.2, -50}, 5},
    {{-93.2, -74}, {-93.2, -50}, 2},
    {{53, 150}, {17, 150}, 10},
    {{53, -150}, {17, -150}, 10},
    {{53, 150}, {53, -50}, 7},
    {{53, -74}, {53, -150}, 7},
    {{17, -50}, {-73.2, -50}, 15},
    {{93.2, -50}, {53, -50}, 15},
    {{17, -74}, {-93.2, -74}, 14},
    {{93.2, -74}, {53, -74}, 14},
    {{17, 150}, {-93.2, -50}, 9},
    {{17, 113.70235}, {-73.2, -50}, 12},
}};

}  // namespace

void DrawDigit1(GlyphPen& pen) {
    pen.lines(kLines1);
}

void DrawDigit2(GlyphPen& pen) {
    // The hook: the outer arc runs counter-clockwise over the top from just
    // below (57, 0) to the tip of the hook (about (-93.29, 63.44)); the inner
    // one starts where its circle crosses u = 32.5 below its centre, at
    // (32.5, 16), and ends at the same tip.
    const double innerStart = TwoPi - ArcCos((32.5 + 23.5) / 70);
    const double innerEnd = 1.492985 + HalfPi;
    pen.chain({{-5.3, 62}, 88, TwoPi - 0.78419, 703.6925987900834 / 180, 8, 15});
    pen.chain({{-23.5, 58}, 70, innerStart, TwoPi - (innerStart - innerEnd), 8, 15});
    pen.lines(kLines2);
}

void DrawDigit4(GlyphPen& pen) {
    pen.lines(kLines4);
}

}  // namespace merivane
