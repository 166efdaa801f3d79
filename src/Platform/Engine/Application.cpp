/*
 * Passes focus and pause changes on to the components and then to subscribers, and decides which
 * links may reach the opener. OpenURL uses whatever opener is set; OpenWithDesktop is a ready one
 * that finds the desktop's program on PATH and runs it in a separate process.
 */
#include "Platform/Engine/Application.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "Platform/Engine/Host.h"

namespace Korvane::Engine {

namespace {
// Schemes a player's link may use: web pages, mail and the store apps.
constexpr std::array<std::string_view, 5> openableSchemes{"http", "https", "mailto", "market", "itms-apps"};

std::string FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!dirs.empty()) {
        const auto colon = dirs.find(':');
        const std::string_view dir = dirs.substr(0, colon);
        dirs = colon == std::string_view::npos ? std::string_view{} : dirs.substr(colon + 1);
        // An empty entry, as in "/usr/bin::/bin", would make the candidate "/" plus the program,
        // so it is skipped.
        if (dir.empty()) continue;
        std::string candidate = std::string(dir) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}
}  // namespace

std::string Application::BuildVersion() {
    return TALLORIN_APPLICATION_VERSION;
}

void Application::SetFocus(bool focused) {
    // A repeated notice is dropped here, so components and subscribers hear changes only. The flag
    // is set before they are called, so IsFocused() already gives the new state inside their
    // handlers.
    if (focused_ == focused) return;
    focused_ = focused;
    host_.Broadcast([focused](Component& c) { c.OnApplicationFocus(focused); });
    onFocus_.OnNext(focused);
}

void Application::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    host_.Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
    onPause_.OnNext(paused);
}

void Application::Quit() {
    host_.Quit();
}

void Application::OpenURL(const std::string& url) {
    // Links that are refused, or that come while no opener is set, are recorded as well.
    openedUrls_.push_back(url);
    if (opener_ && IsOpenableUrl(url)) opener_(url);
}

bool Application::IsOpenableUrl(const std::string& url) {
    if (url.empty() || url.front() == '-') return false;
    for (unsigned char c : url) {
        // Control characters, line breaks among them, are refused anywhere in the link.
        if (c < 0x20 || c == 0x7f) return false;
    }
    const auto colon = url.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    // Schemes compare without regard to case: "MailTo:" is matched as "mailto", while a text
    // without a colon has no scheme and was refused above.
    for (auto& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (auto allowed : openableSchemes) {
        if (scheme == allowed) return true;
    }
    return false;
}

bool Application::OpenWithDesktop(const std::string& url) {
    if (!IsOpenableUrl(url)) return false;
    const std::string program = FindOnPath("xdg-open");
    if (program.empty()) return false;
    // The argument strings are built before the fork, so the new processes have nothing left to
    // allocate before execv.
    std::string arg0 = program;
    std::string arg1 = url;
    char* argv[] = {arg0.data(), arg1.data(), nullptr};
    // Started twice removed so that the opener is never left as a zombie of the game; no shell is involved.
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::execv(argv[0], argv);
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    // The first child exits as soon as it has forked, so this wait is short and does not last as
    // long as the opener; exit code 0 means that the second fork worked.
    if (::waitpid(child, &status, 0) < 0) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace Korvane::Engine
