// The local backend under load, served as tallorin-backend serves it (no request log): 32 clients at once, each
// making 200 requests on its own connection, a log-in by password and a signed-in read of its favourites in
// turn. Reported per run: the median and the 99th percentile of a request's round trip, the failed requests
// (which must stay 0), and how much the process's resident memory grew over all the runs.
#include <benchmark/benchmark.h>

#include <httplib.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "backend/Server.h"
#include "backend/World/Accounts.h"
#include "backend/World/World.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kClients = 32;
// Half of them log-ins and half reads, so one run makes 32 * 200 = 6400 requests.
constexpr int kRequestsPerClient = 200;

// The second field of statm is the resident size in pages: 2560 pages of 4096 bytes give 10 MiB.
// The result is 0 when the file cannot be opened or read.
double ResidentMiB() {
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// One client's requests; the round trip of each in ms, and a count of the failed ones.
void RunClient(int port, const std::string& email, std::vector<double>& trips, std::atomic<int>& failed) {
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    client.set_read_timeout(30, 0);
    // The address is pasted into the JSON unescaped, so it must hold no quotes or backslashes. The
    // password must match the one BM_BackendLoad gives its accounts.
    const std::string login = R"({"email":")" + email + R"(","password":"secret-9"})";
    std::string path;
    httplib::Headers signedIn;
    for (int i = 0; i < kRequestsPerClient; ++i) {
        const auto start = Clock::now();
        bool ok = false;
        // Even turns log in and odd turns read, so a read uses the path and headers left by the
        // latest log-in that succeeded.
        if (i % 2 == 0) {
            const auto answer = client.Post("/ixtal/api/authentication/login-with-jwt", login, "application/json");
            if (answer && answer->status == 200) {
                // With exceptions turned off, a malformed body gives a value that is no object,
                // and the request counts as failed instead of ending the thread.
                const auto body = nlohmann::json::parse(answer->body, nullptr, false);
                ok = body.is_object() && body.contains("jwt_token");
                if (ok) {
                    path = "/monolith/api/users/" + std::to_string(body["id"].get<std::int64_t>()) + "/favorites";
                    signedIn = {{"Authorization", "Bearer " + body["jwt_token"].get<std::string>()},
                                {"Cookie", "qz_session=" + body["session"]["session"].get<std::string>()}};
                }
            }
        } else {
            const auto answer = client.Get(path.c_str(), signedIn);
            ok = answer && answer->status == 200;
        }
        // Failed requests are timed as well, so a client that runs to its end adds 200 entries,
        // the number reserved for it.
        trips.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!ok) ++failed;
    }
}

void BM_BackendLoad(benchmark::State& state) {
    Korvane::Backend::World world;
    std::vector<std::string> emails;
    for (int i = 0; i < kClients; ++i) {
        emails.push_back("player" + std::to_string(i) + "@example.com");
        world.Accounts().AddUser({.Email = emails.back(), .Password = std::string("secret-9")});
    }
    Korvane::Backend::Server server;
    server.SetLogLimit(0);
    server.SetFallback(world.AsHandler());
    server.Start();
    // Taken after the accounts and the server exist, so the growth leaves out their setup. The
    // clients run in this process too, so their memory is part of it.
    const double residentBefore = ResidentMiB();

    std::vector<double> medians;
    std::vector<double> worst;
    int failedRequests = 0;
    for (auto _ : state) {
        // Sized up front, so the references given to the threads stay valid. Each thread writes
        // only to its own list; the failure count is shared and therefore atomic.
        std::vector<std::vector<double>> trips(kClients);
        std::atomic<int> failed{0};
        std::vector<std::thread> clients;
        for (int i = 0; i < kClients; ++i) {
            trips[static_cast<std::size_t>(i)].reserve(kRequestsPerClient);
            clients.emplace_back(RunClient, server.Port(), std::cref(emails[static_cast<std::size_t>(i)]),
                                 std::ref(trips[static_cast<std::size_t>(i)]), std::ref(failed));
        }
        for (auto& client : clients) client.join();
        std::vector<double> all;
        for (const auto& one : trips) all.insert(all.end(), one.begin(), one.end());
        std::sort(all.begin(), all.end());
        medians.push_back(all[all.size() / 2]);
        // Multiplying before dividing keeps the integer arithmetic exact: 6400 * 99 / 100 is index
        // 6336 of the sorted trips.
        worst.push_back(all[all.size() * 99 / 100]);
        failedRequests += failed;
    }
    server.Stop();

    std::sort(medians.begin(), medians.end());
    std::sort(worst.begin(), worst.end());
    // The middle of the five runs, index 2 after sorting. The 99th percentile below is picked the
    // same way, and may come from another run.
    state.counters["median_ms"] = medians[medians.size() / 2];
    state.counters["p99_ms"] = worst[worst.size() / 2];
    state.counters["failed"] = failedRequests;
    // The count for one run is multiplied by the iterations and divided by the elapsed time, which
    // gives requests per second.
    state.counters["requests"] = benchmark::Counter(static_cast<double>(kClients * kRequestsPerClient),
                                                    benchmark::Counter::kIsIterationInvariantRate);
    state.counters["resident_growth_MiB"] = ResidentMiB() - residentBefore;
}

// The work is done on other threads while this one waits in join, so its own CPU time would say
// little.
BENCHMARK(BM_BackendLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
