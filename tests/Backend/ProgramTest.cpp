/*
 * Runs the backend executable as a child process and checks what can be seen from outside: its
 * output lines, its HTTP answers, its exit status and the demo store file. A typical test starts a
 * Program, takes the port from the first output line, sends requests there with Post, then signals
 * the child and waits for its status. Reading that first line also makes the test wait until the
 * program is up. A child still running when a test ends is killed by the destructor.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "Platform/Http/Facility.h"
#include "Support/Recorder.h"
#include "Support/TempDirectory.h"
#include "backend/World/SeededUsers.h"

extern char** environ;

namespace Korvane::Backend {
namespace {

using namespace std::chrono_literals;

// tallorin-backend started with the arguments, its standard output read line by line.
class Program {
public:
    explicit Program(std::vector<std::string> arguments) {
        int out[2];
        // Close-on-exec keeps both pipe ends out of the started program; the copy that adddup2
        // makes as its standard output does not carry the flag and stays open.
        if (pipe2(out, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        arguments.insert(arguments.begin(), TALLORIN_BACKEND_PROGRAM);
        std::vector<char*> argv;
        // The pointers are taken only after the insert, which can move the strings.
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, TALLORIN_BACKEND_PROGRAM, &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        // The parent gives up its write end so that the child's exit brings end of file on the
        // read end; otherwise Line could only run out its deadline.
        close(out[1]);
        out_ = out[0];
    }
    ~Program() {
        if (pid_ > 0 && !waited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) close(out_);
    }

    // The next line of its output, or nothing once it ended or the time ran out.
    std::string Line(std::chrono::milliseconds deadline = 10s) {
        const auto until = std::chrono::steady_clock::now() + deadline;
        // Text left from an earlier read is served first, so two lines that arrive in one chunk
        // come back from two calls. Poll sleeps at most 20 ms at a time, which keeps the deadline
        // in view. Text without a closing newline stays in the buffer and yields an empty string.
        while (buffer_.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until) {
            pollfd readable{out_, POLLIN, 0};
            if (poll(&readable, 1, 20) <= 0) continue;
            char chunk[512];
            const ssize_t got = read(out_, chunk, sizeof chunk);
            if (got <= 0) break;
            buffer_.append(chunk, static_cast<std::size_t>(got));
        }
        const auto end = buffer_.find('\n');
        if (end == std::string::npos) return {};
        std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return line;
    }
    // Its exit status, or -1 when it did not end by itself in time.
    int Wait(std::chrono::milliseconds deadline = 10s) {
        const auto until = std::chrono::steady_clock::now() + deadline;
        int status = 0;
        while (std::chrono::steady_clock::now() < until) {
            // WNOHANG makes this a check that returns at once, repeated about every 10 ms. A child
            // ended by a signal gives -1, just as a timeout does, so a 0 after Signal proves that
            // the program caught the signal and exited by itself.
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                // Once reaped, the process id may go to another process, so the destructor must
                // not kill it any more.
                waited_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            poll(nullptr, 0, 10);
        }
        return -1;
    }
    void Signal(int signal) { kill(pid_, signal); }

private:
    pid_t pid_ = 0;
    int out_ = -1;
    bool waited_ = false;
    std::string buffer_;
};

// Pumps the default facility by hand until the transfer ends or 10 seconds pass; 0 stands for no
// result.
long Post(const std::string& url, const std::string& body) {
    auto& facility = Http::Facility::Default();
    facility.SetReachability([] { return true; });
    Http::TransferRequest request("POST", url, {{"Content-Type", "application/json"}});
    request.Body = std::vector<std::uint8_t>(body.begin(), body.end());
    Korvane::Testing::Recorder<Http::TransferResult> result(facility.Send(std::move(request)));
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (!result.Ended() && std::chrono::steady_clock::now() < until) {
        facility.Pump();
        facility.WaitForActivity(10ms);
    }
    facility.CloseIdleConnections();
    // The facility outlives this call, so the reachability answer set above is taken back.
    facility.SetReachability({});
    return result.Values().empty() ? 0 : result.Values()[0].StatusCode;
}

TEST(BackendProgramTest, ItPrintsTheFreePortItTookServesTheWorldAndStopsAtATerminationSignal) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        // Port 0 lets the system pick a free port, so the test does not depend on a fixed one.
        Program program({"--port", "0"});
        const std::string port = program.Line();
        ASSERT_FALSE(port.empty());
        ASSERT_EQ(port.find_first_not_of("0123456789"), std::string::npos) << port;
        EXPECT_NE(program.Line().find("http://127.0.0.1:" + port), std::string::npos);
        EXPECT_EQ(Post("http://127.0.0.1:" + port + "/ixtal/api/users", R"({"email":"ana@example.com"})"), 200);
        // The same e-mail again: the 409 shows that the first call really made an account.
        EXPECT_EQ(Post("http://127.0.0.1:" + port + "/ixtal/api/users", R"({"email":"ana@example.com"})"), 409);
        program.Signal(signal);
        EXPECT_EQ(program.Wait(), 0);
    }
}

TEST(BackendProgramTest, ItStartsWithTheDemoAccountReadyToLogIn) {
    const auto demo = SeededUsers::ReadSettings().Demo;
    ASSERT_TRUE(demo.Password.IsPresent());
    Program program({});
    const std::string port = program.Line();
    ASSERT_FALSE(port.empty());
    // The second line is read only to reach the third.
    program.Line();
    EXPECT_NE(program.Line().find("demo account " + demo.Email), std::string::npos);
    const std::string login = "http://127.0.0.1:" + port + "/ixtal/api/authentication/login-with-jwt";
    EXPECT_EQ(Post(login, R"({"email":")" + demo.Email + R"(","password":")" + demo.Password.Value() + R"("})"), 200);
    EXPECT_EQ(Post(login, R"({"email":")" + demo.Email + R"(","password":"not-the-password"})"), 401);
    // The account is taken: a new account under its e-mail is refused.
    EXPECT_EQ(Post("http://127.0.0.1:" + port + "/ixtal/api/users", R"({"email":")" + demo.Email + R"("})"), 409);
    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait(), 0);
}

TEST(BackendProgramTest, ItWritesTheDemoStoresFileBeforeItServesAndRefusesOneThatExists) {
    Korvane::Testing::TempDirectory directory;
    const auto file = directory.Path() / "store.json";
    Program program({"--port", "0", "--demo-store", file.string()});
    ASSERT_FALSE(program.Line().empty());
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0) << "there once the port is printed";
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for anyone else.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait(), 0);

    Program again({"--port", "0", "--demo-store", file.string()});
    EXPECT_EQ(again.Wait(), 1) << "a demo store is never written over";
}

TEST(BackendProgramTest, ItRefusesABadPortAndAPortInUse) {
    // 65536 is one above the largest 16-bit port. A malformed port ends with 2 and a port in use
    // with 1, so a caller can tell the two apart.
    for (const char* bad : {"abc", "65536", "-1"}) {
        Program program({"--port", bad});
        EXPECT_EQ(program.Wait(), 2) << bad;
    }
    Program first({"--port", "0"});
    const std::string port = first.Line();
    ASSERT_FALSE(port.empty());
    Program second({"--port", port});
    EXPECT_EQ(second.Wait(), 1);
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 0);
}

}  // namespace
}  // namespace Korvane::Backend
