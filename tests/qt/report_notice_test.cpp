// The notice a table of a dial drawn as its northern twin prints under its
// heading is read whole: in the report window, broken at whole words to the
// width the window shows on the screen, and on paper, broken to the width
// between the margins; the table's lines keep their columns.
//
// The button the notice names (its caption in the chosen language) stands
// whole on one line wherever the notice breaks.
//
// The screen suite runs on the test platform's screen and, from ctest, on
// screens of 1024 x 768 and 1280 x 800 (MERIVANE_TEST_SCREEN names the
// screen the run was given).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/sequential_file.h"
#include "app/startup.h"
#include "application.h"
#include "qt/form_view.h"
#include "qt/main_window.h"
#include "qt/pdf_reading.h"
#include "qt/plot_picture.h"
#include "qt/qt_printer.h"
#include "qt/report_text_view.h"
#include "reports/printed_document.h"
#include "runtime/word_wrap.h"
#include "support/crlf_lines.h"
#include "support/recording_printer.h"
#include "support/scripted_platform.h"

namespace merivane::testing {
namespace {

struct Language {
    const char* name;
    const char* dictionary;  // shipped, copied over "DBC2008.txt"; none for Italian
    const char* button;      // the X-inversion button's caption
    const char* notice;
};

void PrintTo(const Language& language, std::ostream* os) {
    *os << language.name;
}

const Language kLanguages[] = {
    {"Italian", nullptr, "Inverti X",
     "Numeri del quadrante disegnato prima del tasto Inverti X (il gemello boreale): dopo "
     "Inverti X ogni ascissa cambia segno, anche delle rette scelte."},
    {"French", "DBFranceseC2008.txt", "Inverser X",
     "Valeurs du cadran tracé avant le bouton Inverser X (son jumeau boréal) : après Inverser X "
     "chaque abscisse change de signe, celles des droites choisies aussi."},
    {"English", "DBIngleseC2008.txt", "Invert X",
     "Numbers of the dial as drawn before the Invert X button (its northern twin): after Invert "
     "X every abscissa changes sign, the chosen lines' too."},
};

// A table kind: its window, the choice of the input list that shows it (none
// for "Dati", which its own button shows for the dial drawn last) and the
// window's print menu.
struct TableKind {
    const char* name;
    bool alternative;  // "F" ticked: a wall's intercepts by spherical trigonometry
    ReportWindow& (*window)(Session&);
    OptionButton& (*choice)(MDIForm1&);
    MenuItem& (*print)(Session&);
};

const TableKind kKinds[] = {
    {"Dati", false, [](Session& a) -> ReportWindow& { return a.form1; }, nullptr,
     [](Session& a) -> MenuItem& { return a.form1.menuFond; }},
    {"Ore", false, [](Session& a) -> ReportWindow& { return a.form2; },
     [](MDIForm1& f) -> OptionButton& { return f.optHorae; },
     [](Session& a) -> MenuItem& { return a.form2.mnuPrinta; }},
    {"Trigonometria sferica", true, [](Session& a) -> ReportWindow& { return a.form6; },
     [](MDIForm1& f) -> OptionButton& { return f.OptInter; },
     [](Session& a) -> MenuItem& { return a.form6.mnu_Print; }},
    {"Geometria Analitica", false, [](Session& a) -> ReportWindow& { return a.form7; },
     [](MDIForm1& f) -> OptionButton& { return f.OptInter; },
     [](Session& a) -> MenuItem& { return a.form7.menustampa; }},
    {"Linee diurne", false, [](Session& a) -> ReportWindow& { return a.form8; },
     [](MDIForm1& f) -> OptionButton& { return f.Option1; },
     [](Session& a) -> MenuItem& { return a.form8.menuprinta; }},
    {"Italiche", false, [](Session& a) -> ReportWindow& { return a.form9; },
     [](MDIForm1& f) -> OptionButton& { return f.OptIta; },
     [](Session& a) -> MenuItem& { return a.form9.mnuStammpa; }},
    {"Babilonesi", false, [](Session& a) -> ReportWindow& { return a.form4; },
     [](MDIForm1& f) -> OptionButton& { return f.OptBab; },
     [](Session& a) -> MenuItem& { return a.form4.mnubabprint; }},
    {"Temporanee", false, [](Session& a) -> ReportWindow& { return a.form3; },
     [](MDIForm1& f) -> OptionButton& { return f.OptTEMP; },
     [](Session& a) -> MenuItem& { return a.form3.mnustampat; }},
};

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    for (const QString& word : QString::fromStdString(text).split(' ', Qt::SkipEmptyParts)) {
        words.push_back(word.toStdString());
    }
    return words;
}

// The lines as one text, a blank between each and the next.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += (i > 0 ? " " : "") + lines[i];
    }
    return text;
}

// Where a line of a text broken into lines ends inside name: each such
// place as the two lines it falls between, "line | next".
std::vector<std::string> NamesCut(const std::vector<std::string>& lines, const std::string& name) {
    std::vector<std::string> cut;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::string joined = lines[i] + " " + lines[i + 1];
        for (std::size_t at = joined.find(name); at != std::string::npos;
             at = joined.find(name, at + 1)) {
            if (at < lines[i].size() && at + name.size() > lines[i].size()) {
                cut.push_back(lines[i] + " | " + lines[i + 1]);
            }
        }
    }
    return cut;
}

// Whether breaking text at any blank, as a breaker that knows no names
// would, cuts name at width: the widths a test of names must reach.
bool ABlindBreakCuts(const std::string& text, const std::string& name, double width,
                     const TextMeasure& widthOf) {
    std::vector<std::string> lines;
    for (const LineSpan& line : WrapAtWords(text, width, widthOf)) {
        lines.push_back(text.substr(line.begin, line.end - line.begin));
    }
    return !NamesCut(lines, name).empty();
}

// The application started in a language, its boxes holding a wall south of
// the equator, so that every table is the northern twin's and says so.
class ReportNotice : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        if (GetParam().dictionary != nullptr) {
            platform.writeFile("DBC2008.txt", ReadFileBytes(std::string(MERIVANE_DATA_DIR) + "/" +
                                                            GetParam().dictionary)
                                                  .value());
        }
    }

    void typeTheWall() {
        MDIForm1& f = app.mdiForm1;
        for (const auto& [box, text] : {std::pair<TextBox*, const char*>{&f.txtLAT, "-45"},
                                        {&f.txtDec, "30"},
                                        {&f.txtInc, "0"},
                                        {&f.TxtStilo, "1"},
                                        {&f.txtLonG, "0"},
                                        {&f.txtX0, "0.5"},
                                        {&f.txtY0, "-0.7"},
                                        {&f.txtX1, "0.6"},
                                        {&f.txtY1, "-0.8"},
                                        {&f.TxtInizio, "9"},
                                        {&f.TxtFine, "11"},
                                        {&f.txtDelta, "23.445"}}) {
            box->setText(text);
        }
        f.ck_Etna.setValue(CheckBox::kUnticked);
        f.ChCentimetro.setValue(CheckBox::kUnticked);
    }
    void choose(const TableKind& kind) {
        app.mdiForm1.ckFunzione.setValue(kind.alternative ? CheckBox::kTicked
                                                          : CheckBox::kUnticked);
        kind.window(app).unload();
        if (kind.choice != nullptr) {
            kind.choice(app.mdiForm1).setValue(true);
        } else {
            app.mdiForm1.cmdRun.click();
            app.mdiForm1.cmdData.click();
        }
    }

    ScriptedPlatform platform;
    Application app{platform};
};

class ReportNoticeOnScreen : public ReportNotice {
protected:
    void SetUp() override {
        ReportNotice::SetUp();
        auto owned = std::make_unique<QtPicture>();
        QtPicture& picture = *owned;
        app.frmIX.daZoza1.setPicture(std::move(owned));
        window = std::make_unique<MainWindow>(app, picture,
                                              std::vector<Form*>{&app.frmDeclin, &app.frmInfoDec});
        window->openOnScreen();
        Main(app);
        typeTheWall();
        QCoreApplication::processEvents();
    }

    // The text view of the window that shows report.
    static ReportTextView* ViewOf(const ReportWindow& report) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* formView = dynamic_cast<FormView*>(widget);
            if (formView != nullptr && &formView->form() == &report) {
                return formView->findChild<ReportTextView*>();
            }
        }
        return nullptr;
    }

    // The lines as the writer printed them, and as the view shows them: the
    // same, but for the notice, which the view breaks into `lines` lines
    // from line `at`.
    struct Shown {
        std::vector<std::string> printed, shown;
        std::size_t at = 0, lines = 0;
        std::vector<std::string> notice() const {
            return {shown.begin() + static_cast<std::ptrdiff_t>(at),
                    shown.begin() + static_cast<std::ptrdiff_t>(at + lines)};
        }
    };
    Shown ShownNotice(const ReportWindow& report, const ReportTextView& view) const {
        Shown read;
        read.printed = SplitCrLf(report.text());
        for (const QString& line : view.toPlainText().split('\n')) {
            read.shown.push_back(line.toStdString());
        }
        const auto notice = std::find(read.printed.begin(), read.printed.end(), GetParam().notice);
        EXPECT_NE(notice, read.printed.end());
        EXPECT_GE(read.shown.size(), read.printed.size());
        if (notice != read.printed.end() && read.shown.size() >= read.printed.size()) {
            read.at = static_cast<std::size_t>(notice - read.printed.begin());
            read.lines = read.shown.size() - read.printed.size() + 1;
        }
        return read;
    }

    std::unique_ptr<MainWindow> window;
};

TEST_P(ReportNoticeOnScreen, EveryLineOfTheNoticeFitsTheWindowAndTheTableKeepsItsLines) {
    const Language& language = GetParam();
    const QRect screen = window->screen()->geometry();
    const std::string size = std::to_string(screen.width()) + "x" + std::to_string(screen.height());
    if (const char* given = std::getenv("MERIVANE_TEST_SCREEN")) {
        ASSERT_EQ(size, given) << "the screen the run was given";
    }
    SCOPED_TRACE("screen " + size);
    for (const TableKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        choose(kind);
        QCoreApplication::processEvents();
        ReportWindow& report = kind.window(app);
        ReportTextView* view = ViewOf(report);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->isVisible());
        EXPECT_TRUE(
            window->screen()->availableGeometry().contains(view->window()->frameGeometry()));
        EXPECT_EQ(view->horizontalScrollBar()->value(), 0);

        const Shown read = ShownNotice(report, *view);
        ASSERT_GT(read.lines, 0u);
        const auto& [printed, shown, at, noticeLines] = read;
        const auto notice = printed.begin() + static_cast<std::ptrdiff_t>(at);
        EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + at),
                  std::vector<std::string>(printed.begin(), notice));
        EXPECT_EQ(std::vector<std::string>(shown.begin() + at + noticeLines, shown.end()),
                  std::vector<std::string>(notice + 1, printed.end()));

        // Every line of the notice within the view's width, in the view's
        // font, each as full as the next word (or the button's name, read
        // as one) allows; together, the notice, the name never cut.
        const QFontMetricsF metrics(view->font());
        const double margin = view->document()->documentMargin();
        const double width = view->viewport()->width();
        for (std::size_t i = at; i < at + noticeLines; ++i) {
            const QString line = QString::fromStdString(shown[i]);
            EXPECT_LE(margin + metrics.horizontalAdvance(line), width)
                << shown[i] << "\nin a view " << width << " pixels wide";
            if (i + 1 < at + noticeLines) {
                const std::string& next = shown[i + 1];
                const std::string nextWord =
                    next.rfind(language.button, 0) == 0 ? language.button : Words(next).front();
                EXPECT_GT(metrics.horizontalAdvance(line + " " + QString::fromStdString(nextWord)),
                          width - 2 * margin)
                    << shown[i] << " | " << nextWord;
            }
        }
        EXPECT_EQ(Joined(read.notice()), language.notice);
        EXPECT_THAT(NamesCut(read.notice(), language.button), ::testing::IsEmpty());
    }
}

// The window made narrower a few pixels at a time: at every width the
// button's name stands whole on one line, at the widths where a break at
// any blank would cut it too.
TEST_P(ReportNoticeOnScreen, TheButtonsNameStandsWholeOnOneLineAtEveryWidth) {
    const Language& language = GetParam();
    const TableKind& ore = kKinds[1];
    choose(ore);
    QCoreApplication::processEvents();
    ReportWindow& report = ore.window(app);
    ReportTextView* view = ViewOf(report);
    ASSERT_NE(view, nullptr);
    const QFontMetricsF metrics(view->font());
    const TextMeasure inTheViewsFont = [&metrics](std::string_view piece) {
        return metrics.horizontalAdvance(
            QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size())));
    };
    int blindCuts = 0;
    for (int width = 700; width >= 300; width -= 3) {
        view->window()->resize(width, view->window()->height());
        QCoreApplication::processEvents();
        const double lineWidth = view->viewport()->width() - 2 * view->document()->documentMargin();
        SCOPED_TRACE("a line " + std::to_string(lineWidth) + " pixels wide");
        const Shown read = ShownNotice(report, *view);
        ASSERT_GT(read.lines, 0u);
        EXPECT_THAT(NamesCut(read.notice(), language.button), ::testing::IsEmpty());
        blindCuts += ABlindBreakCuts(language.notice, language.button, lineWidth, inTheViewsFont);
    }
    EXPECT_GT(blindCuts, 0) << "no width tried where the name could be cut";
}

INSTANTIATE_TEST_SUITE_P(Languages, ReportNoticeOnScreen, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

// A line of a PDF page as poppler reads it: its box (points) and its words.
struct PdfLine {
    int page;
    double xMin, yMin, xMax;
    std::vector<std::string> words;
};

std::string Unescaped(QString text) {
    text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'");
    return text.replace("&amp;", "&").toStdString();
}

// The page width (points) and the lines of the PDF's pages, top to bottom.
std::pair<double, std::vector<PdfLine>> PdfLines(const std::string& boxes) {
    const QString text = QString::fromStdString(boxes);
    const QRegularExpression page(R"re(<page width="([0-9.]+)")re");
    const QRegularExpression line(
        R"re(<line xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="[0-9.]+">(.*?)</line>)re",
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression word(R"re(<word [^>]*>(.*?)</word>)re");
    double width = 0;
    std::vector<PdfLine> lines;
    int pageNumber = 0;
    qsizetype nextPage = text.indexOf("<page ");
    for (auto found = line.globalMatch(text); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        while (nextPage >= 0 && nextPage < match.capturedStart()) {
            width = page.match(text, nextPage).captured(1).toDouble();
            ++pageNumber;
            nextPage = text.indexOf("<page ", nextPage + 1);
        }
        PdfLine read{pageNumber,
                     match.captured(1).toDouble(),
                     match.captured(2).toDouble(),
                     match.captured(3).toDouble(),
                     {}};
        for (auto words = word.globalMatch(match.captured(4)); words.hasNext();) {
            read.words.push_back(Unescaped(words.next().captured(1)));
        }
        lines.push_back(std::move(read));
    }
    std::stable_sort(lines.begin(), lines.end(), [](const PdfLine& a, const PdfLine& b) {
        return a.page != b.page ? a.page < b.page : a.yMin < b.yMin - 1;
    });
    return {width, lines};
}

class ReportNoticeOnPaper : public ReportNotice {
protected:
    void SetUp() override {
        ReportNotice::SetUp();
        platform.usePrinter(pdfPrinter);
        Main(app);
        typeTheWall();
    }

    QtPrinter pdfPrinter{platform, false};
};

TEST_P(ReportNoticeOnPaper, EveryLineOfTheNoticeStandsWithinTheMargins) {
    const Language& language = GetParam();
    const std::vector<std::string> noticeWords = Words(language.notice);
    const std::string pdf = (platform.workingFolder() / "table.pdf").string();
    // The report's margin on paper, points.
    const double margin = kReportPageMargin / 20;
    for (const TableKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        choose(kind);
        std::filesystem::remove(pdf);
        platform.queueSaveFile(pdf);
        kind.print(app).userClick();
        ASSERT_TRUE(std::filesystem::exists(pdf));
        const PdfReading read =
            ReadWithPoppler("pdftotext", {"-bbox-layout", QString::fromStdString(pdf), "-"});
        ASSERT_EQ(read.exitCode, 0) << read.output;
        const auto [pageWidth, lines] = PdfLines(read.output);
        ASSERT_GT(pageWidth, 0);

        // The notice: the lines from the one that starts with its first
        // words until all its words are read, in order.
        auto line = std::find_if(lines.begin(), lines.end(), [&](const PdfLine& l) {
            return l.words.size() >= 3 &&
                   std::equal(l.words.begin(), l.words.begin() + 3, noticeWords.begin());
        });
        ASSERT_NE(line, lines.end()) << read.output;
        std::vector<std::string> readWords;
        std::vector<std::string> readLines;
        for (; line != lines.end() && readWords.size() < noticeWords.size(); ++line) {
            SCOPED_TRACE(line->words.front() + "...");
            EXPECT_NEAR(line->xMin, margin, 1.0);
            EXPECT_LE(line->xMax, pageWidth - margin);
            readWords.insert(readWords.end(), line->words.begin(), line->words.end());
            readLines.push_back(Joined(line->words));
        }
        EXPECT_EQ(readWords, noticeWords);
        EXPECT_THAT(NamesCut(readLines, language.button), ::testing::IsEmpty());
    }
}

// On paper of many widths, a character narrower at a time: at every width
// the button's name stands whole on one line of the notice, at the widths
// where a break at any blank would cut it too.
TEST_P(ReportNoticeOnPaper, TheButtonsNameStandsWholeOnOneLineOnPaperOfEveryWidth) {
    const Language& language = GetParam();
    const std::string notice = language.notice;
    const TableKind& ore = kKinds[1];
    RecordingPrinter paper;  // a fixed-pitch font
    platform.usePrinter(paper);
    choose(ore);
    const TextMeasure inThePapersFont = [&paper](std::string_view piece) {
        return paper.textWidth(std::string(piece));
    };
    const double charWidth = paper.textWidth("0");
    int blindCuts = 0;
    for (int columns = 110; columns >= 30; --columns) {
        const double lineWidth = columns * charWidth;
        SCOPED_TRACE(std::to_string(columns) + " characters between the margins");
        paper.setPageSize(2 * kReportPageMargin + lineWidth, RecordingPrinter::kA4Height);
        paper.forget();
        ore.print(app).userClick();

        // The notice: the lines from the one it starts on to the one that
        // ends it.
        const std::vector<TextCall> printed = paper.callsOf<TextCall>();
        const std::string start = notice.substr(0, 12);
        auto line = std::find_if(printed.begin(), printed.end(), [&](const TextCall& call) {
            return call.text.rfind(start, 0) == 0;
        });
        ASSERT_NE(line, printed.end());
        std::vector<std::string> lines;
        std::size_t read = 0;
        for (; line != printed.end() && read < notice.size(); ++line) {
            lines.push_back(line->text);
            read += line->text.size() + 1;
        }
        EXPECT_EQ(Joined(lines), notice);
        EXPECT_THAT(NamesCut(lines, language.button), ::testing::IsEmpty());
        blindCuts += ABlindBreakCuts(notice, language.button, lineWidth, inThePapersFont);
    }
    EXPECT_GT(blindCuts, 0) << "no width tried where the name could be cut";
}

INSTANTIATE_TEST_SUITE_P(Languages, ReportNoticeOnPaper, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace merivane::testing
