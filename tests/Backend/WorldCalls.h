/*
 * Gives the world's tests one blocking call that sends a request to the local backend and returns
 * status, parsed body and headers. Tests prepare users and sign-ins directly through accounts(),
 * turn a sign-in into headers with As, and pass these to Send.
 */
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "Platform/Http/Facility.h"
#include "Support/Recorder.h"
#include "Support/TestBackendFixture.h"
#include "backend/World/Accounts.h"

namespace Korvane::Backend {

// The world's calls as a client sends them, over loopback.
class WorldCalls : public Testing::LocalBackendFixture {
protected:
    using Json = nlohmann::json;

    struct Answer {
        long status = 0;
        Json body;
        std::vector<Http::Header> headers;
        // The name is compared exactly, case included, and the first match wins.
        std::optional<std::string> Header(const std::string& name) const {
            for (const auto& [n, v] : headers) {
                if (n == name) return v;
            }
            return {};
        }
    };

    Answer Send(const std::string& method, const std::string& path, const std::string& body = {},
                std::vector<Http::Header> headers = {}) {
        facility.ClearCookies();  // only the cookie a test gives is sent
        Http::TransferRequest request(method, backend.BaseUrl() + path, std::move(headers));
        // An empty string means that the request carries no body at all.
        if (!body.empty()) request.Body = std::vector<std::uint8_t>(body.begin(), body.end());
        Testing::Recorder<Http::TransferResult> result(facility.Send(std::move(request)));
        PumpUntil([&] { return result.Ended(); });
        // Throws when the transfer ended without a result, which fails the test there.
        const auto& got = result.Values().at(0);
        // With exceptions turned off, a body that is no JSON becomes a discarded value, so tests
        // can still check the status of such an answer.
        Answer answer{got.StatusCode, Json::parse(std::string(got.Body.begin(), got.Body.end()), nullptr, false),
                      got.Headers};
        return answer;
    }
    // Signed in as the user: its bearer and its session cookie.
    std::vector<Http::Header> As(const Accounts::SignedIn& signedIn) {
        return {{"Authorization", "Bearer " + signedIn.AccessToken}, {"Cookie", "qz_session=" + signedIn.Session}};
    }
    Accounts& accounts() { return world.Accounts(); }
};

}  // namespace Korvane::Backend
