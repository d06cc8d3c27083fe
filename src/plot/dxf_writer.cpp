#include "plot/dxf_writer.h"

#include <algorithm>
#include <cmath>

#include "plot/glyph_mirror.h"
#include "runtime/constants.h"
#include "runtime/decimal_digits.h"
#include "runtime/number_text.h"
#include "runtime/print_buffer.h"
#include "runtime/run_time_error.h"
#include "runtime/statement_guard.h"
#include "runtime/windows1252.h"

namespace merivane {

namespace {

// World metres to the file's millimetres.
constexpr double kMillimetres = 1000;

// Values are written to 9 decimals (a picometre, in millimetres): a smaller
// one is written as 0, so a rounding residue costs no hundreds of digits.
constexpr int kDecimals = 9;
constexpr double kSmallestValue = 1e-9;

// What the room reserved for a file counts on: the comment and header, each
// stored item's entity (a LINE of full-length numbers takes about 200
// bytes), a box's four lines.
constexpr std::size_t kHeaderBytes = 1024;
constexpr std::size_t kEntityBytes = 256;
constexpr std::size_t kBoxLines = 4;

// Radians to degrees with the program's pi.
double degrees(double radians) {
    return radians * 180 / Pi;
}

// An arc's angle as DXF takes it: degrees counterclockwise in [0, 360). A
// negative angle stands for its size, as on the screen (its sign only draws
// the radius to that end); a reader would take it as the other way round.
double arcDegrees(double radians) {
    const double folded = std::fmod(degrees(std::fabs(radians)), 360.0);
    // What would be written as 360 is the same direction as 0.
    return 360.0 - folded < kSmallestValue ? 0.0 : folded;
}

// An item of a display list; one past the list's end (after a polyline
// without an end record) fails like a subscript out of range.
template <typename List>
auto item(const List& list, std::size_t index) {
    if (index >= list.size()) {
        throw RunTimeError(RunTimeErrorKind::InvalidArgument, "Subscript out of range");
    }
    return list[index];
}

std::int32_t converted(Rgb colour) {
    return DxfWriter::DXF_QbColorConverter(static_cast<std::int32_t>(colour));
}

}  // namespace

DxfWriter::SheetFactors DxfWriter::sheetFactors(std::string_view layer) const {
    // As the screen places an item: under the invert factors, but on the
    // layers that keep their place.
    if (KeepsOrientation(layer)) {
        return {1, 1};
    }
    return {drawing_.FattoreInvX, drawing_.FattoreInvY};
}

bool DxfWriter::cutToSheet(FilePoint& from, FilePoint& to, std::string_view layer) const {
    // As the screen cuts the line, in world metres with y downwards.
    const auto [fx, fy] = sheetFactors(layer);
    double x1 = from.X * fx, y1 = -from.Y * fy, x2 = to.X * fx, y2 = -to.Y * fy;
    const SheetRect& sheet = drawing_.sheet;
    if (x1 == x2 && y1 == y2) {
        return sheet.XL <= x1 && x1 <= sheet.XR && sheet.YT <= y1 && y1 <= sheet.YB;
    }
    if (TagliaSegmento(sheet, x1, y1, x2, y2) == 0) {
        return false;
    }
    // The factors are +-1: dividing by them is exact.
    from = {x1 / fx, -y1 / fy};
    to = {x2 / fx, -y2 / fy};
    return true;
}

bool DxfWriter::showsOnSheet(FilePoint centre, double radius, std::string_view layer) const {
    const auto [fx, fy] = sheetFactors(layer);
    const double x = centre.X * fx, y = -centre.Y * fy;
    const SheetRect& sheet = drawing_.sheet;
    // The circle meets the sheet where it passes between the sheet's nearest
    // point and its farthest corner.
    const double nearest =
        std::hypot(x - std::clamp(x, sheet.XL, sheet.XR), y - std::clamp(y, sheet.YT, sheet.YB));
    const double farthest = std::hypot(std::max(std::fabs(x - sheet.XL), std::fabs(x - sheet.XR)),
                                       std::max(std::fabs(y - sheet.YT), std::fabs(y - sheet.YB)));
    const double r = std::fabs(radius);  // the screen draws a negative radius as its size
    return nearest <= r && r <= farthest;
}

std::string DxfValue(double number) {
    if (!std::isfinite(number)) {
        throw RunTimeError(RunTimeErrorKind::Overflow, "Number is not finite");
    }
    if (std::fabs(number) < kSmallestValue) {
        return "0";
    }
    DecimalDigits d = ToDecimal(number);
    RoundToDecimals(d, kDecimals, Tie::AwayFromZero);
    if (d.digits.empty()) {
        return "0";
    }
    std::string text = d.negative ? "-" : "";
    const auto digits = static_cast<int>(d.digits.size());
    if (d.pointPosition <= 0) {
        text += "0." + std::string(static_cast<std::size_t>(-d.pointPosition), '0') + d.digits;
    } else if (d.pointPosition >= digits) {
        text += d.digits + std::string(static_cast<std::size_t>(d.pointPosition - digits), '0');
    } else {
        const auto point = static_cast<std::size_t>(d.pointPosition);
        text += d.digits.substr(0, point) + "." + d.digits.substr(point);
    }
    return text;
}

DxfWriter::DxfWriter(const DxfDrawing& drawing) : drawing_(drawing) {}

void DxfWriter::line(std::string_view text) {
    if (text.find('\n') == std::string_view::npos) {
        out_.append(text).append("\r\n");
        return;
    }
    // A line break inside the text ends a line there.
    PrintBuffer statement;
    statement.Print({std::string(text)});
    out_ += statement.text();
}

void DxfWriter::code(int groupCode) {
    constexpr int kCachedCodes = 1000;
    if (groupCode < 0 || groupCode >= kCachedCodes) {
        line(PrintedNumber(groupCode));
        return;
    }
    if (codeLines_.empty()) {
        codeLines_.resize(kCachedCodes);
    }
    std::string& cached = codeLines_[static_cast<std::size_t>(groupCode)];
    if (cached.empty()) {
        cached = PrintedNumber(groupCode) + "\r\n";
    }
    out_ += cached;
}

void DxfWriter::name(std::string_view text) {
    line(text);
}

// Readers refuse a layer name holding any of <>/\":;?*|=` (the page
// outlines' "sys:page" among them): those characters become "_" in the file.
std::string DxfLayerName(std::string_view layer) {
    std::string name(layer);
    for (char& c : name) {
        if (std::string_view("<>/\\\":;?*|=`").find(c) != std::string_view::npos) {
            c = '_';
        }
    }
    return name;
}

void DxfWriter::layer(std::string_view label) {
    name(DxfLayerName(label));
}

void DxfWriter::entity(const char* kind, std::string_view label) {
    code(0);
    name(kind);
    code(8);
    layer(label);
}

void DxfWriter::position(int xCode, double x, double y) {
    code(xCode);
    value(x * drawing_.FattoreInvX * kMillimetres);
    code(xCode + 10);
    value(y * drawing_.FattoreInvY * kMillimetres);
}

void DxfWriter::value(double number) {
    line(DxfValue(number));
}

void DxfWriter::colour(std::int32_t colore) {
    code(62);
    code(colore > 255 ? 1 : colore);
}

std::int32_t DxfWriter::DXF_QbColorConverter(std::int32_t QbColorNumber) {
    switch (QbColorNumber) {
        case 128:  // dark red
        case 255:  // red
            return 1;
        case 32768:  // dark green
            return 3;
        case 65280:  // green: 7, not 3
            return 7;
        case 32896:  // dark yellow
        case 65535:  // yellow
            return 2;
        case 8388608:   // dark blue
        case 16711680:  // blue
            return 5;
        case 8388736:   // dark magenta
        case 16711935:  // magenta
            return 6;
        case 8421376:   // dark cyan
        case 16776960:  // cyan
            return 4;
        case 8421504:  // grey
            return 8;
        case 12632256:  // light grey
        case 16777215:  // white
            return 7;
        default:
            return QbColorNumber;
    }
}

void DxfWriter::DXF_CreaHeader() {
    code(999);
    name("DXF creato da DaZoza TOLV production");
    code(0);
    name("SECTION");
    code(2);
    name("HEADER");
    // The sheet's corners as the entities are written (millimetres, y
    // upwards): every entity cut to the sheet lies within them.
    const SheetRect& sheet = drawing_.sheet;
    code(9);
    name("$EXTMAX");
    code(10);
    value(sheet.XR * kMillimetres);
    code(20);
    value(-sheet.YT * kMillimetres);
    code(30);
    value(0);
    code(9);
    name("$EXTMIN");
    code(10);
    value(sheet.XL * kMillimetres);
    code(20);
    value(-sheet.YB * kMillimetres);
    code(30);
    value(0);
    code(0);
    name("ENDSEC");
}

void DxfWriter::DXF_Point(double x, double y, double, std::string_view Layer, std::int32_t colore) {
    entity("POINT", Layer);
    colour(colore);
    position(10, x, y);
    code(30);
    value(0);
}

void DxfWriter::DXF_Line(double x, double y, double x1, double y1, std::string_view Layer,
                         std::int32_t colore) {
    entity("LINE", Layer);
    colour(colore);
    position(10, x, y);
    code(30);
    value(0);
    position(11, x1, y1);
    code(31);
    value(0);
}

void DxfWriter::DXF_Box(double x, double y, double, double xLen, double yLen,
                        std::string_view Layer, std::int32_t colore) {
    DXF_Line(x, y, xLen, y, Layer, colore);
    DXF_Line(xLen, y, xLen, yLen, Layer, colore);
    DXF_Line(xLen, yLen, x, yLen, Layer, colore);
    DXF_Line(x, yLen, x, y, Layer, colore);
}

void DxfWriter::DXF_Circle(double x, double y, double, double radius, std::string_view Layer,
                           std::int32_t colore) {
    entity("CIRCLE", Layer);
    colour(colore);
    position(10, x, y);
    code(30);
    value(0);
    code(40);
    value(radius * kMillimetres);
}

void DxfWriter::DXF_Arc(double x, double y, double, double radius, double StartAngle,
                        double EndAngle, std::string_view Layer, std::int32_t colore) {
    entity("ARC", Layer);
    colour(colore);
    position(10, x, y);
    code(30);
    value(0);
    code(40);
    value(radius * kMillimetres);
    code(50);
    value(StartAngle);
    code(51);
    value(EndAngle);
}

void DxfWriter::DXF_PLINE(std::string_view Layer, std::int32_t colore) {
    entity("POLYLINE", Layer);
    colour(colore);
    code(70);
    code(0);
    code(10);
    value(0);
    code(20);
    value(0);
    code(30);
    value(0);
}

void DxfWriter::DXF_VERTEX(double x, double y, double, std::string_view Layer) {
    entity("VERTEX", Layer);
    position(10, x, y);
}

void DxfWriter::DXF_SEQEND(std::string_view Layer) {
    entity("SEQEND", Layer);
}

std::size_t DxfWriter::DXF_PolyLine_Generate(std::string_view Name) {
    const auto& figures = drawing_.lists.ListaFigure;
    const std::optional<std::size_t> start = LastPolylineStart(figures, Name);
    if (!start) {
        throw RunTimeError(RunTimeErrorKind::InvalidArgument, "Polyline without a start");
    }
    DXF_PLINE(Name, converted(figures[*start].Color));
    const std::size_t end =
        WalkPolyline(figures, *start, Name, [&](double x1, double y1, double x2, double y2) {
            // Clipped as stored, before the invert factors.
            if (TagliaSegmento(drawing_.sheet, x1, y1, x2, y2) > 0) {
                DXF_VERTEX(x1, -y1, 0, Name);
                DXF_VERTEX(x2, -y2, 0, Name);
            }
        });
    DXF_SEQEND(Name);
    return end;
}

std::string DxfWriter::Generate() {
    const DisplayLists& lists = drawing_.lists;
    out_.clear();
    committed_ = 0;
    // Room for the whole file: memory reserved but never written costs
    // nothing, while a string that outgrows its room copies all it holds.
    out_.reserve(kHeaderBytes + kEntityBytes * (lists.ListaPunti.size() + lists.ListaLinee.size() +
                                                kBoxLines * lists.ListaFigure.size()));

    DXF_CreaHeader();
    code(0);
    name("SECTION");
    code(2);
    name("ENTITIES");
    commit();

    std::size_t points = 1, lines = 1, figures = 1, glyph = 0;
    for (std::size_t k = 0; k < lists.ListaOrdine.size(); ++k) {
        const ItemKind kind = lists.ListaOrdine[k].kind();
        // A figure that keeps reading is mirrored back about its own axis,
        // as on the screen.
        const std::optional<GlyphMirror> mirror =
            GlyphMirror::For(GlyphAt(lists.Glyphs, k, glyph), drawing_.FattoreInvX);
        const auto place = [&mirror](double x, double y) {
            if (mirror) {
                mirror->point(x, y);
            }
            return FilePoint{x, -y};
        };
        bool written = true;
        if (kind == ItemKind::Point) {
            written = Attempt([&] {
                const RecordPunto p = item(lists.ListaPunti, points);
                const FilePoint at = place(p.X, p.Y);
                if (showsOnSheet(at, 0, p.Layer)) {
                    DXF_Point(at.X, at.Y, 0, p.Layer, converted(p.Color));
                }
            });
            ++points;
        } else if (kind == ItemKind::Line) {
            written = Attempt([&] {
                const RecordLinea l = item(lists.ListaLinee, lines);
                FilePoint from = place(l.X1, l.Y1), to = place(l.X2, l.Y2);
                if (cutToSheet(from, to, l.Layer)) {
                    DXF_Line(from.X, from.Y, to.X, to.Y, l.Layer, converted(l.Color));
                }
            });
            ++lines;
        } else if (kind == ItemKind::Polyline) {
            std::size_t next = figures + 1;
            written = Attempt(
                [&] { next = DXF_PolyLine_Generate(item(lists.ListaFigure, figures).Layer) + 1; });
            if (!written && figures < lists.ListaFigure.size()) {
                // Past this polyline's own end record.
                next = WalkPolyline(lists.ListaFigure, figures, lists.ListaFigure[figures].Layer,
                                    [](double, double, double, double) {}) +
                       1;
            }
            figures = next;
        } else if (kind == ItemKind::Box) {
            written = Attempt([&] {
                const RecordFigura b = item(lists.ListaFigure, figures);
                DXF_Box(b.R1, -b.R2, 0, b.R3, -b.R4, b.Layer, converted(b.Color));
            });
            ++figures;
        } else if (kind == ItemKind::Circle) {
            written = Attempt([&] {
                const RecordFigura c = item(lists.ListaFigure, figures);
                const FilePoint centre = place(c.R1, c.R2);
                if (!showsOnSheet(centre, c.R3, c.Layer)) {
                    return;
                }
                if (TaggedNumber(c.Valore2) == 0) {
                    DXF_Circle(centre.X, centre.Y, 0, c.R3, c.Layer, converted(c.Color));
                } else {
                    // An inverted arc is the mirror image of the arc, as on
                    // the screen. The aspect and fill are not exported.
                    const ArcAngles arc =
                        DrawnArc(TaggedNumber(c.Valore1), TaggedNumber(c.Valore2), mirror,
                                 drawing_.FattoreInvX, drawing_.FattoreInvY);
                    DXF_Arc(centre.X, centre.Y, 0, c.R3, arcDegrees(arc.start), arcDegrees(arc.end),
                            c.Layer, converted(c.Color));
                }
            });
            ++figures;
        }
        if (written) {
            commit();
        } else {
            discard();
        }
    }

    code(0);
    name("ENDSEC");
    code(0);
    name("EOF");
    commit();
    return std::move(out_);
}

std::string DxfFileBytes(const DxfDrawing& drawing) {
    DxfWriter writer(drawing);
    std::string file = writer.Generate();
    // Only layer names hold characters beyond ASCII. Each run of such bytes
    // is converted where it stands (no UTF-8 sequence holds an ASCII byte,
    // and a converted run is never longer), the rest only moves up.
    const auto beyondAscii = [](char c) { return static_cast<unsigned char>(c) >= 0x80; };
    const auto at = [&](std::size_t i) { return file.begin() + static_cast<std::ptrdiff_t>(i); };
    std::size_t to = 0;
    for (std::size_t from = 0; from < file.size();) {
        const auto ascii = static_cast<std::size_t>(
            std::find_if(at(from), file.end(), beyondAscii) - file.begin());
        if (to != from) {
            std::copy(at(from), at(ascii), at(to));
        }
        to += ascii - from;
        if (ascii == file.size()) {
            break;
        }
        const auto end = static_cast<std::size_t>(
            std::find_if_not(at(ascii), file.end(), beyondAscii) - file.begin());
        const std::string converted =
            Utf8ToWindows1252(std::string_view(file).substr(ascii, end - ascii));
        std::copy(converted.begin(), converted.end(), at(to));
        to += converted.size();
        from = end;
    }
    file.resize(to);
    return file;
}

}  // namespace merivane
