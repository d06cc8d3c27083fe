#pragma once
// Windows drive paths that the program names ("c:\MVDXF", "c:\DXF...") live
// in the user's home folder on this platform: "c:\MVDXF" is ~/MVDXF.

#include <string>
#include <string_view>

namespace merivane {

class Platform;

// A path beginning with a drive letter and a colon becomes the rest of the
// path under the home folder, backslashes turned into slashes; any other path
// is returned unchanged.
std::string MapDrivePath(const Platform& platform, std::string_view path);

}  // namespace merivane
