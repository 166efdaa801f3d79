#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Maybe.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Http {

using Header = std::pair<std::string, std::string>;

// The longest reply body a transfer takes unless its request asks for more.
inline constexpr std::size_t DefaultMaxBodyBytes = std::size_t{8} * 1024 * 1024;

struct TransferRequest {
    TransferRequest(std::string method = "GET", std::string url = {}, std::vector<Header> headers = {})
        : Method(std::move(method)), Url(std::move(url)), Headers(std::move(headers)) {}

    std::string Method = "GET";  // GET, POST, PUT, DELETE, or any other method text
    std::string Url;
    std::vector<Header> Headers;            // a later header of the same name (any case) replaces an earlier one
    Maybe<std::vector<std::uint8_t>> Body;  // upload data; none sends no body
    long TimeoutSeconds = 0;                // 0: no limit
    bool UseHttpContinue = false;           // ask for a 100 (Continue) answer before sending the body
    std::size_t MaxBodyBytes = DefaultMaxBodyBytes;  // a longer reply body aborts the transfer
};

struct TransferResult {
    bool NetworkError = false;  // the transfer failed below HTTP: ErrorText says why
    bool BodyTooLarge = false;  // the failure was a reply body longer than MaxBodyBytes (NetworkError is set too)
    std::string ErrorText;
    long StatusCode = 0;
    std::vector<std::uint8_t> Body;
    std::vector<Header> Headers;  // of the last response of the exchange, in the order received
};

// The engine's HTTP facility: one curl multi handle, driven from the main thread. A transfer starts when its
// stream is subscribed, moves on only inside Pump(), and delivers its one result there; disposing the
// subscription aborts it. TLS peers and host names are always verified, and redirects keep the level of the
// scheme: a request sent over HTTPS follows HTTPS only, one sent over HTTP follows HTTP or HTTPS. Main thread
// only.
class Facility {
public:
    Facility();
    ~Facility();
    Facility(const Facility&) = delete;
    Facility& operator=(const Facility&) = delete;

    // The process's one facility, which the frame loop pumps.
    static Facility& Default();

    Rx::Observable<TransferResult> Send(TransferRequest request);

    // Moves every transfer on without blocking and delivers the results of those that ended.
    void Pump();
    // Blocks until a transfer has something to do or the limit has passed; for loops that pump by hand.
    void WaitForActivity(std::chrono::milliseconds limit);
    std::size_t ActiveTransfers() const;

    // Closes the connections kept open for reuse; only while no transfer runs.
    void CloseIdleConnections();

    // Forgets every stored cookie, for every host.
    void ClearCookies();

    // A PEM bundle of certificate authorities that TLS peers may also be signed by (a private backend's own
    // authority); empty: the system's alone. Verification stays on either way. For transfers started later.
    void SetCertificateAuthorities(std::string bundlePath);

    // Whether the device reports a route to the internet.
    bool IsInternetReachable() const;
    // Replaces the reachability query (the default asks the network interfaces); empty restores the default.
    void SetReachability(std::function<bool()> query);

private:
    struct State;
    std::shared_ptr<State> state_;
};

// True when a network interface other than loopback is up and running with an address.
bool SystemReachability();

}  // namespace Korvane::Http
