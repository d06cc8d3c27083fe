#include "app/document_menu.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window_commands.h"
#include "app/run_context.h"
#include "app/salvataggio.h"
#include "app/services.h"
#include "app/session.h"
#include "ui/event_entry.h"
#include "ui/platform.h"

namespace merivane {

namespace {

FileDialogRequest DocumentDialog(const Session& app) {
    FileDialogRequest request;
    request.defaultExtension = "mvd";
    request.filter = "*.mvd";
    request.fileName = "*.mvd";
    request.initialFolder = app.programFolder;
    return request;
}

// What "Esegui" on the document's boxes made.
enum class DocumentDrawing {
    // Refused for a place that names none: nothing was drawn, so the plot
    // window keeps the caption of the dial it still shows.
    Refused,
    // Nothing drawn otherwise (a transformed level plane that the general
    // generator refuses, a run-time error that stopped it).
    NotDrawn,
    Drawn,
};

DocumentDrawing DrawsTheDocument(Session& app) {
    DocumentDrawing drawing = DocumentDrawing::NotDrawn;
    runEventHandler([&] {
        try {
            drawing = DrawDial(app) ? DocumentDrawing::Drawn : DocumentDrawing::NotDrawn;
        } catch (const PlaceRefused&) {
            drawing = DocumentDrawing::Refused;
            throw;
        }
    });
    return drawing;
}

// Holds the marks that applying the document's boxes sets off
// (Session::marksAwaitingDrawing) from the first box applied until the
// document is drawn.
class MarksAwaitingDrawing {
public:
    explicit MarksAwaitingDrawing(Session& app) : app_(app) { app_.marksAwaitingDrawing.emplace(); }
    ~MarksAwaitingDrawing() { app_.marksAwaitingDrawing.reset(); }
    MarksAwaitingDrawing(const MarksAwaitingDrawing&) = delete;
    MarksAwaitingDrawing& operator=(const MarksAwaitingDrawing&) = delete;

    bool waits(const CheckBox& box) const {
        return std::ranges::find(*app_.marksAwaitingDrawing, &box) !=
               app_.marksAwaitingDrawing->end();
    }

    // Ends the wait: each box's handler runs, in the order the boxes were
    // set, as the user's click on it would, on the drawing now made.
    void placeOnTheDrawing() {
        const std::vector<CheckBox*> boxes = std::move(*app_.marksAwaitingDrawing);
        app_.marksAwaitingDrawing.reset();
        for (CheckBox* box : boxes) {
            runEventHandler(box->onClick);
        }
    }

private:
    Session& app_;
};

}  // namespace

void mnuApri_Click(Session& app) {
    Platform& platform = app.platform();
    const std::string aperto = app.frmIX.caption();
    if (!aperto.empty() &&
        platform.msgBox(Translate(app, "Attenzione! Vuoi chiudere il file ") + aperto + "?",
                        MsgButtons::YesNo, MsgIcon::Question, "") == MsgResult::No) {
        return;
    }
    const std::optional<std::string> file = platform.openFileDialog(DocumentDialog(app));
    if (!file || file->empty()) {
        return;
    }
    MarksAwaitingDrawing marks(app);
    if (!ApriQuadrante(app, *file)) {
        return;
    }
    const DocumentDrawing drawing = DrawsTheDocument(app);
    if (drawing != DocumentDrawing::Refused) {
        app.frmIX.setCaption(std::filesystem::path(*file).filename().string());
    }
    if (drawing != DocumentDrawing::Drawn) {
        // No drawing of the document to stand on, so nothing is placed; "P"
        // is left unticked, as a refused run leaves it (its click still
        // waits, and is dropped).
        if (marks.waits(app.mdiForm1.punto)) {
            app.mdiForm1.punto.setValue(CheckBox::kUnticked);
        }
        return;
    }
    marks.placeOnTheDrawing();
}

void mnuSalva_Click(Session& app) {
    const std::optional<std::string> file = app.platform().saveFileDialog(DocumentDialog(app));
    if (file && !file->empty()) {
        SalvaQuadrante(app, *file);
    }
}

}  // namespace merivane
