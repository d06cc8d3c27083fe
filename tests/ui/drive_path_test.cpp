/*
 * Checks that MapDrivePath puts a drive-letter path of either case under the platform's home
 * folder, turning backslashes into slashes, while a bare name, a path starting with "/" and the
 * empty string pass through unchanged.
 */
#include "ui/drive_path.h"

#include <gtest/gtest.h>

#include "support/scripted_platform.h"

namespace merivane {
namespace {

TEST(MapDrivePath, DrivePathsGoUnderTheHomeFolderOthersStayAsTheyAre) {
    testing::ScriptedPlatform platform;
    const std::string home = platform.homeFolder();
    const std::pair<const char*, std::string> cases[] = {
        {"c:\\MVDXF", home + "/MVDXF"},      {"C:\\DXF201379853.dxf", home + "/DXF201379853.dxf"},
        {"d:\\a\\b.txt", home + "/a/b.txt"}, {"Image.bmp", "Image.bmp"},
        {"/tmp/x.dxf", "/tmp/x.dxf"},        {"", ""},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(MapDrivePath(platform, in), out) << in;
    }
}

}  // namespace
}  // namespace merivane
