#include "plot/display_lists.h"

#include "runtime/run_time_error.h"
#include "runtime/utf8.h"

namespace merivane {

bool HoldsText(const Tagged& value, std::string_view text) {
    const auto* held = std::get_if<std::string>(&value);
    return held != nullptr && *held == text;
}

double TaggedNumber(const Tagged& value) {
    if (const auto* whole = std::get_if<std::int32_t>(&value)) {
        return *whole;
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return *real;
    }
    if (const auto* truth = std::get_if<bool>(&value)) {
        return *truth ? -1 : 0;
    }
    if (std::holds_alternative<std::string>(value)) {
        throw RunTimeError(RunTimeErrorKind::TypeMismatch);
    }
    return 0;
}

std::optional<std::size_t> LastPolylineStart(const std::vector<RecordFigura>& figures,
                                             const std::string& name) {
    for (std::size_t i = figures.size(); i-- > 1;) {
        const RecordFigura& record = figures[i];
        if (record.Tipo == "V" && record.Layer == name && HoldsText(record.Valore1, "START")) {
            return i;
        }
    }
    return std::nullopt;
}

std::size_t WalkPolyline(const std::vector<RecordFigura>& figures, std::size_t from,
                         const std::string& name,
                         const std::function<void(double, double, double, double)>& segment) {
    bool haveFirst = false;
    double px = 0, py = 0;
    for (std::size_t i = from; i < figures.size(); ++i) {
        const RecordFigura& record = figures[i];
        if (record.Tipo != "V" || record.Layer != name) {
            continue;
        }
        if (HoldsText(record.Valore1, "END")) {
            return i;
        }
        if (!HoldsText(record.Valore1, "VERTEX")) {
            continue;
        }
        if (haveFirst) {
            segment(px, py, record.R1, record.R2);
        }
        px = record.R1;
        py = record.R2;
        haveFirst = true;
    }
    return figures.size();
}

std::string FixedTesto(const std::string& text) {
    const std::size_t length = utf8Length(text);
    if (length >= kTestoLength) {
        return text.substr(0, utf8Offset(text, kTestoLength));
    }
    return text + std::string(kTestoLength - length, ' ');
}

}  // namespace merivane
