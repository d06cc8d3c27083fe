// Numbers at the ends of the double range typed into the main window: what
// reaches the display lists, the picture, the printer and the DXF file.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/startup.h"
#include "application.h"
#include "support/recording_picture.h"
#include "support/scripted_platform.h"

namespace merivane::testing {
namespace {

bool Finite(std::initializer_list<double> values) {
    for (double v : values) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

// The coordinates of each kind of drawing call.
bool Finite(const ClearCall&) {
    return true;
}
bool Finite(const LineCall& c) {
    return Finite({c.x1, c.y1, c.x2, c.y2});
}
bool Finite(const PointCall& c) {
    return Finite({c.x, c.y});
}
bool Finite(const CircleCall& c) {
    return Finite({c.cx, c.cy, c.radius, c.startRad, c.endRad, c.aspect});
}
bool Finite(const BoxCall& c) {
    return Finite({c.x1, c.y1, c.x2, c.y2});
}
bool Finite(const TextCall& c) {
    return Finite({c.x, c.y});
}
bool Finite(const PrintLineCall& c) {
    return Finite({c.x, c.y});
}
bool Finite(const NewPageCall&) {
    return true;
}
bool Finite(const EndDocCall&) {
    return true;
}
bool Finite(const AbortDocCall&) {
    return true;
}

// The calls with a coordinate that is not finite, counted.
std::size_t NotFinite(const std::vector<SurfaceCall>& calls) {
    std::size_t count = 0;
    for (const SurfaceCall& call : calls) {
        count += std::visit([](const auto& c) { return Finite(c); }, call) ? 0 : 1;
    }
    return count;
}
std::size_t NotFinite(const std::vector<PrinterCall>& calls) {
    std::size_t count = 0;
    for (const PrinterCall& call : calls) {
        count += std::visit([](const auto& c) { return Finite(c); }, call.op) ? 0 : 1;
    }
    return count;
}

// The stored items with a value that is not finite, counted.
std::size_t NotFinite(const DisplayLists& lists) {
    const auto number = [](const Tagged& value) {
        const double* real = std::get_if<double>(&value);
        return real ? *real : 0.0;
    };
    std::size_t count = 0;
    for (const RecordPunto& p : lists.ListaPunti) {
        count += Finite({p.X, p.Y}) ? 0 : 1;
    }
    for (const RecordLinea& l : lists.ListaLinee) {
        count += Finite({l.X1, l.Y1, l.X2, l.Y2}) ? 0 : 1;
    }
    for (const RecordFigura& f : lists.ListaFigure) {
        count += Finite({f.R1, f.R2, f.R3, f.R4, number(f.Valore1), number(f.Valore2)}) ? 0 : 1;
    }
    for (const RecordTesto& t : lists.ListaTesti) {
        count += Finite({t.X, t.Y}) ? 0 : 1;
    }
    for (const RecordPagina& p : lists.ListaPagine) {
        count += Finite({p.X, p.Y}) ? 0 : 1;
    }
    return count;
}

// "1e308" reads as a number, but the plot's shift and scale overflow it; a
// second "Esegui" starts its texts where the first left the pen.
TEST(ExtremeInputs, AHugeNumberStoresDrawsAndPrintsOnlyFiniteValues) {
    for (const char* name : {"txtX0", "txtY0", "txtX1", "txtY1", "TxtStilo"}) {
        SCOPED_TRACE(name);
        ScriptedPlatform platform;
        Application app(platform);
        auto made = std::make_unique<RecordingPicture>();
        RecordingPicture& picture = *made;
        daZoza& plot = app.frmIX.daZoza1;
        plot.setPicture(std::move(made));
        Main(app);
        auto* box = dynamic_cast<TextBox*>(app.mdiForm1.find(name));
        ASSERT_NE(box, nullptr);
        box->setText("1e308");
        app.mdiForm1.cmdRun.click();
        app.mdiForm1.cmdRun.click();
        plot.PrintAll();

        EXPECT_GT(plot.lists().ListaOrdine.size(), 10u);  // something was drawn
        EXPECT_EQ(NotFinite(plot.lists()), 0u);
        EXPECT_EQ(NotFinite(picture.calls()), 0u);
        EXPECT_EQ(NotFinite(platform.recordingPrinter().calls()), 0u);
        EXPECT_EQ(platform.recordingPrinter().endedDocuments(), 1);
    }
}

// Values are written to 9 decimals: "1e-300" as the orthostyle no longer
// writes hundreds of digits for every coordinate near the foot.
TEST(ExtremeInputs, ATinyOrthostyleGivesADxfAboutAsLargeAsTheDefaultDials) {
    const auto dxfSize = [](const char* orthostyle) {
        ScriptedPlatform platform;
        Application app(platform);
        Main(app);
        app.mdiForm1.TxtStilo.setText(orthostyle);
        app.mdiForm1.cmdRun.click();
        platform.queueInputBox("dial");
        app.frmIX.daZoza1.cmdDxf.userClick();
        return static_cast<double>(platform.readFile("dial.dxf").size());
    };
    const double design = dxfSize(".195");
    ASSERT_GT(design, 100000);
    EXPECT_LT(dxfSize("1e-300"), 1.2 * design);
}

}  // namespace
}  // namespace merivane::testing
