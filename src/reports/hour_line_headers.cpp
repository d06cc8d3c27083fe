#include "reports/hour_line_headers.h"

#include <array>

namespace merivane {

namespace {

// Each header line once, as printed (the window's lines, then paper's).
// clang-format off
constexpr const char* kScreenItalianSeFirst =
    "  ora      ascissa    ordinata         ascissa                   ordinata                              se                            si                     se-si                         ce                        se-ce                    si-ce                    delta";
constexpr const char* kScreenItalianSiFirst =
    "  ora      ascissa    ordinata         ascissa                   ordinata                              si                            se                     se-si                         ce                        si-ce                    se-ce                    delta";
constexpr const char* kScreenItalianWallTable1SeFirst =
    "T ora      ascissa    ordinata         ascissa                   ordinata                             se                            si                     se-si                         ce                        se-ce                    si-ce                    delta";
constexpr const char* kScreenItalianWallTable1SiFirst =
    "T ora      ascissa    ordinata         ascissa                   ordinata                             si                            se                     se-si                         ce                        si-ce                    se-ce                    delta";
constexpr const char* kScreenItalianWallTable2SeFirst =
    "T ora      ascissa    ordinata         ascissa                   ordinata                            se                            si                     se-si                         ce                        se-ce                    si-ce                    delta";
constexpr const char* kScreenItalianWallTable2SiFirst =
    "T ora      ascissa    ordinata         ascissa                   ordinata                            si                            se                     se-si                         ce                        si-ce                    se-ce                    delta";
constexpr const char* kScreenFrenchTable1SeFirst =
    "  heure       x              y0                             x0                           y                                     se                            si                     se-si                         ce                        se-ce                    si-ce                    delta";
constexpr const char* kScreenFrenchTable1SiFirst =
    "  heure       x              y0                             x0                           y                                     si                            se                     se-si                         ce                        si-ce                    se-ce                    delta";
constexpr const char* kScreenFrenchTable2SeFirst =
    "  heure       x              y1                             x1                           y                                     se                            si                     se-si                         ce                        se-ce                    si-ce                    delta";
constexpr const char* kScreenFrenchTable2SiFirst =
    "  heure       x              y1                             x1                           y                                     si                            se                     se-si                         ce                        si-ce                    se-ce                    delta";
constexpr const char* kScreenFrenchInclinedTable2SiFirst =
    "  heure       x                y1                             x1                           y                                   si                            se                     se-si                         ce                        si-ce                    se-ce                    delta";
constexpr const char* kScreenFrenchWallTable1SeFirst =
    "  heure       x              y0                             x0                           y                                      se                            si                     se-si                         ce                        se-ce                    si-ce                    delta";
constexpr const char* kScreenFrenchWallTable1SiFirst =
    "  heure       x              y0                             x0                           y                                      si                            se                     se-si                         ce                        si-ce                    se-ce                    delta";
constexpr const char* kScreenFrenchWallTable2SiFirst =
    "  heure       x              y1                             x1                          y                                     si                            se                     se-si                         ce                        si-ce                    se-ce                    delta";

constexpr const char* kPaperItalianSeFirst =
    "  ora   ascissa    ordinata    ascissa            ordinata              se                si                   se-si               ce                  se-ce             si-ce                    delta";
constexpr const char* kPaperItalianSiFirst =
    "  ora   ascissa    ordinata    ascissa            ordinata              si                se                   se-si               ce                  si-ce             se-ce                    delta";
constexpr const char* kPaperFrenchTable1SeFirst =
    "  heure       x         y0               x0                     y                    se                si                   se-si               ce                  se-ce             si-ce                    delta";
constexpr const char* kPaperFrenchTable1SiFirst =
    "  heure       x         y0               x0                     y                    si                se                   se-si               ce                  si-ce             se-ce                    delta";
constexpr const char* kPaperFrenchTable2SeFirst =
    "  heure       x         y1               x1                     y                    se                si                   se-si               ce                  se-ce             si-ce                    delta";
constexpr const char* kPaperFrenchTable2SiFirst =
    "  heure       x         y1               x1                     y                    si                se                   se-si               ce                  si-ce             se-ce                    delta";
constexpr const char* kPaperFrenchWallTable2SiFirst =
    "  heure       x         y1               x1                    y                     si               se                   se-si               ce                  si-ce             se-ce                    delta";
// clang-format on

constexpr const char* kEnglish = "  hour ";

struct Entry {
    HourLineReport report;
    bool onPaper;
    int table;
    bool seFirst;
    const char* italian;
    const char* french;
};

using enum HourLineReport;

constexpr std::array kHeaders = {
    Entry{Inclined, false, 1, true, kScreenItalianSeFirst, kScreenFrenchTable1SeFirst},
    Entry{Inclined, false, 1, false, kScreenItalianSiFirst, kScreenFrenchTable1SiFirst},
    Entry{Inclined, false, 2, true, kScreenItalianSeFirst, kScreenFrenchTable2SeFirst},
    Entry{Inclined, false, 2, false, kScreenItalianSiFirst, kScreenFrenchInclinedTable2SiFirst},
    Entry{Inclined, true, 1, true, kPaperItalianSeFirst, kPaperFrenchTable1SeFirst},
    Entry{Inclined, true, 1, false, kPaperItalianSiFirst, kPaperFrenchTable1SiFirst},
    Entry{Inclined, true, 2, true, kPaperItalianSeFirst, kPaperFrenchTable2SeFirst},
    Entry{Inclined, true, 2, false, kPaperItalianSiFirst, kPaperFrenchTable2SiFirst},

    Entry{Vertical, false, 1, true, kScreenItalianWallTable1SeFirst,
          kScreenFrenchWallTable1SeFirst},
    Entry{Vertical, false, 1, false, kScreenItalianWallTable1SiFirst,
          kScreenFrenchWallTable1SiFirst},
    Entry{Vertical, false, 2, true, kScreenItalianWallTable2SeFirst, kScreenFrenchTable2SeFirst},
    Entry{Vertical, false, 2, false, kScreenItalianWallTable2SiFirst,
          kScreenFrenchWallTable2SiFirst},
    Entry{Vertical, true, 1, true, kPaperItalianSeFirst, kPaperFrenchTable1SeFirst},
    Entry{Vertical, true, 1, false, kPaperItalianSiFirst, kPaperFrenchTable1SiFirst},
    Entry{Vertical, true, 2, true, kPaperItalianSeFirst, kPaperFrenchTable2SeFirst},
    Entry{Vertical, true, 2, false, kPaperItalianSiFirst, kPaperFrenchWallTable2SiFirst},

    Entry{LatitudeZero, false, 1, true, kScreenItalianSeFirst, kScreenFrenchTable1SeFirst},
    Entry{LatitudeZero, false, 1, false, kScreenItalianSiFirst, kScreenFrenchTable1SiFirst},
    Entry{LatitudeZero, false, 2, true, kScreenItalianSeFirst, kScreenFrenchTable2SeFirst},
    Entry{LatitudeZero, false, 2, false, kScreenItalianSiFirst, kScreenFrenchTable2SiFirst},
    Entry{LatitudeZero, true, 1, true, kPaperItalianSeFirst, kPaperFrenchTable1SeFirst},
    Entry{LatitudeZero, true, 1, false, kPaperItalianSiFirst, kPaperFrenchTable1SiFirst},
    Entry{LatitudeZero, true, 2, true, kPaperItalianSeFirst, kPaperFrenchTable2SeFirst},
    Entry{LatitudeZero, true, 2, false, kPaperItalianSiFirst, kPaperFrenchTable2SiFirst},
};

}  // namespace

HourLineHeader HourLineTableHeader(HourLineReport report, bool onPaper, int table, bool seFirst) {
    for (const Entry& e : kHeaders) {
        if (e.report == report && e.onPaper == onPaper && e.table == table &&
            e.seFirst == seFirst) {
            return {e.italian, e.french, kEnglish};
        }
    }
    return {"", "", kEnglish};
}

}  // namespace merivane
