#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "Platform/Http/Facility.h"
#include "backend/Server.h"
#include "backend/World/World.h"

namespace Korvane::Testing {

// Starts a loopback backend for each test and stops it after. Replies come back only while the HTTP
// facility is pumped: PumpUntil pumps, waiting on the transfers' sockets, until the condition holds.
class TestBackendFixture : public ::testing::Test {
protected:
    void SetUp() override {
        backend.Start();
        facility.SetReachability([] { return true; });
    }
    void TearDown() override {
        // Nothing may outlive the test half-sent.
        for (int i = 0; i < 50 && facility.ActiveTransfers() > 0; ++i) {
            facility.Pump();
            facility.WaitForActivity(std::chrono::milliseconds(20));
        }
        facility.SetReachability({});
        facility.CloseIdleConnections();  // lets the server's workers go at once
        backend.Stop();
    }

    bool PumpUntil(const std::function<bool()>& done, std::chrono::seconds deadline = std::chrono::seconds(20)) {
        auto until = std::chrono::steady_clock::now() + deadline;
        while (true) {
            facility.Pump();
            if (done()) return true;
            if (std::chrono::steady_clock::now() > until) {
                ADD_FAILURE() << "no answer within " << deadline.count() << " s";
                return false;
            }
            facility.WaitForActivity(std::chrono::milliseconds(10));
        }
    }

    Backend::Server backend;
    Http::Facility& facility = Http::Facility::Default();
};

// The same with the local backend's world behind the scripted routes: a request no script takes goes to the
// world.
class LocalBackendFixture : public TestBackendFixture {
protected:
    void SetUp() override {
        backend.SetFallback(world.AsHandler());
        TestBackendFixture::SetUp();
    }
    void TearDown() override {
        TestBackendFixture::TearDown();
        backend.SetFallback({});
    }

    Backend::World world;
};

}  // namespace Korvane::Testing
