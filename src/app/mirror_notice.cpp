#include "app/mirror_notice.h"

#include <string>
#include <string_view>

#include "app/run_context.h"
#include "plot/da_zoza.h"

namespace merivane {

namespace {

// Where a notice's translated text names the button.
constexpr std::string_view kButtonMark = "%1";

// The translation of `text` with the button's translated caption in place of
// each mark: the dictionary holds one sentence per language, in the word
// order of that language.
std::string NamingTheButton(const RunContext& run, const std::string& text) {
    const std::string button = MirrorButtonCaption(run);
    std::string named = run.T(text);
    for (std::size_t at = named.find(kButtonMark); at != std::string::npos;
         at = named.find(kButtonMark, at + button.size())) {
        named.replace(at, kButtonMark.size(), button);
    }
    return named;
}

}  // namespace

std::string MirrorButtonCaption(const RunContext& run) {
    return run.T(kInvertXCaption);
}

std::string MirrorDrawingNotice(const RunContext& run) {
    return NamingTheButton(run, "A grafico ottenuto usare il tasto %1");
}

std::string MirrorTableNotice(const RunContext& run) {
    return NamingTheButton(
        run,
        "Numeri del quadrante disegnato prima del tasto %1 (il gemello boreale): "
        "dopo %1 ogni ascissa cambia segno, anche delle rette scelte.");
}

}  // namespace merivane
