// Page cells: the sheet divided into printable pages from its top-left
// corner, the grid that shows them, and choosing one by a click on the plot
// picture, which also reads out the clicked point in millimetres.

#include <cmath>
#include <limits>

#include "plot/da_zoza.h"
#include "plot/da_zoza_parts.h"
#include "plot/sheet_scale.h"
#include "runtime/number_text.h"
#include "ui/event_entry.h"

namespace merivane {

namespace {

// Orange (red 255, green 128, blue 0): the outline of a chosen cell.
constexpr Rgb kCellOutline = 33023;
// Grey (128, 128, 128): the grid.
constexpr Rgb kGrid = 0x808080;
// The cell number is written 3 mm inside the cell's top-left corner.
constexpr double kNumberInset = 0.003;

// The number of cell columns across a picture `width` metres wide: a column
// counts when the width holds at least a tenth of it, as rounded.
int cellColumns(double width, double cellWidth) {
    const double cells = width / cellWidth;
    const double whole = std::floor(cells);
    return static_cast<int>(whole) + (RoundHalfEven(cells, 1) > whole ? 1 : 0);
}

std::int16_t cellNumber(int row, int column, int columns) {
    const long number = static_cast<long>(row) * columns + column + 1;
    if (number < std::numeric_limits<std::int16_t>::min() ||
        number > std::numeric_limits<std::int16_t>::max()) {
        throw RunTimeError(RunTimeErrorKind::Overflow);
    }
    return static_cast<std::int16_t>(number);
}

// One coordinate of a clicked cell: its index counted from the sheet's edge
// and its edges in world coordinates (metres).
struct CellSpan {
    int index = 0;
    double start = 0, end = 0;
};

// The steps add up as the cells are counted, so a cell edge lies where the
// grid draws it. Without a cell found, 0 stands for its edges.
CellSpan findCell(double at, double extent, double step, double shift) {
    CellSpan span;
    for (double c = 0; c <= extent; c += step) {
        if (at - c < step) {
            span.start = c - shift;
            span.end = c + step - shift;
            return span;
        }
        ++span.index;
    }
    return span;
}

}  // namespace

double daZoza::plotWidthMetres() {
    return Uscita().widthTwips() / TwipPerMetro * s_.Scala;
}

double daZoza::plotHeightMetres() {
    return Uscita().heightTwips() / TwipPerMetro * s_.Scala;
}

void daZoza::xTrovaA4(double x, double y) {
    // A printer page no larger than its margins has no cells.
    if (!(s_.PaginaL > 0 && s_.PaginaH > 0)) {
        return;
    }
    const double w = plotWidthMetres();
    const double h = plotHeightMetres();
    OutputState& out = uscitaState();
    out.drawWidth = 1;
    out.drawStyle = DrawStyle::Dot;

    const CellSpan column = findCell(x, w, s_.PaginaL, s_.ShiftX);
    const CellSpan row = findCell(y, h, s_.PaginaH, s_.ShiftY);
    const int i = column.index;
    const int j = row.index;
    const double left = column.start, right = column.end;
    const double top = row.start, bottom = row.end;

    // Stored on "sys:page": never inverted, replayed solid, printed and
    // exported with the drawing.
    const int width = out.drawWidth;
    xLine(left, top, left, bottom, kCellOutline, width, true, "sys:page");
    xLine(left, top, right, top, kCellOutline, width, true, "sys:page");
    xLine(right, top, right, bottom, kCellOutline, width, true, "sys:page");
    xLine(left, bottom, right, bottom, kCellOutline, width, true, "sys:page");

    const std::int16_t number = cellNumber(j, i, cellColumns(w, s_.PaginaL));
    Dati(Str(number), left + kNumberInset, top + kNumberInset, false);
    s_.lists.appendPage(RecordPagina{number, left, top});
    out.drawStyle = DrawStyle::Solid;
}

void daZoza::xPlotA4() {
    if (!(s_.PaginaL > 0 && s_.PaginaH > 0)) {
        return;
    }
    const double w = plotWidthMetres();
    const double h = plotHeightMetres();
    OutputState& out = uscitaState();
    out.drawWidth = 1;
    out.drawStyle = DrawStyle::Dot;
    // Three cells beyond the picture each way; the clipping cuts them at the
    // sheet. The layer "Page" is inverted like any drawing.
    for (double t = 0; t <= h + 3 * s_.PaginaH; t += s_.PaginaH) {
        xLine(-s_.ShiftX, t - s_.ShiftY, w - s_.ShiftX, t - s_.ShiftY, kGrid, 1, false, "Page");
    }
    for (double t = 0; t <= w + 3 * s_.PaginaL; t += s_.PaginaL) {
        xLine(t - s_.ShiftX, -s_.ShiftY, t - s_.ShiftX, h - s_.ShiftY, kGrid, 1, false, "Page");
    }
    out.drawStyle = DrawStyle::Solid;
}

void daZoza::picPlot_MouseDown(double X, double Y) {
    // The click in metres from the sheet's top-left corner; the read-out is
    // the world point in whole millimetres, rounded down, y downwards, as
    // drawn before any inversion.
    const double x = X / TwipPerMetro * s_.Scala;
    const double y = Y / TwipPerMetro * s_.Scala;
    lblXYval.setCaption(Str(std::floor((x - s_.ShiftX) * 1000)) + " : " +
                        Str(std::floor((y - s_.ShiftY) * 1000)));
    xTrovaA4(x, y);
}

void daZoza::userMouseDown(double X, double Y) {
    if (picPlot.acceptsUserInput()) {
        runEventHandler([&] { picPlot_MouseDown(X, Y); });
    }
}

void daZoza::CmdGriglia_Click() {
    xPlotA4();
}

}  // namespace merivane
