/*
 * Checks the server below any world routes: how its request log is limited and counted, and how it
 * refuses bodies that are too large. The fixture supplies the running backend and the client
 * facility, and each test adds the routes it needs. Ordinary requests go through the facility with
 * Post, while RawStatus writes bytes straight to the socket for a request the client would not
 * form.
 */
#include "backend/Server.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "Platform/Http/Facility.h"
#include "Support/Recorder.h"
#include "Support/TestBackendFixture.h"

namespace Korvane::Backend {
namespace {

class ServerTest : public Korvane::Testing::TestBackendFixture {
protected:
    // The transfer moves on only while the fixture pumps, so this blocks until it ends; 0 means
    // that it ended without a result.
    long Post(const std::string& path, const std::string& body) {
        Http::TransferRequest request("POST", backend.BaseUrl() + path, {{"Content-Type", "application/json"}});
        request.Body = std::vector<std::uint8_t>(body.begin(), body.end());
        Korvane::Testing::Recorder<Http::TransferResult> result(facility.Send(std::move(request)));
        PumpUntil([&] { return result.Ended(); });
        return result.Values().empty() ? 0 : result.Values()[0].StatusCode;
    }

    // The status line's code of a raw exchange on the server's socket (for what the client never sends).
    int RawStatus(const std::string& head, const std::string& body) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(backend.Port()));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            close(fd);
            return 0;
        }
        const std::string request = head + body;
        // One send may take only part of the request, so the loop goes on from there. MSG_NOSIGNAL
        // turns a write to a closed connection into an error; without it a SIGPIPE could end the
        // whole test program.
        for (std::size_t sent = 0; sent < request.size();) {
            const ssize_t wrote = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
            if (wrote <= 0) break;  // the server may answer and close before the body is all sent
            sent += static_cast<std::size_t>(wrote);
        }
        std::string answer;
        char chunk[512];
        pollfd readable{fd, POLLIN, 0};
        // Only the status line is wanted, so reading stops at the first line end, or after 10
        // seconds without data.
        while (answer.find("\r\n") == std::string::npos && poll(&readable, 1, 10'000) > 0) {
            const ssize_t got = recv(fd, chunk, sizeof chunk, 0);
            if (got <= 0) break;
            answer.append(chunk, static_cast<std::size_t>(got));
        }
        close(fd);
        // "HTTP/1.1 413 Payload Too Large"
        return answer.size() > 12 ? std::stoi(answer.substr(9, 3)) : 0;
    }
};

TEST_F(ServerTest, TheLogKeepsAsManyOfTheLatestRequestsAsItsLimitAndCountsThemAll) {
    backend.Answer("POST", "/echo", Reply{200, "{}"});
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Post("/echo", "{\"n\":" + std::to_string(i) + "}"), 200);
    EXPECT_EQ(backend.Requests().size(), 3u) << "no limit unless one is set";

    // A new limit trims the log at once: of three kept requests the oldest, n 1, goes, and the
    // next post pushes out n 2.
    backend.SetLogLimit(2);
    ASSERT_EQ(backend.Requests().size(), 2u);
    EXPECT_EQ(backend.Requests()[0].Body, "{\"n\":2}");
    Post("/echo", "{\"n\":4}");
    ASSERT_EQ(backend.Requests().size(), 2u);
    EXPECT_EQ(backend.Requests()[0].Body, "{\"n\":3}");
    EXPECT_EQ(backend.Requests()[1].Body, "{\"n\":4}");
    // The count runs apart from the log: four requests served, two of them kept.
    EXPECT_EQ(backend.RequestCount(), 4u);

    // As the program runs: nothing kept, however many requests it serves.
    backend.SetLogLimit(0);
    for (int i = 0; i < 50; ++i) Post("/echo", std::string(1024, ' '));
    EXPECT_TRUE(backend.Requests().empty());
    // The 4 from before and the 50 just sent, although none of these is kept.
    EXPECT_EQ(backend.RequestCount(), 54u);
    backend.ClearLog();
    EXPECT_EQ(backend.RequestCount(), 0u);
}

TEST_F(ServerTest, ABodyOverTheLimitIsRefusedWith413BeforeAnyRouteSeesIt) {
    int handled = 0;
    backend.Handle("POST", "/upload", [&handled](const RecordedRequest&) {
        ++handled;
        return Reply{200, "{}"};
    });
    struct Case {
        const char* name;
        std::size_t size;
        long status;
    };
    const Case cases[] = {
        {"at the limit", Server::MaxBodySize, 200},
        {"a byte over", Server::MaxBodySize + 1, 413},
        {"64 MiB", std::size_t{64} * 1024 * 1024, 413},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the counter and the log start afresh, so the checks below speak of this case alone.
        handled = 0;
        backend.ClearLog();
        EXPECT_EQ(Post("/upload", std::string(c.size, 'x')), c.status);
        EXPECT_EQ(handled, c.status == 200 ? 1 : 0);
        EXPECT_EQ(backend.Requests().size(), c.status == 200 ? 1u : 0u) << "a refused body is never kept";
    }
    // A body sent in chunks, announcing no length, is held to the same limit.
    const std::string chunk(1024 * 1024, 'x');
    std::string chunked;
    char size[32];
    // A chunk is preceded by its length in hexadecimal; 1048576 bytes give "100000" and a line
    // end.
    std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
    // Nine chunks of 1 MiB make 9 MiB in all, so the 413 holds only while MaxBodySize is below
    // that. Raising the limit past it calls for more chunks here.
    for (int i = 0; i < 9; ++i) chunked += size + chunk + "\r\n";
    chunked += "0\r\n\r\n";
    handled = 0;
    EXPECT_EQ(RawStatus("POST /upload HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n"
                        "Connection: close\r\n\r\n",
                        chunked),
              413);
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(Post("/upload", "{}"), 200) << "the server serves on";
}

}  // namespace
}  // namespace Korvane::Backend
