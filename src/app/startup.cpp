#include "app/startup.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/language_menu.h"
#include "app/line_options.h"
#include "app/real_sky_of_dial.h"
#include "app/session.h"
#include "plot/sheet_scale.h"
#include "runtime/checked_math.h"
#include "runtime/number_reader.h"
#include "runtime/statement_guard.h"
#include "ui/drive_path.h"
#include "ui/platform.h"

namespace merivane {

namespace {

// Where the input list sits when it is not scrolled: below the command strip
// and the header strip (twips).
constexpr int kInputListTop = 690;

// The first "Esegui" draws the dial about the origin and brings the origin
// to the middle of the view: the sheet starts at the first scale of the list
// at which the frame of the chosen lines, as the defaults typed them, fits
// the view around the origin. None fits: the scale stays.
void ShowTheFrameAtTheFirstRun(Session& app) {
    const MDIForm1& f = app.mdiForm1;
    daZoza& plot = app.frmIX.daZoza1;
    const double unit = f.ChCentimetro.value() == CheckBox::kTicked ? 0.001 : 1;
    double halfWidth = 0, halfHeight = 0;  // metres from the origin
    const bool read = Attempt([&] {
        halfWidth = Checked(
            std::max(std::fabs(Val(f.txtX0.text())), std::fabs(Val(f.txtX1.text()))) * unit);
        halfHeight = Checked(
            std::max(std::fabs(Val(f.txtY0.text())), std::fabs(Val(f.txtY1.text()))) * unit);
    });
    if (!read) {
        return;
    }
    // The view: left of the vertical bar, below the header bar down to the
    // horizontal bar (twips).
    const double viewWidth = plot.VScroll1.left();
    const double viewHeight = plot.HScroll1.top() - plot.VScroll1.top();
    for (const std::int16_t scale : kScales) {
        if (scale < plot.ScalaMinima()) {
            continue;
        }
        if (2 * halfWidth * TwipPerMetro / scale <= viewWidth &&
            2 * halfHeight * TwipPerMetro / scale <= viewHeight) {
            plot.setScala(scale);
            plot.CaricaComboScala(plot.ScalaMinima(), scale);
            return;
        }
    }
}

void writeSheetBack(Session& app) {
    daZoza& plot = app.frmIX.daZoza1;
    plot.setQuadranteH(app.dati.AltezzaFoglio);
    plot.setQuadranteL(app.dati.LarghezzaFoglio);
}

}  // namespace

void Main(Session& app) {
    Platform& platform = app.platform();
    platform.doEvents();
    app.dizionario.NomeDizionario = Dizionario::kNomeAvvio;
    // Start-up makes no busy pause. The folder below is made for the DXF
    // files; an existing one is no error.
    platform.makeFolder(MapDrivePath(platform, "c:\\MVDXF"));
    app.dati.PlotShiftX = 0;
    app.dati.PlotShiftY = 0;

    // Each step that reads what the defaults put in the boxes is contained
    // as an event is: a value that cannot be read skips that step only, and
    // the program starts.
    app.mdiForm1.load();
    app.mdiForm1.show();
    Attempt([&] { Run(app, app.services.CaricaParametri); });
    app.frmIX.show();

    daZoza& plot = app.frmIX.daZoza1;
    app.dati.AltezzaFoglio = plot.QuadranteH();
    app.dati.LarghezzaFoglio = plot.QuadranteL();
    // A dial drawn as its northern twin is drawn downwards from a higher
    // origin: more paper.
    if (RealSkyOfDial(ReadDialInputs(app.mdiForm1), app.dati).hemispheres.drawnAsTwin()) {
        app.dati.AltezzaFoglio = plot.QuadranteH() * 1.5;
    }
    writeSheetBack(app);
    plot.setShiftX(plot.QuadranteL() / 2);
    plot.setShiftY(plot.QuadranteH() / 3.333333);
    ShowTheFrameAtTheFirstRun(app);
    // The sheet is larger than the window: show where the dial will be.
    plot.scrollToOrigin();
}

void MDIForm_Load(Session& app) {
    app.frmIX.load();
    daZoza& plot = app.frmIX.daZoza1;
    app.dati.AltezzaFoglio = plot.QuadranteH() * 10;
    app.dati.LarghezzaFoglio = plot.QuadranteL() * 10;
    if (app.dati.AltezzaFoglio + app.dati.LarghezzaFoglio > 0) {
        writeSheetBack(app);
    }
    app.mdiForm1.PicScroll.setTop(kInputListTop);
    Attempt([&] { Run(app, app.services.CaricaParametri); });
    app.dizionario.TraduciForm(app.mdiForm1, app.dizionario.NomeDizionario);
    MDIForm1& f = app.mdiForm1;
    MarkLanguageInUse(f.mnuItalian, f.mnuFrancais, f.mnuInglese, app.dizionario.Lingua());
    ApplyLoadedInclination(app);
}

bool CloseMainWindow(Session& app) {
    if (!app.mdiForm1.userInputEnabled() || !app.frmIX.userInputEnabled()) {
        return false;
    }
    // The user's close of the plot window only hides it; the main window's
    // close ends it, asking about an open document.
    return app.frmIX.unload();
}

void PlacePlotOrigin(Session& app) {
    daZoza& plot = app.frmIX.daZoza1;
    plot.setShiftX(plot.QuadranteL() / 2);
    plot.setShiftY(plot.QuadranteH() / app.dati.DivisoreOrigineY);
}

}  // namespace merivane
