// The tallorin program: boots the engine host, starts the game through its start-up component and the coordinator,
// and runs the frame loop until it is asked to quit.

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "Authentication/Platform/Security/FileSecureStorage.h"
#include "Platform/Engine/Host.h"
#include "Platform/Error.h"
#include "Platform/Maybe.h"
#include "Platform/Native/DemoStore.h"
#include "Platform/Native/Recording.h"
#include "Platform/Rx/Observer.h"
#include "Platform/Storage/DataDirectory.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Storage/SqlitePreferences.h"
#include "Platform/Text/Utf8.h"
#include "Shell/Composition/ApplicationScene.h"
#include "Shell/Composition/EngineInfrastructure.h"
#include "Shell/Coordination/ConfigurationLoader.h"

namespace {

// Goes to standard output for --help (exit code 0) and to standard error after a refused option
// (exit code 2).
constexpr const char* usage =
    "Usage: tallorin [--frames N] [--backend URL] [--data-dir DIR] [--demo-store FILE] [--help]\n"
    "  --frames N  run N frames headless (1/60 s each, no waiting) and exit, sooner at SIGINT or SIGTERM\n"
    "  --backend URL  use the backend at URL (also TALLORIN_BACKEND) instead of the build's environment\n"
    "  --data-dir DIR  keep the preferences and the secure store in DIR (default: $XDG_DATA_HOME/tallorin)\n"
    "  --demo-store FILE  the store of the local backend's demo world (its tallorin-backend --demo-store file): the\n"
    "              store lists its products and signs purchases with its key; without it purchases are unsigned\n"
    "  --help      show this text and exit\n"
    "Without options the game runs at about 60 frames a second until it is interrupted (SIGINT or SIGTERM).\n";

// Headless game time depends on the frame count alone: 60 frames advance it one second, however
// fast they run.
constexpr float fixedDelta = 1.0f / 60.0f;
// A frame that took longer than this (a stall, a debugger) still counts as this long, so timers do not jump.
constexpr float longestDelta = 1.0f / 3.0f;

// Written by the signal handler and read between frames, hence atomic.
std::atomic<bool> quitRequested{false};

// Only sets the flag, since very little may be done inside a signal handler; KeepRunning turns it
// into a Quit later.
extern "C" void RequestQuit(int) {
    quitRequested = true;
}

// An argument as the refusal shows it: at most 200 characters, cut between two UTF-8 characters. (A small
// walker of its own: the argument may be any bytes.)
std::string Shown(std::string_view arg) {
    // A result shorter in bytes means something was cut; an argument of exactly 200 characters
    // gets no dots.
    const auto shown = Korvane::Text::FirstCodePoints(arg, 200);
    return shown.size() < arg.size() ? std::string(shown) + "..." : std::string(arg);
}

// Accepts 1 to 12 decimal digits, without sign or spaces. Twelve digits stay far below the limit
// of long long, so the sum cannot overflow. On failure count keeps its old value.
bool ParseCount(std::string_view text, long long& count) {
    if (text.empty() || text.size() > 12) return false;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        // "120" goes 0, 1, 12, 120.
        value = value * 10 + (c - '0');
    }
    count = value;
    return true;
}

// Quits the host when a signal asked for it; false once it is quitting.
bool KeepRunning(Korvane::Engine::Host& host) {
    // The host may already be quitting for another reason; then Quit is not called again.
    if (quitRequested && !host.IsQuitting()) host.Quit();
    return !host.IsQuitting();
}

int RunHeadless(Korvane::Engine::Host& host, long long frames) {
    // The check comes before each frame, so 0 frames, or a signal during start-up, runs none.
    for (long long i = 0; i < frames && KeepRunning(host); ++i) host.RunFrame(fixedDelta);
    return 0;
}

int RunInteractive(Korvane::Engine::Host& host) {
    using Clock = std::chrono::steady_clock;
    // Set for interactive runs only. A failure is printed without the address and the game goes
    // on.
    host.Application().SetUrlOpener([](const std::string& url) {
        if (!Korvane::Engine::Application::OpenWithDesktop(url)) {
            std::fprintf(stderr, "Could not open a link in the desktop's browser.\n");
        }
    });
    auto last = Clock::now();
    while (KeepRunning(host)) {
        // Read anew each frame, so a changed rate counts from the next one; zero or less means 60.
        const int fps = host.Application().TargetFrameRate() > 0 ? host.Application().TargetFrameRate() : 60;
        const auto frameLength = std::chrono::duration<double>(1.0 / fps);
        const auto now = Clock::now();
        float delta = std::chrono::duration<float>(now - last).count();
        last = now;
        // last already holds the real time, so what is cut off here is dropped and not made up
        // later.
        if (delta > longestDelta) delta = longestDelta;
        host.RunFrame(delta);
        // Sleeps until a point counted from the frame's start, so work is part of the frame: at 60
        // a second, 5 ms of work leaves about 11.7 ms of sleep. After a longer frame the point has
        // passed and there is no wait.
        std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(frameLength));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Stays -1 without --frames, which selects the interactive loop; ParseCount cannot yield a
    // negative number.
    long long frames = -1;
    Korvane::Maybe<std::string> backend;
    Korvane::Maybe<std::string> dataDir;
    Korvane::Maybe<std::string> demoStore;
    // An option given twice keeps its last value, and --help exits as soon as it is reached.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(usage, stdout);
            return 0;
        }
        // Parsing is part of the condition, so a missing or malformed number falls through to the
        // refusal below, which names the option and not the number.
        if (arg == "--frames" && i + 1 < argc && ParseCount(argv[i + 1], frames)) {
            ++i;
            continue;
        }
        if (arg == "--backend" && i + 1 < argc) {
            backend = std::string(argv[++i]);
            continue;
        }
        if (arg == "--data-dir" && i + 1 < argc) {
            dataDir = std::string(argv[++i]);
            continue;
        }
        if (arg == "--demo-store" && i + 1 < argc) {
            demoStore = std::string(argv[++i]);
            continue;
        }
        std::fprintf(stderr, "tallorin: unknown or incomplete option '%s'\n%s", Shown(arg).c_str(), usage);
        return 2;
    }

    // The native stand-ins' call records are for tests: here they would only grow.
    Korvane::Native::Recording::SetOn(false);
    // Set before the host and the scene exist, so errors during start-up are printed too.
    Korvane::Rx::SetUnhandledErrorHandler([](const std::exception_ptr& error) {
        std::fprintf(stderr, "Unhandled error (%s): %s\n", Korvane::ErrorTypeName(error).c_str(),
                     Korvane::ErrorMessage(error).c_str());
    });
    std::signal(SIGINT, RequestQuit);
    std::signal(SIGTERM, RequestQuit);

    namespace Coordination = Korvane::Tallorin::Shell::Coordination;
    namespace Composition = Korvane::Tallorin::Shell::Composition;
    Coordination::StartupSettings settings;
    try {
        settings = Coordination::StartupSettings::Load(
            Korvane::Storage::FileResources(Korvane::Storage::FileResources::DefaultRoot()), backend);
    } catch (const Korvane::Error& e) {
        std::fprintf(stderr, "tallorin: %s\n", e.what());
        return 2;
    }

    // Done before the game is assembled; a file that cannot be used ends the program here.
    if (demoStore) {
        try {
            Korvane::Native::Purchasing::UseDemoStore(Korvane::Native::Purchasing::Store::Device(), *demoStore);
        } catch (const Korvane::Error& e) {
            std::fprintf(stderr, "tallorin: %s\n", e.what());
            return 2;
        }
    }
    // Must come before EngineInfrastructure::Preferences() is asked for below. Both stores share
    // the one directory.
    if (dataDir) {
        const auto directory = Korvane::Storage::DataDirectory(dataDir);
        Composition::EngineInfrastructure::UseDeviceStores(
            {Korvane::Storage::SqlitePreferences::Open(directory),
             std::make_shared<Korvane::Platform::Security::FileSecureStorage>(directory)});
    }

    Korvane::Engine::Host host;
    // The start-up scene: the start-up component runs first and hands the endpoints to the coordinator, which
    // assembles the game's scene and starts it.
    auto resources = std::make_shared<Korvane::Storage::FileResources>(Korvane::Storage::FileResources::DefaultRoot());
    // Reads settings.local before settings is moved into the component below.
    auto coordinator = std::make_shared<Composition::SceneCoordinator>(host, resources,
                                                                       settings.local ? "local" : std::string());
    try {
        host.CreateObject("ConfigurationLoader")
            ->AddComponent<Coordination::ConfigurationLoader>(std::move(settings), coordinator,
                                                              Composition::EngineInfrastructure::Preferences(),
                                                              resources);
    } catch (const Korvane::Error& e) {
        // A settings record that cannot be read.
        std::fprintf(stderr, "tallorin: %s\n", e.what());
        return 2;
    }
    // --frames 0 is still a headless run.
    return frames >= 0 ? RunHeadless(host, frames) : RunInteractive(host);
}
