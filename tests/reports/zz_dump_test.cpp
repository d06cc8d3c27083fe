/*
 * Prints a dial's hour-line report, or its intercepts table, to standard output from a
 * comma-separated spec in the DUMP environment variable, and is skipped when DUMP is unset. The
 * spec's fields set the dial, chosen lines, hours and day line in order.
 */
#include "hour_line_fixture.h"
#include <iostream>
namespace merivane::testing {
TEST_F(HourLineTest, Dump) {
    const char* spec = std::getenv("DUMP");
    if (!spec) GTEST_SKIP();
    std::string s(spec);
    // lat,dec,inc,x0,y0,x1,y1,start,end,frac,delta,printer
    std::vector<std::string> v; size_t p=0; while(true){auto q=s.find(',',p); v.push_back(s.substr(p,q-p)); if(q==std::string::npos)break; p=q+1;}
    dial(v[0], v[1], v[2]);
    chosenLines(v[3], v[4], v[5], v[6]);
    crossings("1","-1","1","-1");
    hours(v[7], v[8], v[9]);
    dayLine(v[10]);
    // A thirteenth field "inter" prints the intercepts window instead and ends the test before the
    // hour-line report.
    if (v.size() > 12 && v[12]=="inter") { chooseIntercepts(); for (auto& l : ColouredLines(app.form6)) std::cout << l << "\n"; return; }
    chooseHourLines();
    for (auto& l : ColouredLines(app.form2)) std::cout << l << "\n";
    // A twelfth field of "1" also prints form2's printed output.
    if (v[11]=="1") { printForm2(); for (auto& l : printedLines()) std::cout << l << "\n"; }
}
}
