#include "plot/dxf_writer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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

// An arc's angle as DXF takes it: degrees counterclockwise in [0, 360). A
// negative angle stands for its size, as on the screen (its sign only draws
// the radius to that end); a reader would take it as the other way round.
double arcDegrees(double radians) {
    const double folded = std::fmod(RadiansToDegrees(std::fabs(radians)), 360.0);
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

// The digits of a value as the file takes it, or none for a value that is
// written as 0. A non-finite number throws RunTimeError (Overflow).
DecimalDigits valueDigits(double number) {
    if (!std::isfinite(number)) {
        throw RunTimeError(RunTimeErrorKind::Overflow, "Number is not finite");
    }
    if (std::fabs(number) < kSmallestValue) {
        return {};
    }
    DecimalDigits d = ToDecimal(number);
    RoundToDecimals(d, kDecimals, Tie::AwayFromZero);
    return d;
}

// The room the plain decimal of d takes.
std::size_t plainLength(const DecimalDigits& d) {
    const auto point = static_cast<std::size_t>(std::abs(d.pointPosition));
    return d.digits.size() + point + 3;
}

// Writes d as a plain decimal from `at`; returns the end.
char* writePlain(char* at, const DecimalDigits& d) {
    if (d.digits.empty()) {
        *at++ = '0';
        return at;
    }
    if (d.negative) {
        *at++ = '-';
    }
    const std::string_view digits = d.digits;
    const auto put = [&at](std::string_view text) {
        std::memcpy(at, text.data(), text.size());
        at += text.size();
    };
    if (d.pointPosition <= 0) {
        *at++ = '0';
        *at++ = '.';
        at = std::fill_n(at, -d.pointPosition, '0');
        put(digits);
    } else if (d.pointPosition >= static_cast<int>(digits.size())) {
        put(digits);
        at = std::fill_n(at, d.pointPosition - static_cast<int>(digits.size()), '0');
    } else {
        const auto point = static_cast<std::size_t>(d.pointPosition);
        put(digits.substr(0, point));
        *at++ = '.';
        put(digits.substr(point));
    }
    return at;
}

// A text line as the print statement writes it: the text and CR LF, a line
// break inside it ending a line there.
std::string printedLine(std::string_view text) {
    if (text.find('\n') == std::string_view::npos) {
        return std::string(text) + "\r\n";
    }
    PrintBuffer statement;
    statement.Print({std::string(text)});
    return statement.text();
}

// The line's runs of characters beyond ASCII in Windows-1252 (no UTF-8
// sequence holds an ASCII byte, so each run converts on its own).
std::string windows1252Line(std::string_view utf8) {
    const auto beyondAscii = [](char c) { return static_cast<unsigned char>(c) >= 0x80; };
    std::string line;
    for (auto at = utf8.begin(); at != utf8.end();) {
        const auto run = std::find_if(at, utf8.end(), beyondAscii);
        line.append(at, run);
        const auto end = std::find_if_not(run, utf8.end(), beyondAscii);
        line += Utf8ToWindows1252(std::string_view(run, end));
        at = end;
    }
    return line;
}

// The code lines of the group codes 0 to 999, as the print statement writes
// the numbers (" 10 " and CR LF).
class CodeLines {
public:
    static constexpr int kCount = 1000;

    CodeLines() {
        for (int code = 0; code < kCount; ++code) {
            const std::string line = PrintedNumber(code) + "\r\n";
            Line& kept = lines_[static_cast<std::size_t>(code)];
            kept.size = line.copy(kept.text, sizeof kept.text);
        }
    }
    // Writes the line of code (0 to 999) at `at`; returns the end. All
    // eight bytes of its slot are copied, which costs less than counting
    // them; only the line's own count is kept.
    char* write(char* at, int code) const {
        const Line& kept = lines_[static_cast<std::size_t>(code)];
        std::memcpy(at, kept.text, sizeof kept.text);
        return at + kept.size;
    }

private:
    struct Line {
        char text[8] = {};
        std::size_t size = 0;
    };
    Line lines_[kCount];
};

}  // namespace

DxfWriter::SheetFactors DxfWriter::sheetFactors(std::string_view layer) const {
    // As the screen places an item: under the invert factors, but on the
    // layers that keep their place.
    if (KeepsOrientation(layer)) {
        return {1, 1};
    }
    return {drawing_.FattoreInvX, drawing_.FattoreInvY};
}

std::string DxfValue(double number) {
    const DecimalDigits d = valueDigits(number);
    std::string text(plainLength(d), '\0');
    text.resize(static_cast<std::size_t>(writePlain(text.data(), d) - text.data()));
    return text;
}

DxfWriter::DxfWriter(const DxfDrawing& drawing) : drawing_(drawing) {}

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

void DxfWriter::code(int groupCode) {
    static const CodeLines kCodeLines;
    if (groupCode < 0 || groupCode >= CodeLines::kCount) {
        out_->append(PrintedNumber(groupCode) + "\r\n");
        return;
    }
    out_->wrote(kCodeLines.write(out_->room(8), groupCode));
}

void DxfWriter::name(std::string_view text) {
    out_->append(printedLine(text));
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
    if (!layerLineKept_ || label != lastLabel_) {
        lastLabel_ = label;
        lastLayerLine_ = windows1252Line(printedLine(DxfLayerName(label)));
        layerLineKept_ = true;
    }
    out_->append(lastLayerLine_);
}

void DxfWriter::entity(std::string_view kind, std::string_view label) {
    code(0);
    char* at = out_->room(kind.size() + 2);
    std::memcpy(at, kind.data(), kind.size());
    at += kind.size();
    *at++ = '\r';
    *at++ = '\n';
    out_->wrote(at);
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
    const DecimalDigits d = valueDigits(number);
    char* end = writePlain(out_->room(plainLength(d) + 2), d);
    *end++ = '\r';
    *end++ = '\n';
    out_->wrote(end);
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

bool DxfWriter::Generate(const ChunkSink& sink) {
    ChunkedOutput out(sink, kChunkBytes);
    // The output is the writer's only while the export runs, whatever ends
    // it.
    struct Writing {
        ChunkedOutput*& out;
        ~Writing() { out = nullptr; }
    } writing{out_ = &out};
    layerLineKept_ = false;
    DXF_CreaHeader();
    code(0);
    name("SECTION");
    code(2);
    name("ENTITIES");
    out.commit();
    writeItems();
    code(0);
    name("ENDSEC");
    code(0);
    name("EOF");
    out.commit();
    return out.finish();
}

std::string DxfWriter::Generate() {
    std::string file;
    Generate([&file](std::string_view chunk) {
        file += chunk;
        return true;
    });
    return file;
}

void DxfWriter::writeItems() {
    const DisplayLists& lists = drawing_.lists;
    ChunkedOutput& out = *out_;
    std::size_t points = 1, lines = 1, figures = 1, glyph = 0;
    for (std::size_t k = 0; k < lists.ListaOrdine.size() && !out.failed(); ++k) {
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
            out.commit();
        } else {
            out.discard();
        }
    }
}

std::string DxfFileBytes(const DxfDrawing& drawing) {
    return DxfWriter(drawing).Generate();
}

}  // namespace merivane
