/*
 * Copies the file's bytes into a string without newline translation; a file that cannot be opened
 * throws, an empty one yields an empty string.
 */
#include "Analytics/Helper/LoadAnalyticsConfig.h"

#include <fstream>
#include <sstream>

namespace Korvane::Analytics::Helper {

std::string LoadAnalyticsConfig::Execute() const {
    const std::string path(Path);
    std::ifstream file(path, std::ios::binary);
    if (!file) throw AnalyticsConfigError(path);
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) throw AnalyticsConfigError(path);
    return text.str();
}

}  // namespace Korvane::Analytics::Helper
