/*
 * Runs HTTP transfers on one libcurl multi handle and hands their results to Rx observers.
 * Subscribing to a stream from Send builds a Transfer, stores it in the State map and adds its
 * easy handle to the multi handle; curl then fills the Transfer through OnHeader and OnBody. Pump
 * takes ended transfers out of the map first and notifies their observers afterwards. Nothing here
 * locks State, so calls, delivery and disposal must stay on one thread.
 */
#include "Platform/Http/Facility.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cstring>
#include <map>
#include <mutex>
#include <stdexcept>

#include "Platform/Text/Ascii.h"

namespace Korvane::Http {

namespace {

// A throw inside call_once leaves the flag unset, so the next call tries curl_global_init again.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("curl_global_init failed");
    });
}

// Also strips the line ending that curl leaves on header lines: "  a b\r\n" has start 2 and end 4,
// so the 3 characters "a b" are kept.
std::string Trim(std::string_view text) {
    auto start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) return {};
    auto end = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(start, end - start + 1));
}

// curl holds raw pointers into this object (the error buffer and the callbacks' user data), so it
// must stay in place until its easy handle is gone.
struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool secure = false;  // sent over HTTPS
    std::size_t maxBody = DefaultMaxBodyBytes;
    bool bodyTooLarge = false;
    TransferResult result;
    Rx::Observer<TransferResult> observer;

    ~Transfer() {
        // The handle goes first, since curl uses the header list without copying it.
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    auto& body = transfer->result.Body;
    // The stored body never exceeds maxBody, so the subtraction cannot wrap, and no sum is formed
    // that could overflow. With a limit of 10 and 8 bytes stored, a piece of 2 still fits and a
    // piece of 3 is refused.
    if (size * count > transfer->maxBody - body.size()) {
        transfer->bodyTooLarge = true;
        return 0;  // aborts the transfer
    }
    body.insert(body.end(), data, data + size * count);
    return size * count;
}

bool IsHttps(const std::string& url) {
    return Text::ToLowerAscii(url.substr(0, 8)) == "https://";
}

// What a failed transfer reports, in words that say what happened.
void DescribeFailure(const Transfer& transfer, CURLcode code, TransferResult& result) {
    result.NetworkError = true;
    // Tested first, because a refusal by OnBody comes back from curl as a plain write error that
    // would hide the cause. CURLE_FILESIZE_EXCEEDED covers a length announced over the limit.
    // Either way the partial body is dropped and its memory released.
    if (transfer.bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.BodyTooLarge = true;
        result.Body.clear();
        result.Body.shrink_to_fit();
        result.ErrorText = "The reply body is longer than the limit of " + std::to_string(transfer.maxBody) + " bytes";
    } else if (transfer.secure && code == CURLE_UNSUPPORTED_PROTOCOL) {
        result.ErrorText = "A redirect from HTTPS to another scheme was refused";
    } else {
        result.ErrorText = transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(code);
    }
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::string_view line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
        transfer->result.Headers.clear();  // a new response of the exchange (redirect, 100 Continue)
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        // Only the first colon splits the line, so a value may contain colons itself. The blank
        // line ending a header block has none and is skipped.
        transfer->result.Headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return size * count;
}

// Later headers of the same name replace earlier ones in place.
std::vector<Header> Merged(const std::vector<Header>& headers) {
    std::vector<Header> merged;
    for (const auto& [name, value] : headers) {
        bool replaced = false;
        // merged holds at most one entry per name, so the search stops at the first match. The
        // first spelling and position stay: A:1, B:2, a:3 becomes A:3, B:2.
        for (auto& [n, v] : merged) {
            if (Text::EqualsIgnoringAsciiCase(n, name)) {
                v = value;
                replaced = true;
                break;
            }
        }
        if (!replaced) merged.emplace_back(name, value);
    }
    return merged;
}

}  // namespace

struct Facility::State {
    CURLM* multi = nullptr;
    CURLSH* share = nullptr;
    CURL* cookieKeeper = nullptr;  // an idle handle on the shared cookie store, to clear it
    std::map<CURL*, std::shared_ptr<Transfer>> transfers;
    std::function<bool()> reachability;
    std::string certificateAuthorities;

    // The order matters: easy handles leave the multi handle before it is cleaned up, and the
    // share goes last because curl will not free a share that a handle still uses. The null checks
    // cover a constructor that threw half-way.
    ~State() {
        for (auto& [easy, transfer] : transfers) curl_multi_remove_handle(multi, easy);
        transfers.clear();
        if (cookieKeeper) curl_easy_cleanup(cookieKeeper);
        if (multi) curl_multi_cleanup(multi);
        if (share) curl_share_cleanup(share);
    }

    // Erasing drops the map's reference, which frees the easy handle unless Pump still holds the
    // Transfer. A handle that is not in the map is left alone, since Pump may already have taken
    // it out.
    void Abort(CURL* easy) {
        auto it = transfers.find(easy);
        if (it == transfers.end()) return;
        curl_multi_remove_handle(multi, easy);
        transfers.erase(it);
    }
};

Facility::Facility() : state_(std::make_shared<State>()) {
    GlobalInit();
    state_->multi = curl_multi_init();
    state_->share = curl_share_init();
    state_->cookieKeeper = curl_easy_init();
    if (!state_->multi || !state_->share || !state_->cookieKeeper) throw std::runtime_error("curl init failed");
    // Puts cookies in one store for the transfers and cookieKeeper, so that ClearCookies can empty
    // it through the keeper alone.
    curl_share_setopt(state_->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    curl_easy_setopt(state_->cookieKeeper, CURLOPT_SHARE, state_->share);
    curl_easy_setopt(state_->cookieKeeper, CURLOPT_COOKIEFILE, "");
}

Facility::~Facility() = default;

Facility& Facility::Default() {
    static Facility facility;
    return facility;
}

Rx::Observable<TransferResult> Facility::Send(TransferRequest request) {
    // Held weakly, so that a stream kept by a caller does not keep the curl handles open;
    // subscribing after the facility is gone gives an error.
    std::weak_ptr<State> weak = state_;
    return Rx::Observable<TransferResult>::Create(
        [weak, request = std::move(request)](const Rx::Observer<TransferResult>& observer) {
            auto state = weak.lock();
            if (!state) {
                observer.OnError(std::make_exception_ptr(std::runtime_error("the HTTP facility is gone")));
                return Rx::Disposable::Empty();
            }
            auto transfer = std::make_shared<Transfer>();
            transfer->observer = observer;
            CURL* easy = curl_easy_init();
            if (!easy) {
                observer.OnError(std::make_exception_ptr(std::runtime_error("curl_easy_init failed")));
                return Rx::Disposable::Empty();
            }
            transfer->easy = easy;
            transfer->secure = IsHttps(request.Url);
            transfer->maxBody = request.MaxBodyBytes;
            curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
            if (!state->certificateAuthorities.empty()) {
                curl_easy_setopt(easy, CURLOPT_CAINFO, state->certificateAuthorities.c_str());
            }
            // A body meant for HTTPS never goes out in clear after a redirect.
            curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, transfer->secure ? "https" : "http,https");
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
            curl_easy_setopt(easy, CURLOPT_TIMEOUT, request.TimeoutSeconds);
            // A body announced longer than the limit is refused before it comes.
            curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.MaxBodyBytes));
            curl_easy_setopt(easy, CURLOPT_SHARE, state->share);
            curl_easy_setopt(easy, CURLOPT_COOKIEFILE, "");
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
            curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
            curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());

            if (request.Method == "GET") {
                curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            } else {
                curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.Method.c_str());
            }
            if (request.Body) {
                const auto& body = *request.Body;
                // The size must be set before COPYPOSTFIELDS, which copies that many bytes on the
                // spot; otherwise curl would measure the body as text and stop at a zero byte.
                curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
                curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS,
                                 body.empty() ? "" : reinterpret_cast<const char*>(body.data()));
            } else if (request.Method == "POST" || request.Method == "PUT") {
                // A POST or PUT without a body still announces a length of zero.
                curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{0});
                curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, "");
            }

            auto headers = Merged(request.Headers);
            headers.emplace_back("Expect", request.UseHttpContinue ? "100-continue" : "");
            for (const auto& [name, value] : headers) {
                // A line that ends at the colon tells curl to leave out its own header of that
                // name. For Expect, this stops curl from asking for a 100 answer by itself.
                std::string line = value.empty() ? name + ":" : name + ": " + value;
                if (name == "Expect" && value.empty()) line = "Expect:";
                transfer->headers = curl_slist_append(transfer->headers, line.c_str());
            }
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

            state->transfers.emplace(easy, transfer);
            curl_multi_add_handle(state->multi, easy);
            return Rx::Disposable::Create([weak, easy] {
                if (auto s = weak.lock()) s->Abort(easy);
            });
        });
}

void Facility::Pump() {
    // Keeps State alive if a subscriber destroys the facility during delivery.
    auto state = state_;
    int running = 0;
    curl_multi_perform(state->multi, &running);
    std::vector<std::pair<std::shared_ptr<Transfer>, CURLcode>> finished;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(state->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = state->transfers.find(message->easy_handle);
        if (it == state->transfers.end()) continue;
        // The code is copied out here because removing the handle from the multi handle, as Abort
        // does below, invalidates the message.
        finished.emplace_back(it->second, message->data.result);
    }
    for (auto& [transfer, code] : finished) {
        // The reference in finished keeps the Transfer and its easy handle alive after Abort, so
        // the status code can still be read.
        state->Abort(transfer->easy);
        auto& result = transfer->result;
        if (code != CURLE_OK) DescribeFailure(*transfer, code, result);
        curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &result.StatusCode);
    }
    // Delivered after the bookkeeping, so that a subscriber may start or abort transfers at once.
    for (auto& [transfer, code] : finished) {
        transfer->observer.OnNext(transfer->result);
        transfer->observer.OnCompleted();
    }
}

void Facility::WaitForActivity(std::chrono::milliseconds limit) {
    int ready = 0;
    curl_multi_poll(state_->multi, nullptr, 0, static_cast<int>(limit.count()), &ready);
}

std::size_t Facility::ActiveTransfers() const {
    return state_->transfers.size();
}

// Running transfers belong to the multi handle being replaced, hence the early return. Cookies
// live in the share handle and survive.
void Facility::CloseIdleConnections() {
    if (!state_->transfers.empty()) return;
    curl_multi_cleanup(state_->multi);  // the connection cache lives in the multi handle
    state_->multi = curl_multi_init();
    if (!state_->multi) throw std::runtime_error("curl_multi_init failed");
}

void Facility::ClearCookies() {
    curl_easy_setopt(state_->cookieKeeper, CURLOPT_COOKIELIST, "ALL");
}

void Facility::SetCertificateAuthorities(std::string bundlePath) {
    state_->certificateAuthorities = std::move(bundlePath);
}

bool Facility::IsInternetReachable() const {
    return state_->reachability ? state_->reachability() : SystemReachability();
}

void Facility::SetReachability(std::function<bool()> query) {
    state_->reachability = std::move(query);
}

bool SystemReachability() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool reachable = false;
    for (ifaddrs* entry = list; entry && !reachable; entry = entry->ifa_next) {
        if (!entry->ifa_addr) continue;
        int family = entry->ifa_addr->sa_family;
        unsigned flags = entry->ifa_flags;
        reachable = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) && (flags & IFF_RUNNING) &&
                    !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return reachable;
}

}  // namespace Korvane::Http
