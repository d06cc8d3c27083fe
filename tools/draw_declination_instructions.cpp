// Draws the instruction picture of the wall-declination board: 640 x 600
// pixels, black on white, two colours. It explains how a wall's declination
// follows from the sun's azimuth measured against the wall: a legend of the
// three angles, the rule for each hemisphere, two sketches of the
// measurement and five sketches of the sign cases.
//
// The picture holds no words, only lines, symbols (AZ, az, d, the latitude's
// sign) and formulas, which read the same in every language. The words (the
// legend's, "perpendicular", "Sun", "South", "dial plate") are labels of the
// instructions window laid over the picture and translated with it
// (src/declination/frm_info_dec.cpp, which places them where the sketches
// below leave them room): a sketch moved here moves its words there.
//
// Run by hand when the picture changes; the build only compiles the PNG it
// writes into the program's resources:
//   g++ -std=c++20 -fPIC tools/draw_declination_instructions.cpp \
//       $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_instructions
//   QT_QPA_PLATFORM=offscreen /tmp/draw_instructions \
//       src/qt/images/declination_instructions.png

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kPi = 3.14159265358979;

// The picture's lettering: bold sans-serif, and a thin one for the
// latitude's symbol and its signs. No antialiasing: the picture has two
// colours.
QFont Lettering(int pixels, bool bold = true) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// A direction in the plan, by its angle from the perpendicular's outward
// (downward) direction, degrees, positive towards the left (west).
QPointF Direction(double degrees) {
    const double a = degrees * kPi / 180;
    return {-std::sin(a), std::cos(a)};
}

void Text(QPainter& p, double x, double y, const QString& text, int size = 11, bool bold = true) {
    p.setFont(Lettering(size, bold));
    p.drawText(QPointF(x, y), text);
}

// An arc about centre between two upward rays given by their angles from
// the upward perpendicular (degrees, positive to the right).
void Arc(QPainter& p, QPointF centre, double radius, double from, double to) {
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // Qt counts from 3 o'clock counterclockwise, in sixteenths of a degree.
    const double start = 90 - from;
    const double span = -(to - from);
    p.drawArc(box, static_cast<int>(std::lround(start * 16)),
              static_cast<int>(std::lround(span * 16)));
}

// The rule of each hemisphere, below the legend's words (y 14 to 97).
void Rules(QPainter& p) {
    Text(p, 12, 118, QString::fromUtf8("\u03c6 > 0"), 13, false);
    Text(p, 70, 118, "d = AZ - az");
    Text(p, 12, 138, QString::fromUtf8("\u03c6 < 0"), 13, false);
    Text(p, 70, 138, "d = AZ +az");
}

// The wall seen from above, a board held square against it, the
// perpendicular through the board and the line to the sun, whose angle with
// the perpendicular is marked with label. The words "perpendicular" (right
// of its line's top) and "Sun" (at the sun's end) are the window's.
void MeasurementSketch(QPainter& p, double left, double top, double sunAngle,
                       const QString& label) {
    const double wallY = top + 32;
    const double right = left + 150;
    p.drawLine(QPointF(left, wallY), QPointF(right, wallY));
    for (double x = left + 4; x <= right; x += 8) {
        p.drawLine(QPointF(x, wallY), QPointF(x + 6, wallY - 8));
    }
    const double boardLeft = left + 42;
    const double boardRight = left + 118;
    const double boardBottom = wallY + 92;
    p.drawRect(QRectF(boardLeft, wallY, boardRight - boardLeft, boardBottom - wallY));
    const double perpendicularX = (boardLeft + boardRight) / 2;
    p.drawLine(QPointF(perpendicularX, top + 14), QPointF(perpendicularX, boardBottom + 14));

    const QPointF foot(perpendicularX, boardBottom);
    const QPointF toSun = Direction(sunAngle);
    const QPointF sun = foot + toSun * 48;
    const double up = (boardBottom - wallY) / toSun.y();
    p.drawLine(sun, foot - toSun * up);
    Arc(p, foot, 38, 0, sunAngle);
    // Inside the angle, beyond its arc.
    const double side = sunAngle > 0 ? 1 : -1;
    p.setFont(Lettering(11));
    p.drawText(QRectF(perpendicularX + side * 14 - 12, boardBottom - 58, 24, 14), Qt::AlignCenter,
               label);
}

struct SignCase {
    double left, top;   // the sketch's corner
    double sun, south;  // angles from the outward perpendicular, left positive
    const char* signs[3];
};

// The plate, the perpendicular and the lines to the sun and to the south
// through a point of the perpendicular, with the three angles marked above
// that point and their signs beside the sketch. The words "dial plate" (left
// of the perpendicular, above the plate), "perpendicular" (right of it) and
// "Sun" and "South" (at their lines' lower ends) are the window's.
void AngleSketch(QPainter& p, const SignCase& c) {
    const double plateY = c.top + 28;
    const double axisX = c.left + 105;
    p.drawLine(QPointF(c.left + 10, plateY), QPointF(c.left + 190, plateY));
    p.drawLine(QPointF(axisX, plateY - 18), QPointF(axisX, c.top + 175));

    const QPointF crossing(axisX, plateY + 70);
    for (const double angle : {c.sun, c.south}) {
        const QPointF d = Direction(angle);
        p.drawLine(crossing - d * (60 / d.y()), crossing + d * 95);
    }
    // Above the crossing the lines run on the other side: the angles of the
    // upward rays from the perpendicular, positive to the right, are those
    // of the downward ones with their sign. Each label stands just outside
    // its arc, at the middle of the angle.
    const auto mark = [&](double radius, double from, double to, const char* label) {
        Arc(p, crossing, radius, from, to);
        const double middle = (from + to) / 2 * kPi / 180;
        const QPointF at = crossing + QPointF(std::sin(middle), -std::cos(middle)) * (radius + 7);
        p.setFont(Lettering(10));
        const QRectF box(at.x() - 10, at.y() - 6, 20, 12);
        p.fillRect(box.adjusted(3, 1, -3, -1), Qt::white);
        p.drawText(box, Qt::AlignCenter, label);
    };
    mark(20, 0, c.sun, "az");
    mark(38, 0, c.south, "d");
    mark(56, c.south, c.sun, "AZ");

    for (int i = 0; i < 3; ++i) {
        Text(p, c.left + 150, c.top + 120 + 16 * i, c.signs[i]);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s picture.png\n", argv[0]);
        return 2;
    }
    QImage image(640, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setPen(QPen(Qt::black, 1));
        Rules(p);
        MeasurementSketch(p, 205, 0, 30, "+az");
        MeasurementSketch(p, 212, 200, -30, "-az");
        const SignCase cases[] = {
            {400, 0, 30, -25, {"AZ > 0", "az > 0", "d > 0"}},
            {20, 195, -40, -18, {"AZ < 0", "az < 0", "d > 0"}},
            {400, 195, -18, -40, {"AZ > 0", "az < 0", "d > 0"}},
            {40, 395, -30, 28, {"AZ < 0", "az < 0", "d < 0"}},
            {360, 395, 42, 18, {"AZ > 0", "az > 0", "d < 0"}},
        };
        for (const SignCase& c : cases) {
            AngleSketch(p, c);
        }
    }
    const QImage twoColours = image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    if (!twoColours.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
