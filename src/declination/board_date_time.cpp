#include "declination/board_date_time.h"

#include "runtime/number_reader.h"
#include "runtime/run_time_error.h"

namespace merivane {

namespace {

double ReadDay(const std::string& text) {
    if (text.find_first_not_of(" \t") == std::string::npos) {
        return 0;
    }
    return NumberText(text);
}

}  // namespace

std::optional<UtInstant> ReadUtInstant(const DateTimeTexts& texts) {
    try {
        UtInstant instant;
        instant.anno = Val(texts.year);
        instant.mese = Val(texts.month);
        instant.giorno = ReadDay(texts.day);
        instant.ore = NumberText(texts.hours);
        instant.minuti = NumberText(texts.minutes);
        instant.secondi = NumberText(texts.seconds);
        return instant;
    } catch (const RunTimeError&) {
        return std::nullopt;
    }
}

}  // namespace merivane
