#pragma once

#include <functional>
#include <string>

// The engine's console log: standard error unless a sink is set (tests capture it).
namespace Korvane::Generic::Logger::Console {

using Sink = std::function<void(bool isError, const std::string& line)>;

void Log(const std::string& line);
void LogError(const std::string& line);
// Replaces where console lines go; an empty sink restores standard error.
void SetSink(Sink sink);

}  // namespace Korvane::Generic::Logger::Console
