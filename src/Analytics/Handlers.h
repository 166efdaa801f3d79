#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Korvane::Analytics {

namespace Data {
class Properties;
struct RevenueProperties;
}  // namespace Data
namespace User {
class UserInfo;
}

// A callable that may hold an ordered list of functions, run in turn; a function that throws stops the rest.
// Each added function gets a token by which it can be removed again.
template <class... Args>
class Handler {
public:
    using Function = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Handler() = default;
    // A handler of one function.
    Handler(Function function) { Add(std::move(function)); }

    Token Add(Function function) {
        functions_.push_back({++lastToken_, std::move(function)});
        return lastToken_;
    }
    void Remove(Token token) {
        std::erase_if(functions_, [token](const Entry& entry) { return entry.token == token; });
    }
    // Appends the other handler's functions after these.
    Handler& operator+=(const Handler& other) {
        for (const auto& entry : other.functions_) Add(entry.function);
        return *this;
    }

    // Runs the functions held when the call starts, in order; changes made meanwhile count from the next call.
    void operator()(Args... args) const {
        auto functions = functions_;
        for (const auto& entry : functions) entry.function(args...);
    }

    bool IsEmpty() const { return functions_.empty(); }
    std::size_t Count() const { return functions_.size(); }

private:
    struct Entry {
        Token token;
        Function function;
    };
    std::vector<Entry> functions_;
    Token lastToken_ = 0;
};

// One event for the taggers: its key and its property bag.
using TagEvent = Handler<const std::string&, const Data::Properties&>;
// One purchase for the revenue taggers.
using RevenueEvent = Handler<const Data::RevenueProperties&>;
// A change of the user's analytics id or user properties.
using UserUpdateEvent = Handler<const User::UserInfo&>;

}  // namespace Korvane::Analytics
