#pragma once
// The world outline: the file "mondo.csv" of the working folder, one point a
// line ("id;latitude;longitude", degrees, east positive), read by "Load.."
// into the outline table and the country list that "Plot" draws from.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace merivane {

class RunContext;

// The names of a polygon's points.
struct NomiPoligono {
    std::string stato;     // country: the polygon id without its digits
    std::string poligono;  // polygon id as read
};

// One point of an outline. The points of one polygon share its names: an
// outline of millions of points holds each name once a run of lines.
class PuntoMondo {
public:
    PuntoMondo() = default;
    PuntoMondo(std::shared_ptr<const NomiPoligono> nomi, double x, double y)
        : x(x), y(y), nomi_(std::move(nomi)) {}
    PuntoMondo(std::string stato, std::string poligono, double x, double y)
        : PuntoMondo(std::make_shared<const NomiPoligono>(
                         NomiPoligono{std::move(stato), std::move(poligono)}),
                     x, y) {}

    const std::string& stato() const { return nomi().stato; }
    const std::string& poligono() const { return nomi().poligono; }

    // Degrees: the place's longitude less the dial's (both west positive) at
    // the load, the sun's hour angle at the dial when it stands on the
    // place's meridian; and the latitude, south positive.
    double x = 0;
    double y = 0;

    bool operator==(const PuntoMondo& other) const {
        return stato() == other.stato() && poligono() == other.poligono() && x == other.x &&
               y == other.y;
    }

private:
    const NomiPoligono& nomi() const;

    std::shared_ptr<const NomiPoligono> nomi_;
};

// What one load read; it lives for the whole run.
struct WorldOutline {
    // Every point, in file order; consecutive points with the same id form
    // one polygon.
    std::vector<PuntoMondo> PuntiMondo;
    // A name for each run of consecutive lines of one country, in file
    // order; at most kMaxCountries.
    std::vector<std::string> StatiMondo;
    // txtLonG at the load (degrees, west positive), which the x values hold:
    // the drawing moves them to the longitude typed when it runs.
    double loadLongitude = 0;
};

inline constexpr std::size_t kMaxCountries = 1000;
inline constexpr const char* kWorldOutlineFile = "mondo.csv";
// The first item of the country box: the whole world.
inline constexpr const char* kWholeWorld = " World";

// The text with every digit 0-9 removed ("12a3b" gives "ab").
std::string TogliCifre(std::string_view text);

// Reads kWorldOutlineFile from the working folder into `outline`, then fills
// cmbStati with " World" and the country names, selects " World" and shows
// the filter box and its label. A missing file leaves both tables empty; an
// empty line, a line with fewer than two ";" and a line whose numbers do not
// fit a double add no point. A file that exists but cannot be read (a pipe,
// a device, far too large) is told once and changes nothing.
void CaricaMondo(const RunContext& run, WorldOutline& outline);

}  // namespace merivane
