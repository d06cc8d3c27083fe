#include "app/document_menu.h"

#include <filesystem>
#include <optional>
#include <string>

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

// "Esegui" on the document's boxes. False when it was refused for a
// latitude that names no place: nothing was drawn, so the plot window keeps
// the caption of the dial it still shows.
bool DrawsTheDocument(Session& app) {
    bool refused = false;
    runEventHandler([&] {
        try {
            cmdRun_Click(app);
        } catch (const PlaceRefused&) {
            refused = true;
            throw;
        }
    });
    return !refused;
}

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
    if (ApriQuadrante(app, *file) && DrawsTheDocument(app)) {
        app.frmIX.setCaption(std::filesystem::path(*file).filename().string());
    }
}

void mnuSalva_Click(Session& app) {
    const std::optional<std::string> file = app.platform().saveFileDialog(DocumentDialog(app));
    if (file && !file->empty()) {
        SalvaQuadrante(app, *file);
    }
}

}  // namespace merivane
