#include "app/session.h"

#include "app/main_window_events.h"
#include "app/real_sky_of_dial.h"
#include "app/startup.h"
#include "ui/file_reading.h"

namespace merivane {

Session::Session(Platform& platform) : platform_(platform), mdiForm1(platform), frmIX(platform) {
    ConnectMainWindow(*this);
    ConnectShellServices(*this);
    mdiForm1.onLoad = [this] { MDIForm_Load(*this); };
    // While page cells print, the main window takes no input either.
    frmIX.daZoza1.onPrintBusy = [this](bool busy) { mdiForm1.setUserInputEnabled(!busy); };
    // A plot the user cleared holds no plane any more.
    frmIX.daZoza1.onUserCleared = [this] { ForgetPlaneDrawn(dati); };
    // The bitmap is saved from where the documents are.
    frmIX.daZoza1.dialogFolder = [this] { return programFolder; };
    frmIX.daZoza1.translate = TranslatorOf(*this);
    frmIX.onLoad = [this] { dizionario.TraduciForm(frmIX, dizionario.NomeDizionario); };
    // With no dictionary read, the message stays Italian.
    dizionario.onUnreadableFile = [this](const std::string& file) {
        ReportCannotRead(platform_, file, Translator());
    };
}

}  // namespace merivane
