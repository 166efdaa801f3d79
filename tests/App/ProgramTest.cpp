/*
 * Runs the built program as a child process and judges it from outside, by its exit status and
 * what it writes to standard error. Start does the common work: it spawns the child, collects its
 * error text while it runs, optionally sends one signal, and kills it when the deadline passes.
 * The tests cover stopping by signal, refused arguments, an unusable store file, and starting
 * against a local backend served from this process. That backend has to be running before the
 * child starts and is stopped after the child has ended.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "backend/Server.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TempDirectory.h"
#include "backend/World/World.h"

// Passed on to the child, so variables set in this process before Start are seen by the program.
extern char** environ;

namespace {

// The defaults mean failure: a child that could not be started or had to be killed at the deadline
// comes back with `exited` false and status -1.
struct Outcome {
    bool exited = false;  // on its own, not by a signal or by the test's deadline
    int status = -1;
    std::string standardError;
};

// Starts the program with the arguments; after `signalAfter` (when set) sends it the signal; waits at most
// `deadline` for it to end, then kills it.
Outcome Start(const std::vector<std::string>& arguments, int signal = 0,
              std::chrono::milliseconds signalAfter = std::chrono::milliseconds(0),
              std::chrono::seconds deadline = std::chrono::seconds(20)) {
    int errors[2];
    // Close-on-exec keeps the pipe's own descriptors out of the program; the copy made onto
    // standard error below does not carry the flag and stays open there.
    if (pipe2(errors, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // Owns the characters that argv points to. It must be complete before the pointers are taken,
    // since a growing vector moves its strings.
    std::vector<std::string> texts{TALLORIN_PROGRAM};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& text : texts) argv.push_back(text.data());
    // The argument list has to end in a null pointer.
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, TALLORIN_PROGRAM, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // This process must give up its write end: while it is open, the pipe never reports its end
    // and the last reading loop would wait forever.
    close(errors[1]);
    Outcome run;
    // posix_spawn returns an error number instead of setting errno, so anything but zero means
    // there is no child to wait for.
    if (spawned != 0) {
        close(errors[0]);
        return run;
    }
    const auto started = std::chrono::steady_clock::now();
    // Signal 0 means none is wanted; it counts as already sent.
    bool signalled = signal == 0;
    int status = 0;
    while (true) {
        pollfd readable{errors[0], POLLIN, 0};
        // Waits up to 10 ms for output, which also paces the loop. Reading during the run matters:
        // a child that fills the pipe would block on its next write and never finish.
        if (poll(&readable, 1, 10) > 0) {
            char buffer[4096];
            const ssize_t got = read(errors[0], buffer, sizeof buffer);
            if (got > 0) run.standardError.append(buffer, static_cast<std::size_t>(got));
        }
        // WNOHANG returns at once with 0 while the child is alive; getting the pid back means it
        // has ended and its status has been collected.
        if (waitpid(pid, &status, WNOHANG) == pid) break;
        const auto elapsed = std::chrono::steady_clock::now() - started;
        if (!signalled && elapsed >= signalAfter) {
            kill(pid, signal);
            signalled = true;
        }
        if (elapsed > deadline) {
            kill(pid, SIGKILL);
            // SIGKILL cannot be caught, so this blocking wait ends soon, and it keeps the dead
            // child from staying behind as a zombie.
            waitpid(pid, &status, 0);
            close(errors[0]);
            return run;
        }
    }
    char buffer[4096];
    // Picks up what the child wrote between the last read and its end. Read returns 0 once the
    // pipe is empty and no write end is open.
    for (ssize_t got; (got = read(errors[0], buffer, sizeof buffer)) > 0;) {
        run.standardError.append(buffer, static_cast<std::size_t>(got));
    }
    close(errors[0]);
    run.exited = WIFEXITED(status);
    // The exit code has a meaning only for a child that exited by itself; one ended by a signal
    // keeps -1.
    run.status = run.exited ? WEXITSTATUS(status) : -1;
    return run;
}

// Frames without end: only a signal can stop the program in time.
TEST(ProgramTest, AHeadlessRunStopsAtSigtermOrSigintLikeTheFrameLoop) {
    Korvane::Testing::TempDirectory data;
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        // Late enough for the program to have started its frame loop, even on a loaded machine.
        Outcome run = Start({"--frames", "999999999999", "--data-dir", data.Path().string()}, signal,
                            std::chrono::milliseconds(3000));
        EXPECT_TRUE(run.exited);
        // Status 0 shows that the program handled the signal and left in order; the default action
        // would have ended it by the signal, with `exited` false.
        EXPECT_EQ(run.status, 0);
    }
}

TEST(ProgramTest, ARefusedArgumentIsEchoedCutTo200Characters) {
    // Takes two bytes in UTF-8, so 200 of them are 400 bytes: a limit counted in bytes would cut
    // the third case, which must come back whole. One more character, 201 in all, is cut and gets
    // the dots.
    const std::string n = "\u00f1";
    std::string twoHundred;
    for (int i = 0; i < 200; ++i) twoHundred += n;
    const std::pair<std::string, std::string> cases[] = {
        {std::string(500, 'x'), "'" + std::string(200, 'x') + "...'"},
        {twoHundred + n, "'" + twoHundred + "...'"},
        {twoHundred, "'" + twoHundred + "'"},
        {"--bogus", "'--bogus'"},
    };
    for (const auto& [argument, echoed] : cases) {
        SCOPED_TRACE(argument.size());
        Outcome run = Start({argument});
        EXPECT_TRUE(run.exited);
        EXPECT_EQ(run.status, 2);
        // The closing quote and the line break are part of the search, so a longer echo does not
        // match.
        EXPECT_NE(run.standardError.find("unknown or incomplete option " + echoed + "\n"), std::string::npos)
            << run.standardError.substr(0, 300);
    }
}

TEST(ProgramTest, ADemoStoreFileItCannotUseStopsTheStart) {
    Korvane::Testing::TempDirectory data;
    // The directory is new and nothing creates the file, so the path is valid but leads to
    // nothing.
    const auto missing = (data.Path() / "store.json").string();
    Outcome run = Start({"--frames", "1", "--data-dir", data.Path().string(), "--demo-store", missing});
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.standardError.find("The demo store's file " + missing + " cannot be read"), std::string::npos)
        << run.standardError.substr(0, 300);
}

// The real start-up flow against the local backend with its world, headless, in a data directory of its own.
TEST(ProgramTest, BootsAgainstTheLocalBackendAndExitsAfterItsFrames) {
    // Declared before the server that uses its handler, so it is destroyed after it.
    Korvane::Backend::World world;
    Korvane::Backend::Server backend;
    backend.SetFallback(world.AsHandler());
    backend.Start();
    Korvane::Testing::TempDirectory data;
    Outcome run = Start({"--frames", "180", "--backend", backend.BaseUrl(), "--data-dir", data.Path().string()});
    // Stopped before the checks, once the child has ended and no more requests can come from it.
    backend.Stop();
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.status, 0) << run.standardError.substr(0, 2000);
    EXPECT_NE(run.standardError.find("ENVIRONMENT: local\n"), std::string::npos) << run.standardError.substr(0, 2000);
}

// The keys come from the start-up's settings (here the environment): the start-up installs them before the
// metrics service that reads them is built, so both analytics taggers are on, as the ads key is.
TEST(ProgramTest, TheAnalyticsKeysGivenAtTheStartTurnBothTaggersOn) {
    Korvane::Backend::World world;
    Korvane::Backend::Server backend;
    backend.SetFallback(world.AsHandler());
    backend.Start();
    constexpr const char* attributionOff = "no attribution key is set";
    constexpr const char* productAnalyticsOff = "no product-analytics key is set";
    // The round without keys shows that both messages do appear when the keys are missing;
    // otherwise their absence in the first round would prove nothing.
    for (const bool keys : {true, false}) {
        SCOPED_TRACE(keys ? "keys given" : "no keys");
        const char* key = keys ? "program-test-key" : nullptr;
        // The three variables are set for one round only and must be in place before Start, which
        // hands the environment to the child.
        const Korvane::Testing::ScopedEnv appsFlyer("TALLORIN_APPSFLYER_KEY", key);
        const Korvane::Testing::ScopedEnv development("TALLORIN_AMPLITUDE_DEVELOPMENT_KEY", key);
        const Korvane::Testing::ScopedEnv production("TALLORIN_AMPLITUDE_PRODUCTION_KEY", key);
        Korvane::Testing::TempDirectory data;
        Outcome run = Start({"--frames", "30", "--backend", backend.BaseUrl(), "--data-dir", data.Path().string()});
        EXPECT_TRUE(run.exited);
        EXPECT_EQ(run.status, 0) << run.standardError.substr(0, 2000);
        EXPECT_NE(run.standardError.find("ENVIRONMENT: local\n"), std::string::npos) << "the program did not start";
        // A message that is not found means the tagger is on, so the result of the comparison has
        // to match `keys` in both rounds.
        EXPECT_EQ(run.standardError.find(attributionOff) == std::string::npos, keys)
            << run.standardError.substr(0, 2000);
        EXPECT_EQ(run.standardError.find(productAnalyticsOff) == std::string::npos, keys)
            << run.standardError.substr(0, 2000);
    }
    backend.Stop();
}

}  // namespace
