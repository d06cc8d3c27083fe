/*
 * Turns what the sign routines stored in the display lists back into `SignCall` records, and
 * summarises them as run-length text. `calls` walks the order list and matches each kind letter to
 * the next record of the line, figure or point list. `draw` counts the stored calls, runs one
 * sign, then keeps only the calls added after that count. `KindRuns` and `ColourRuns` reduce a
 * call list to one short string for comparison.
 */
#include "zodiac_fixture.h"

#include <sstream>
#include <variant>

namespace merivane::testing {

namespace {

// Consecutive equal labels as one label and their count, joined by `times`.
std::string RunLengths(const std::vector<std::string>& labels, const char* times) {
    std::ostringstream runs;
    std::size_t k = 0;
    // For labels {"A","A","L"} and an empty `times`, the first pass finds n=2 and writes "A2", and
    // the second pass writes " L1", giving "A2 L1".
    while (k < labels.size()) {
        std::size_t n = 1;
        while (k + n < labels.size() && labels[k + n] == labels[k]) {
            ++n;
        }
        runs << (k == 0 ? "" : " ") << labels[k] << times << n;
        k += n;
    }
    return runs.str();
}

}  // namespace

std::string KindRuns(const std::vector<SignCall>& calls) {
    std::vector<std::string> kinds;
    for (const SignCall& c : calls) {
        kinds.emplace_back(1, c.kind);
    }
    return RunLengths(kinds, "");
}

std::string ColourRuns(const std::vector<SignCall>& calls) {
    std::vector<std::string> colours;
    for (const SignCall& c : calls) {
        colours.push_back(std::to_string(c.colour));
    }
    return RunLengths(colours, "x");
}

std::vector<SignCall> ZodiacTest::draw(ZodiacSignRoutine sign, PlanePoint anchor, double direction,
                                       double fourth) {
    // `calls()` returns everything from the first item, so this count marks where this sign's
    // calls begin.
    const std::size_t before = calls().size();
    sign(app, anchor.X, anchor.Y, direction, fourth);
    std::vector<SignCall> all = calls();
    return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
}

std::vector<SignCall> ZodiacTest::calls() const {
    const DisplayLists& l = lists();
    std::vector<SignCall> found;
    // The walk starts at index 1 in every list. Each kind moves only its own cursor, so the nth
    // "L" in the order list reads the nth line record.
    std::size_t line = 1, figure = 1, point = 1;
    for (std::size_t k = 1; k < l.ListaOrdine.size(); ++k) {
        const KindLetter kind = l.ListaOrdine[k];
        SignCall call;
        if (kind == "L") {
            const RecordLinea r = l.ListaLinee[line++];
            call = {'L', {r.X1, r.Y1}, {r.X2, r.Y2}, 0, 0, 0, paletteIndex(r.Color)};
        } else if (kind == "C") {
            const RecordFigura r = l.ListaFigure[figure++];
            const double start = TaggedNumber(r.Valore1), end = TaggedNumber(r.Valore2);
            EXPECT_EQ(r.FillColor, -1);
            EXPECT_EQ(r.R4, 1);  // aspect
            // A figure whose end angle is 0 counts as a whole circle. Any other end angle makes it
            // an arc.
            call = {end == 0 ? 'C' : 'A', {r.R1, r.R2}, {}, r.R3, start, end,
                    paletteIndex(r.Color)};
        } else if (kind == "P") {
            const RecordPunto r = l.ListaPunti[point++];
            call = {'P', {r.X, r.Y}, {}, 0, 0, 0, paletteIndex(r.Color)};
        } else {
            // An unknown kind moves no cursor and adds no call.
            ADD_FAILURE() << "a sign stored an item of kind " << kind;
            continue;
        }
        found.push_back(call);
    }
    return found;
}

}  // namespace merivane::testing
