/*
 * Maps a path with a drive letter onto the home folder; any other path passes through unchanged.
 */
#include "ui/drive_path.h"

#include <algorithm>
#include <cctype>

#include "ui/platform.h"

namespace merivane {

std::string MapDrivePath(const Platform& platform, std::string_view path) {
    const bool hasDrive =
        path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
    if (!hasDrive) {
        return std::string(path);
    }
    std::string rest(path.substr(2));
    std::replace(rest.begin(), rest.end(), '\\', '/');
    // Leading slashes are dropped so that the rest stays under home: with home /h, "c:\MVDXF"
    // gives /h/MVDXF and "c:" alone gives /h/.
    rest.erase(0, rest.find_first_not_of('/'));
    std::string home = platform.homeFolder();
    if (!home.empty() && home.back() != '/') {
        home += '/';
    }
    return home + rest;
}

}  // namespace merivane
