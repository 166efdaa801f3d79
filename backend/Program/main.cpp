// tallorin-backend: the local backend on 127.0.0.1, its world in memory, until SIGINT or SIGTERM.

#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

#include <unistd.h>

#include "backend/Server.h"
#include "backend/World/Accounts.h"
#include "backend/World/DemoStore.h"
#include "backend/World/SeededUsers.h"
#include "backend/World/World.h"

namespace {

constexpr const char* usage =
    "Usage: tallorin-backend [--port N] [--demo-store FILE] [--help]\n"
    "  --port N  listen on 127.0.0.1:N; 0 (the default) takes a free port\n"
    "  --demo-store FILE  make the demo store's signing key pair: the backend checks receipts with its public half;\n"
    "            the private half and the store's products go into FILE, a new file, for the game's --demo-store\n"
    "The port is printed on the first line; the game finds the backend with --backend http://127.0.0.1:PORT.\n"
    "The world starts as a demo: the account and its friend of backend/Data/SeededUsers.json (TALLORIN_DEMO_PASSWORD\n"
    "replaces the account's password) and the bots that random matches pair players with.\n";

bool ParsePort(std::string_view text, int& port) {
    if (text.empty() || text.size() > 5) return false;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value > 65535) return false;
    port = value;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::string demoStore;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(usage, stdout);
            return 0;
        }
        if (arg == "--port" && i + 1 < argc && ParsePort(argv[i + 1], port)) {
            ++i;
            continue;
        }
        if (arg == "--demo-store" && i + 1 < argc && *argv[i + 1] != '\0') {
            demoStore = argv[++i];
            continue;
        }
        std::fprintf(stderr, "tallorin-backend: unknown or incomplete option '%.200s'\n%s", argv[i], usage);
        return 2;
    }

    // The signals are waited for on this thread; the server's threads never see them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    Korvane::Backend::World world;
    std::string demoEmail;
    try {
        // Seeded before the first request, so that the demo account can log in at once.
        const auto& seeded = world.Get<Korvane::Backend::SeededUsers>();
        demoEmail = world.Accounts().UserById(seeded.Demo())->Email;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tallorin-backend: %s\n", e.what());
        return 1;
    }
    Korvane::Backend::Server server;
    server.SetLogLimit(0);  // nothing reads the log here, and it would grow with every request served
    server.SetFallback(world.AsHandler());
    try {
        server.Start(port);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tallorin-backend: %s (port %d)\n", e.what(), port);
        return 1;
    }
    // Before the port is printed (nobody knows where to call until then), so that the file is there once the game
    // can be started.
    if (!demoStore.empty()) {
        try {
            Korvane::Backend::OpenDemoStore(world, demoStore);
        } catch (const std::exception& e) {
            server.Stop();
            std::fprintf(stderr, "tallorin-backend: %s\n", e.what());
            return 1;
        }
    }
    std::printf("%d\n", server.Port());
    std::printf("tallorin-backend: serving %s (monolith, platform and ixtal under it) until SIGINT or SIGTERM\n",
                server.BaseUrl().c_str());
    std::printf("tallorin-backend: demo account %s, with a friend and bots to play against\n", demoEmail.c_str());
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
    server.Stop();
    return 0;
}
