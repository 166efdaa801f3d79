#pragma once

#include <filesystem>
#include <string>

#include "Platform/Maybe.h"

namespace Korvane::Storage {

// Where the game keeps its files: the folder given with --data-dir when there is one, otherwise
// $XDG_DATA_HOME/tallorin (~/.local/share/tallorin when that variable is unset or not an absolute path).
std::filesystem::path DataDirectory(const Maybe<std::string>& dataDirOption = {});

}  // namespace Korvane::Storage
