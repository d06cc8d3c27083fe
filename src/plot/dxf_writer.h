#pragma once
// The DXF writer: turns the plot control's display lists into an ASCII DXF
// drawing (a comment, a HEADER with the sheet's extents, an ENTITIES section,
// EOF), coordinates in millimetres with y upwards, each entity on the layer
// of its item's label and in a DXF colour number made from its colour.
// Stored texts are not exported. The file holds what the sheet holds: lines
// are cut to the sheet as on the screen (a line to infinity keeps its piece
// on the sheet), points, circles and arcs that do not show on it are left
// out, and the header's extents are the sheet's corners in the entities'
// millimetres.
//
// Lines follow the print statement: a group code is a printed number (" 10 "),
// a value is the plain decimal number with a 0 before the point ("0.5"), and
// every line ends with CR LF. The file is Windows-1252: layer names are
// converted as they are written.
//
// The file is made a chunk at a time: each line is written straight into the
// chunk under way, and a full chunk goes to the sink, so a file of any size
// takes the memory of one chunk.

#include <cstdint>
#include <string>
#include <string_view>

#include "plot/chunked_output.h"
#include "plot/display_lists.h"
#include "plot/segment_clipping.h"
#include "ui/file_content.h"

namespace merivane {

// What the export reads of the plot control.
struct DxfDrawing {
    const DisplayLists& lists;
    // The invert factors apply to every item, whatever its layer.
    double FattoreInvX = 1;
    double FattoreInvY = 1;
    // The sheet, metres; its extents go into the header.
    double QuadranteL = 0;
    double QuadranteH = 0;
    // Lines and polyline segments are cut to it; its corners are the
    // header's extents.
    SheetRect sheet;
};

class DxfWriter {
public:
    // The size of the chunks the file is handed over in.
    static constexpr std::size_t kChunkBytes = std::size_t{1} << 16;

    explicit DxfWriter(const DxfDrawing& drawing);

    // The whole export: header, one entity or group of entities per stored
    // point, line, box, circle, arc and polyline in draw order, EOF. An item
    // that cannot be written is left out whole. The file's bytes go to sink
    // in chunks of about kChunkBytes; false when the sink refused one, and
    // the export stops there.
    bool Generate(const ChunkSink& sink);
    // The same export as the file's bytes.
    std::string Generate();

    // The DXF colour number of a palette colour (RGB, red in the lowest
    // byte); any other value comes back unchanged.
    static std::int32_t DXF_QbColorConverter(std::int32_t QbColorNumber);

private:
    // A point as the file takes it: world metres with y upwards.
    struct FilePoint {
        double X, Y;
    };

    void writeItems();

    // The comment and the HEADER section.
    void DXF_CreaHeader();

    // The entity writers. x and y are world metres with y already negated
    // (y upwards); each writer applies the invert factors and makes
    // millimetres. z is written as 0 whatever it is. A colour above 255 is
    // written as 1.
    void DXF_Point(double x, double y, double z, std::string_view Layer, std::int32_t colore);
    void DXF_Line(double x, double y, double x1, double y1, std::string_view Layer,
                  std::int32_t colore);
    // Four lines round the box from corner (x, y) to corner (xLen, yLen).
    void DXF_Box(double x, double y, double z, double xLen, double yLen, std::string_view Layer,
                 std::int32_t colore);
    void DXF_Circle(double x, double y, double z, double radius, std::string_view Layer,
                    std::int32_t colore);
    // Angles in degrees, counterclockwise; the export gives them in
    // [0, 360).
    void DXF_Arc(double x, double y, double z, double radius, double StartAngle, double EndAngle,
                 std::string_view Layer, std::int32_t colore);
    void DXF_PLINE(std::string_view Layer, std::int32_t colore);
    void DXF_VERTEX(double x, double y, double z, std::string_view Layer);
    void DXF_SEQEND(std::string_view Layer);

    // Writes the last stored polyline called Name: its head, two vertices
    // for each of its segments (clipped to the sheet, so shared vertices
    // repeat) and its end. Returns the index in ListaFigure of its end
    // record.
    std::size_t DXF_PolyLine_Generate(std::string_view Name);

    // The invert factors an item of the layer is placed under.
    struct SheetFactors {
        double x, y;
    };
    SheetFactors sheetFactors(std::string_view layer) const;
    // Cuts the line from `from` to `to` to the part the sheet shows; false
    // when none does (a line of no length shows where its point lies).
    bool cutToSheet(FilePoint& from, FilePoint& to, std::string_view layer) const;
    // Whether the circle of `radius` (metres) about `centre`, or the point
    // there when the radius is 0, shows on the sheet: some of it lies on the
    // sheet. A circle or arc that does is written whole; one that does not,
    // like one placed at infinity, is left out.
    bool showsOnSheet(FilePoint centre, double radius, std::string_view layer) const;

    void code(int groupCode);
    void name(std::string_view text);
    void layer(std::string_view label);
    void value(double number);
    void colour(std::int32_t colore);
    // An entity's kind and layer.
    void entity(std::string_view kind, std::string_view label);
    // A point in millimetres under the invert factors: x under xCode, y
    // under xCode + 10.
    void position(int xCode, double x, double y);

    const DxfDrawing& drawing_;
    // The file under way, during Generate.
    ChunkedOutput* out_ = nullptr;
    // The label of the layer written last and its line in the file:
    // successive entities mostly share their layer.
    std::string lastLabel_;
    std::string lastLayerLine_;
    bool layerLineKept_ = false;
};

// A DXF value: plain decimal, up to 15 significant digits and 9 decimals
// (a value under 1e-9 is 0), "." as the separator, a 0 before it between -1
// and 1, no blanks ("0", "20", "-123.5", "0.5"). A non-finite number throws
// RunTimeError (Overflow).
std::string DxfValue(double number);

// A layer label as a DXF layer name: the characters readers refuse in a
// layer name become "_" ("sys:page" is written "sys_page").
std::string DxfLayerName(std::string_view layer);

// The export as the bytes of the file (Windows-1252), whole.
std::string DxfFileBytes(const DxfDrawing& drawing);

}  // namespace merivane
