#include "plot/display_lists.h"

#include "ui/utf8.h"

namespace merivane {

std::string FixedTesto(const std::string& text) {
    const std::size_t length = utf8Length(text);
    if (length >= kTestoLength) {
        return text.substr(0, utf8Offset(text, kTestoLength));
    }
    return text + std::string(kTestoLength - length, ' ');
}

}  // namespace merivane
