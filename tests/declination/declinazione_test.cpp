// "Esegui" of the wall-declination board: the report, the texts handed to
// the main window, the refusal of a date or time that does not read, and
// inputs far outside any real place or time.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "runtime/number_reader.h"
#include "support/crlf_lines.h"
#include "support/sky_key_for_tests.h"

namespace merivane::testing {
namespace {

// A text typed into one of the board's boxes.
struct BoxText {
    TextBox* box;
    const char* text;
};

// The number that follows label at the start of one of the report's lines.
double Reported(const std::string& report, const std::string& label) {
    for (const std::string& line : SplitCrLf(report)) {
        if (line.starts_with(label)) {
            return Val(line.substr(label.size()));
        }
    }
    ADD_FAILURE() << "no line " << label;
    return 0;
}

class Declinazione : public BoardTest {
protected:
    // A computation at 45.5 N 7.5 E on 10 July 2013 at 10 h UT, whose texts a
    // refusal leaves as they are.
    void computeTheExample() {
        setPlace("45.5", "-7.5");
        setInstant("10", "7", "2013", "10", "0", "0");
        run();
        example = {board.txtResult.text(), main.txtDelta.text(), main.txtAO.text()};
        ASSERT_FALSE(example.at(0).empty());
    }
    // "Esegui" tells `message` alone and computes nothing: the report and
    // the main window's texts stay the example's, the dial state its own.
    void expectRefused(const std::string& message) {
        app.dati.LatitudineGradi = TypedDegrees(12);
        const std::size_t messages = platform.msgBoxes().size();
        run();
        ASSERT_EQ(platform.msgBoxes().size(), messages + 1);
        EXPECT_EQ(platform.msgBoxes().back().text, message);
        EXPECT_EQ(platform.msgBoxes().back().buttons, MsgButtons::Ok);
        EXPECT_EQ((std::vector<std::string>{board.txtResult.text(), main.txtDelta.text(),
                                            main.txtAO.text()}),
                  example);
        EXPECT_EQ(SignedDegrees(app.dati.LatitudineGradi), 12) << "nothing is computed";
    }

    std::vector<std::string> example;
};

TEST_F(Declinazione, NorthernReportByteForByteAndTheMainWindowsTexts) {
    setPlace("45.5", "-7.5");
    setInstant("10", "7", "2013", "10", "0", "0");
    board.txtAngle.setText("20");
    board.TxtFuso.setText("-1");
    board.ckDst.setValue(CheckBox::kTicked);
    app.dati.DeclinazioneSole = 12.5;  // as the last snapshot read txtDelta

    EXPECT_EQ(run(),
              "Azimut del Sole:  -47.8053\r\n"
              "Declinazione del quadrante solare: -67.8053    East\r\n"
              "Equazione del tempo: -5  23.59       -5.3932\r\n"
              "\r\n"
              "Latitudine:   45   30   0\r\n"
              "Longitudine: -7   30   0\r\n"
              "\r\n"
              "Longitudine del meridiano del fuso:  -15\r\n"
              "Locale longitudine in h m s:  -0 : 30 : 0\r\n"
              "\r\n"
              "ora del quadrante solare:  10   24   36\r\n"
              "mezzodì:  13   35   23\r\n"
              "angolo orario:   -23.8483\r\n"
              "\r\n"
              "Ascensione Retta : 7   19   22\r\n"
              "declinazione del Sole:  22.1842\r\n"
              "Altezza del Sole: 59.6463\r\n"
              "Julian Day: 2456483.91667\r\n"
              "\r\n"
              "Arco diurno:      15   27   28\r\n"
              "Il Sole sorge:   5  51  39\r\n"
              "Il sole tramonta:   21  19  8");
    EXPECT_EQ(main.txtDelta.text(), " 22.184");
    // The hour angle unrounded: 15 significant digits, no blank.
    const std::string hourAngle = main.txtAO.text();
    EXPECT_TRUE(hourAngle.starts_with("-23.848289")) << hourAngle;
    EXPECT_EQ(hourAngle.size(), 17u) << hourAngle;
    EXPECT_EQ(SignedDegrees(app.dati.LatitudineGradi), 45.5);
    // The board's sun is its own: the dial state keeps the snapshot's, in degrees.
    EXPECT_EQ(app.dati.DeclinazioneSole, 12.5);
    EXPECT_EQ(board.risultati.GiornoGiuliano, 2456483.91667);
    EXPECT_EQ(board.txtResult.selStart(), 0) << "shown from its first line";

    // The same inputs give the same report and texts again.
    const std::string report = board.txtResult.text();
    EXPECT_EQ(run(), report);
    EXPECT_EQ(main.txtAO.text(), hourAngle);
}

TEST_F(Declinazione, SouthernReportCountsTheAzimuthFromTheNorthAndAddsTheAngle) {
    setPlace("-33.9", "-18.4");
    setInstant("21", "12", "2013", "10", "0", "0");
    board.txtAngle.setText("10");
    board.TxtFuso.setText("-2");
    const std::vector<std::string> lines = SplitCrLf(run());
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0], "Azimut del Sole:  -45.8571");
    EXPECT_EQ(lines[1], "Declinazione del quadrante solare: -35.8571    East");
    EXPECT_EQ(lines[4], "Latitudine:   -33   -53   -59");
    EXPECT_EQ(lines[5], "Longitudine: -18   23   59");
    EXPECT_EQ(lines[7], "Longitudine del meridiano del fuso:  -30");
    EXPECT_EQ(lines[8], "Locale longitudine in h m s:  -1 : 13 : 35");
    EXPECT_EQ(lines[11], "mezzodì:  12   44   32");
    EXPECT_EQ(lines[20], "Il Sole sorge:   5  32  12");
    EXPECT_EQ(lines[21], "Il sole tramonta:   19  56  52");
}

// The wall stands at the measured angle from the sun's azimuth, within half
// a turn either side of the south (of the north on the equator and south of
// it), and its word names the side it faces: the sum of the azimuth and the
// angle may pass a half turn, which is the wall on the other side.
TEST_F(Declinazione, TheWallsDeclinationIsWithinHalfATurnWithItsWord) {
    struct Case {
        const char *latitude, *longitude, *day, *month, *year, *hours, *minutes, *seconds, *zone;
        const char* angle;
    };
    const Case cases[] = {
        {"68.0333", "85.3517", "12", "6", "1998", "2", "43", "30", "0", "-77.941412"},
        {"45.5", "-7.5", "10", "7", "2013", "10", "0", "0", "-1", "150"},
        {"-33.9", "-18.4", "21", "12", "2013", "10", "0", "0", "-2", "-150"},
        {"45.5", "-7.5", "10", "7", "2013", "10", "0", "0", "-1", "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.latitude) + " angle " + c.angle);
        setPlace(c.latitude, c.longitude);
        setInstant(c.day, c.month, c.year, c.hours, c.minutes, c.seconds);
        board.TxtFuso.setText(c.zone);
        board.txtAngle.setText(c.angle);
        const std::string report = run();
        const double azimuth = Reported(report, "Azimut del Sole:  ");
        const double side = Val(c.latitude) > 0 ? 1 : -1;
        const double wall = std::remainder(azimuth - side * Val(c.angle), 360);
        const std::string label = "Declinazione del quadrante solare: ";
        const std::string line = SplitCrLf(report)[1];
        ASSERT_TRUE(line.starts_with(label)) << line;
        const double printed = Val(line.substr(label.size()));
        EXPECT_NEAR(printed, wall, 1.5e-4) << line;
        EXPECT_GT(printed, -180) << line;
        EXPECT_LE(printed, 180) << line;
        EXPECT_TRUE(line.ends_with(wall < 0 ? "East" : "West")) << line;
    }
}

TEST_F(Declinazione, PolarDayAndNightEndTheReportWithTheirNotice) {
    // At the poles the sun circles at the altitude of its declination, on
    // the side of the hemisphere: the notice follows the sun, whatever the
    // residue the rounded pi leaves in the cosine of 90 degrees.
    struct Case {
        const char *latitude, *month;
        const char* dayArc;
        const char* lastLine;
    };
    const Case cases[] = {
        {"78", "12", "Arco diurno:      0   0   0", "Il sole non sorge  "},
        {"78", "6", "Arco diurno:      24   0   0", "Il sole non tramonta  "},
        {"90", "6", "Arco diurno:      24   0   0", "Il sole non tramonta  "},
        {"90", "12", "Arco diurno:      0   0   0", "Il sole non sorge  "},
        {"-90", "12", "Arco diurno:      24   0   0", "Il sole non tramonta  "},
        {"-90", "6", "Arco diurno:      0   0   0", "Il sole non sorge  "},
        {"89.9999", "6", "Arco diurno:      24   0   0", "Il sole non tramonta  "},
        {"-89.9999", "6", "Arco diurno:      0   0   0", "Il sole non sorge  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.latitude << " month " << c.month);
        setPlace(c.latitude, "0");
        board.TxtFuso.setText("0");
        setInstant("21", c.month, "2024", "12", "0", "0");
        const std::string report = run();
        const std::vector<std::string> lines = SplitCrLf(report);
        ASSERT_EQ(lines.size(), 21u);
        EXPECT_EQ(lines[19], c.dayArc);
        EXPECT_EQ(lines[20], c.lastLine) << "the text ends without a line end";
        // The sun at noon stands above the horizon on a polar day, below it
        // in the polar night.
        const double altitude = Reported(report, "Altezza del Sole: ");
        EXPECT_EQ(altitude > 0, std::string(c.lastLine) == "Il sole non tramonta  ") << altitude;
    }
}

TEST_F(Declinazione, PartsOfTheLatitudeTakeItsSignAndANegativeZeroPrintsAsZero) {
    setPlace("-0.5", "0");
    setInstant("10", "7", "2013", "10", "0", "0");
    EXPECT_EQ(SplitCrLf(run())[4], "Latitudine:   0   -30   0");
}

TEST_F(Declinazione, TheAngleAndTheHemisphereGiveTheWallDeclination) {
    struct Case {
        const char* latitude;
        const char* angle;
        double sign;  // of the angle in D = A - sign * angle
    };
    const Case cases[] = {
        {"45.5", "0", 0},  // the declination line shows the azimuth
        {"45.5", "20", 1},
        {"45.5", "-20", 1},
        {"-33.9", "10", -1},
        // On the equator the azimuth counts from the north, as south of it,
        // and so does the angle.
        {"0", "10", -1},
        {"0", "-25", -1},
    };
    setInstant("10", "7", "2013", "10", "0", "0");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.latitude) + " " + c.angle);
        setPlace(c.latitude, "-7.5");
        board.txtAngle.setText(c.angle);
        const std::string report = run();
        const double azimuth = Reported(report, "Azimut del Sole:  ");
        EXPECT_NEAR(Reported(report, "Declinazione del quadrante solare: "),
                    azimuth - c.sign * Val(c.angle), 0.00011);
    }
}

TEST_F(Declinazione, TheSolarTimeIsBroughtBackIntoTheDayOnce) {
    setPlace("45", "-30");
    setInstant("10", "7", "2013", "23", "0", "0");
    const std::string report = run();
    const std::vector<std::string> lines = SplitCrLf(report);
    EXPECT_TRUE(lines[10].starts_with("ora del quadrante solare:  0   ") ||
                lines[10].starts_with("ora del quadrante solare:  1   "))
        << lines[10];
    EXPECT_NEAR(Reported(report, "angolo orario:   "), -165, 2);
}

// A sun below the horizon casts no shadow along which to measure the angle:
// the wall's line says so in place of a declination, and nothing goes to the
// main window (its boxes keep the sun of the last measurement, which
// "Trasferisci" still hands over). The rest of the report describes the sun
// as ever, and a daytime instant afterwards measures as before.
TEST_F(Declinazione, ASunBelowTheHorizonGivesNoDeclinationAndHandsNothingOn) {
    struct Case {
        const char *what, *latitude, *longitude, *day, *month, *hours, *minutes;
    };
    const Case nights[] = {
        {"an evening in December", "45.748", "0", "13", "12", "16", "55"},
        {"the polar night at noon", "78", "-15", "21", "12", "11", "0"},
        {"a southern winter's night", "-33.9", "-18.4", "21", "6", "20", "0"},
        {"just after sunset", "45.5", "-7.5", "10", "7", "19", "20"},
    };
    for (const Case& night : nights) {
        SCOPED_TRACE(night.what);
        reopen();
        setPlace("45.5", "-7.5");
        setInstant("10", "7", "2013", "10", "0", "0");
        board.txtAngle.setText("20");
        run();
        const std::string delta = main.txtDelta.text();
        const std::string hourAngle = main.txtAO.text();
        ASSERT_EQ(delta, " 22.184");
        // The main window's box holds the hour angle at its longitude 0.
        const double dayHourAngle = Val(hourAngle) - Val(main.txtLonG.text());

        setPlace(night.latitude, night.longitude);
        setInstant(night.day, night.month, "2026", night.hours, night.minutes, "0");
        const std::string report = run();
        EXPECT_LT(Reported(report, "Altezza del Sole: "), 0);
        const std::vector<std::string> lines = SplitCrLf(report);
        ASSERT_GE(lines.size(), 21u);
        EXPECT_EQ(
            lines[1],
            "Declinazione del quadrante solare: il Sole è sotto l'orizzonte, nessuna ombra da "
            "misurare");
        EXPECT_TRUE(lines[0].starts_with("Azimut del Sole:  ")) << lines[0];
        EXPECT_TRUE(lines[17].starts_with("Julian Day: ")) << lines[17];
        EXPECT_TRUE(platform.msgBoxes().empty());
        EXPECT_EQ(main.txtDelta.text(), delta);
        EXPECT_EQ(main.txtAO.text(), hourAngle);
        // The place handed over: the hour angle kept is the day's, at the
        // main window's new longitude.
        clickButton(board.cmdTrans);
        EXPECT_EQ(main.txtLonG.text(), night.longitude);
        EXPECT_NEAR(Val(main.txtAO.text()), dayHourAngle + Val(night.longitude), 1e-9);

        // A sun just above the horizon measures again.
        setPlace("45.5", "-7.5");
        setInstant("10", "7", "2013", "19", "0", "0");
        const std::string evening = run();
        EXPECT_GT(Reported(evening, "Altezza del Sole: "), 0);
        EXPECT_TRUE(SplitCrLf(evening)[1].ends_with("West")) << SplitCrLf(evening)[1];
        EXPECT_NE(main.txtAO.text(), hourAngle);
        EXPECT_NEAR(Val(main.txtAO.text()) - Val(main.txtLonG.text()),
                    Reported(evening, "angolo orario:   "), 1e-4);
    }
}

TEST_F(Declinazione, SummerTimeMovesOnlyThePrintedHoursOfNoonSunriseAndSunset) {
    setPlace("45.5", "-7.5");
    setInstant("10", "7", "2013", "10", "0", "0");
    const std::vector<std::string> winter = SplitCrLf(run());
    const std::string hourAngle = main.txtAO.text();
    board.ckDst.setValue(CheckBox::kTicked);
    const std::vector<std::string> summer = SplitCrLf(run());
    ASSERT_EQ(winter.size(), summer.size());
    for (std::size_t i = 0; i < winter.size(); ++i) {
        SCOPED_TRACE(winter[i]);
        if (i == 11 || i == 20 || i == 21) {
            EXPECT_NE(summer[i], winter[i]);
        } else {
            EXPECT_EQ(summer[i], winter[i]);
        }
    }
    EXPECT_EQ(winter[11], "mezzodì:  12   35   23");
    EXPECT_EQ(summer[11], "mezzodì:  13   35   23");
    EXPECT_EQ(winter[20], "Il Sole sorge:   4  51  39");
    EXPECT_EQ(main.txtAO.text(), hourAngle);
}

TEST_F(Declinazione, LabelsAndDirectionWordsPassThroughTheDictionary) {
    app.services.Traduci = [](Session&, const std::string& text) { return "[" + text + "]"; };
    setPlace("45.5", "-7.5");
    setInstant("10", "7", "2013", "10", "0", "0");
    board.txtAngle.setText("20");
    const std::vector<std::string> lines = SplitCrLf(run());
    EXPECT_EQ(lines[0], "[Azimut del Sole:  ]-47.8053");
    EXPECT_EQ(lines[1], "[Declinazione del quadrante solare: ]-67.8053    [East]");
    EXPECT_EQ(lines[17], "[Julian Day: ]2456483.91667");
    EXPECT_EQ(lines.back(), "[Il sole tramonta:   ]20  19  8");
}

TEST_F(Declinazione, TheReportTakesTheLocalesSeparatorTheBoxesKeepThePoint) {
    platform.setDecimalSeparator(',');
    setPlace("45.5", "-7.5");
    setInstant("10", "7", "2013", "10", "0", "0");
    board.txtAngle.setText("20");
    board.ckDst.setValue(CheckBox::kTicked);
    const std::vector<std::string> lines = SplitCrLf(run());
    EXPECT_EQ(lines[0], "Azimut del Sole:  -47,8053");
    EXPECT_EQ(lines[2], "Equazione del tempo: -5  23,59       -5,3932");
    EXPECT_EQ(lines[17], "Julian Day: 2456483,91667");
    EXPECT_EQ(main.txtDelta.text(), " 22.184");
    EXPECT_TRUE(main.txtAO.text().starts_with("-23.848289"));

    // The coordinate boxes, filled on load, on leaving a box and by the sign
    // buttons, read back through the leading-number reader.
    main.txtLAT.setText("45.74805");
    reopen();
    EXPECT_EQ(board.txtLATS.text(), "52.9800");
    board.OptModoSess.userClick();
    typeInto(board.txtLatP, "30");
    clickButton(board.cmdTrans);
    EXPECT_EQ(board.txtLAT.text(), "45.51472");
    EXPECT_EQ(main.txtLAT.text(), "45.51472");
}

TEST_F(Declinazione, ADateOrTimeThatDoesNotReadIsRefusedWithOneMessage) {
    computeTheExample();
    const BoxText cases[] = {
        {&board.txtSS, ""},      {&board.txtSS, "30,5"},    {&board.txtHH, "1O"},
        {&board.txtMM, " "},     {&board.txtHH, "10h"},     {&board.txtDay, "3rd"},
        {&board.txtSS, "1e999"}, {&board.txtYear, "1e999"},
    };
    for (const BoxText& c : cases) {
        SCOPED_TRACE(c.box->name() + " \"" + c.text + "\"");
        setInstant("10", "7", "2013", "10", "0", "0");
        c.box->setText(c.text);
        expectRefused("Data o ora non valida");
    }
}

// Only an instant of the calendar and the clock is computed. A date or a
// time that they do not hold is refused as one that does not read: the
// formulas would carry it into another day (32 December 2026 is 1 January
// 2027, day 0 of June is 31 May) without a word; an empty day box would read
// as day 0. The last days of the months, 29 February of the leap years of
// the Julian calendar (before 1582) and of the Gregorian one, and the first
// and the last instant of a day are instants.
TEST_F(Declinazione, OnlyAnInstantOfTheCalendarIsComputed) {
    struct Instant {
        const char *day, *month, *year, *hours, *minutes, *seconds;
        bool refused;
    };
    const Instant cases[] = {
        {"32", "12", "2026", "12", "0", "0", true},
        {"30", "2", "2026", "12", "0", "0", true},
        {"29", "2", "2026", "12", "0", "0", true},
        {"29", "2", "1900", "12", "0", "0", true},
        {"31", "4", "2026", "12", "0", "0", true},
        {"15", "13", "2026", "12", "0", "0", true},
        {"15", "0", "2026", "12", "0", "0", true},
        {"15", "6", "2026", "24", "0", "0", true},
        {"15", "6", "2026", "12", "60", "0", true},
        {"15", "6", "2026", "12", "0", "60", true},
        {"15", "6", "2026", "23", "59", "60", true},
        {"15", "6", "2026", "-1", "0", "0", true},
        {"15", "6", "2026", "12", "-5", "0", true},
        {"15", "6", "2026", "12", "0", "-0.5", true},
        {"1.5", "6", "2026", "12", "0", "0", true},
        {"-3", "6", "2026", "12", "0", "0", true},
        {"15", "6.5", "2026", "12", "0", "0", true},
        {"15", "6", "2026.5", "12", "0", "0", true},
        {"29", "2", "2024", "12", "0", "0", false},
        {"29", "2", "2000", "12", "0", "0", false},
        {"29", "2", "1500", "12", "0", "0", false},
        {"28", "2", "2026", "12", "0", "0", false},
        {"31", "12", "2026", "23", "59", "59.9", false},
        {"1", "1", "2026", "0", "0", "0", false},
        {"30", "4", "2026", "12", "0", "0", false},
        {"31", "1", "2026", "12", "0", "0", false},
        {"0", "6", "2026", "12", "0", "0", true},
        {"0", "1", "2026", "12", "0", "0", true},
        {"0", "3", "2024", "12", "0", "0", true},
        {"-0", "3", "2024", "12", "0", "0", true},
        {"", "3", "2026", "12", "0", "0", true},
        {"  ", "6", "2026", "12", "0", "0", true},
        {"1", "3", "2024", "12", "0", "0", false},
        {"15", "6", "2026", "12.5", "0", "0", false},
    };
    for (const Instant& c : cases) {
        SCOPED_TRACE(std::string(c.day) + "/" + c.month + "/" + c.year + " " + c.hours + ":" +
                     c.minutes + ":" + c.seconds);
        computeTheExample();
        setInstant(c.day, c.month, c.year, c.hours, c.minutes, c.seconds);
        if (c.refused) {
            expectRefused("Data o ora non valida");
            continue;
        }
        const std::size_t messages = platform.msgBoxes().size();
        app.dati.LatitudineGradi = TypedDegrees(12);
        run();
        EXPECT_EQ(platform.msgBoxes().size(), messages);
        // The computation writes the board's latitude into the dial state.
        EXPECT_EQ(SignedDegrees(app.dati.LatitudineGradi), 45.5);
    }
}

// The board's latitude beyond the poles, or beyond the range of a number,
// names no place: "Esegui" computes nothing and "Trasferisci" hands nothing
// to the main window; the poles are places.
TEST_F(Declinazione, ALatitudeBeyondThePolesIsRefused) {
    const char* const refusal = "Latitudine non valida (da -90 a 90 gradi)";
    computeTheExample();
    main.txtLAT.setText("45.5");
    main.txtLonG.setText("-7.5");
    for (const char* latitude : {"95", "-90.0001", "1e300", "-1e300", "1e999", "-1e999"}) {
        SCOPED_TRACE(latitude);
        setPlace(latitude, "12");
        expectRefused(refusal);
        const std::size_t messages = platform.msgBoxes().size();
        board.cmdTrans.click();
        ASSERT_EQ(platform.msgBoxes().size(), messages + 1);
        EXPECT_EQ(platform.msgBoxes().back().text, refusal);
        EXPECT_EQ(main.txtLAT.text(), "45.5");
        EXPECT_EQ(main.txtLonG.text(), "-7.5");
    }
    for (const char* pole : {"90", "-90"}) {
        SCOPED_TRACE(pole);
        setPlace(pole, "12");
        const std::size_t messages = platform.msgBoxes().size();
        run();
        board.cmdTrans.click();
        EXPECT_EQ(platform.msgBoxes().size(), messages);
        EXPECT_NE(board.txtResult.text(), example.at(0));
        EXPECT_EQ(main.txtLAT.text(), pole);
    }
}

TEST_F(Declinazione, TheRefusalPassesThroughTheDictionary) {
    app.services.Traduci = [](Session&, const std::string& text) { return "[" + text + "]"; };
    board.txtSS.setText("");
    run();
    ASSERT_EQ(platform.msgBoxes().size(), 1u);
    EXPECT_EQ(platform.msgBoxes()[0].text, "[Data o ora non valida]");
}

TEST_F(Declinazione, BlanksAroundATimeRead) {
    setPlace("45.5", "-7.5");
    auto runWith = [this](const char* day, const char* seconds) {
        setInstant(day, "7", "2013", "10", "0", seconds);
        run();
        EXPECT_TRUE(platform.msgBoxes().empty());
        return std::make_pair(main.txtAO.text(), board.risultati.GiornoGiuliano);
    };
    // The seconds give the Julian day and the solar time the same 30.5.
    const auto spaced = runWith("10", " 30.5 ");
    EXPECT_EQ(spaced, runWith("10", "30.5"));
    EXPECT_NE(spaced.first, runWith("10", "30").first);
    EXPECT_EQ(spaced.second, 2456483.5 + 0.41702);
    // Read without its point the text would be 305 seconds, which no minute
    // holds.
    setInstant("10", "7", "2013", "10", "0", "305");
    run();
    EXPECT_EQ(platform.msgBoxes().size(), 1u);
}

TEST_F(Declinazione, InputsFarOutsideAnyPlaceOrTimeNeitherCrashNorHang) {
    const BoxText cases[] = {
        {&board.txtLAT, "200"},    {&board.txtLAT, "90"},       {&board.txtLAT, "-90"},
        {&board.txtLAT, "1e999"},  {&board.txtLAT, "1e300"},    {&board.TxtFuso, "1e6"},
        {&board.TxtFuso, "1e300"}, {&board.txtLON, "-1e300"},   {&board.txtYear, "0"},
        {&board.txtYear, "1e300"}, {&board.txtYear, "-1e300"},  {&board.txtMonth, "13"},
        {&board.txtMonth, "0"},    {&board.txtMonth, "-1e300"}, {&board.txtDay, "40"},
        {&board.txtDay, "1e300"},  {&board.txtHH, "-1e300"},    {&board.txtHH, "1e300"},
        {&board.txtMM, "1e-300"},  {&board.txtAngle, "1e300"},  {&board.txtAngle, "abc"},
        {&board.TxtFuso, "x"},     {&board.txtLON, "--"},       {&board.txtResult, "x"},
    };
    for (const BoxText& c : cases) {
        SCOPED_TRACE(c.box->name() + " \"" + c.text + "\"");
        setPlace("45.5", "-7.5");
        setInstant("10", "7", "2013", "10", "0", "0");
        board.TxtFuso.setText("-1");
        board.txtAngle.setText("0");
        c.box->setText(c.text);
        run();
        // Either a report of finite numbers or none: never "nan" or "inf".
        const std::string report = board.txtResult.text();
        EXPECT_EQ(report.find("nan"), std::string::npos) << report;
        EXPECT_EQ(report.find("inf"), std::string::npos) << report;
    }
    // The board goes on working.
    setPlace("45.5", "-7.5");
    setInstant("10", "7", "2013", "10", "0", "0");
    board.txtAngle.setText("20");
    EXPECT_TRUE(run().starts_with("Azimut del Sole:  -47.8053\r\n"));
}

}  // namespace
}  // namespace merivane::testing
