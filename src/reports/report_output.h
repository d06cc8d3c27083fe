#pragma once
// Where a report writer prints: its report window, or a document for the
// printer. Each report is written once, as one writer that prints into a
// ReportOutput; the report's screen writer and its printer twin run that
// same writer on their two outputs (report_pair.h says how).
//
// A writer prints statement by statement. A statement computes all its items
// before it prints any of them, so one that fails (a value this run could not
// compute, a division by zero, a number that cannot be printed) prints
// nothing at all and the writer goes on with its next statement:
//
//   PrintStatement(out, [&] {
//       return Items{Translate(app, "Angolo sustilare "), Semicolon,
//                    Format(Need(sigma), "0.00000")};
//   });

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/numerics.h"
#include "runtime/number_text.h"
#include "runtime/print_buffer.h"
#include "runtime/statement_guard.h"

namespace merivane {

// The items of one print statement.
using Items = std::vector<PrintItem>;

class ReportOutput {
public:
    enum class Target { Window, Printer };

    virtual ~ReportOutput() = default;

    // Whether this is the screen writer's window or the twin's printer, for
    // the few lines a pair prints differently.
    virtual Target target() const = 0;
    bool toPrinter() const { return target() == Target::Printer; }

    // One print statement (print zones of 14 columns, see print_buffer.h);
    // without items it ends the open line, or prints an empty one.
    virtual void Print(const Items& items) = 0;
    void Print() { Print(Items{}); }
    // A paragraph (print_buffer.h): a line of its own that the window and
    // the page break at whole words to their widths, so that every word of
    // it is seen, never inside one of names (a button's caption); the
    // table's lines around it keep their columns.
    virtual void PrintParagraph(const std::string& text, const std::vector<std::string>& names) = 0;

    // The colour of the text printed from now on: a palette index 0 to 15.
    // A twin that prints black ignores it.
    virtual void ForeColor(int paletteIndex) = 0;
};

// Runs one print statement whose items items() computes. When computing them
// or printing them fails with a run-time error, nothing is printed; returns
// whether the statement printed.
template <class ComputeItems>
bool PrintStatement(ReportOutput& out, ComputeItems&& items) {
    return Attempt([&] { out.Print(items()); });
}

// x rounded to five decimals with "0.00000", the reports' commonest form.
inline std::string F5(double x) {
    return Format(x, "0.00000");
}

// A time of day in hours, at the whole second it stands for where it lies a
// residue away from one (beside a day's hours): so that it never splits
// into 59.99999 seconds, nor into 0.00001 past midnight.
inline double TimeAtWholeSecond(double hours) {
    constexpr double kSecondsPerHour = 3600;
    return WholeWhereResidue(hours * kSecondsPerHour, 24 * kSecondsPerHour) / kSecondsPerHour;
}

// The reports' mark for a value at infinity (kAtInfinity): a crossing of two
// parallel lines, or a length to such a crossing.
inline constexpr const char* kInfinityText = "inf";

// x written with `pattern` and followed by `unit`, or "inf" alone for a
// value at infinity.
inline std::string FormatOrInf(double x, std::string_view pattern, const std::string& unit = "") {
    return std::isinf(x) ? std::string(kInfinityText) : Format(x, pattern) + unit;
}

// Root `index` of a day line's cut formatted with `pattern` and followed by
// `suffix`; "" where the line meets the day line fewer times (once where the
// other crossing lies at infinity).
inline std::string RootText(const Roots& roots, int index, const char* pattern,
                            const std::string& suffix = "") {
    return index < roots.count ? Format(roots.value[index], pattern) + suffix : std::string();
}

// The last line of the dial-data reports, printed as it stands.
inline constexpr const char* kMakerLine = "Merivane - sundial designer";

}  // namespace merivane
