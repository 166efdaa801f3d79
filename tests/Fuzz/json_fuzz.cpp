// libFuzzer target: any text through the JSON model and the log masking. Only the model's typed errors may
// come out; anything else (a crash, a stray library exception, a sanitizer report) is a finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Foundation/Json/Extensions.h"
#include "Foundation/Json/JsonObject.h"
#include "Foundation/Web/Masking.h"

using namespace Korvane::Json;

namespace {

// Tries each getter on each member, whatever its JSON type, and calls itself on nested objects.
// Every getter has its own try, so one that refuses the value with a typed error doesn't keep the
// later ones from running. With {"a":{"b":1}}, a refused GetInt on "a" still leaves GetJsonObject
// to reach "b".
void ReadEveryMember(const JsonObject& object) {
    for (const auto& [name, value] : object.Entries()) {
        try {
            object.GetString(name);
        } catch (const Korvane::Error&) {
        }
        try {
            object.GetInt(name);
        } catch (const Korvane::Error&) {
        }
        try {
            object.GetLong(name);
        } catch (const Korvane::Error&) {
        }
        try {
            object.GetFloat(name);
        } catch (const Korvane::Error&) {
        }
        try {
            object.GetBool(name);
        } catch (const Korvane::Error&) {
        }
        try {
            object.GetDateTime(name);
        } catch (const Korvane::Error&) {
        }
        try {
            object.GetTimeSpan(name);
        } catch (const Korvane::Error&) {
        }
        try {
            object.GetUri(name);
        } catch (const Korvane::Error&) {
        }
        try {
            object.GetChar(name);
        } catch (const Korvane::Error&) {
        }
        try {
            object.GetJsonArray<JsonObject>(name).Count();
        } catch (const Korvane::Error&) {
        }
        try {
            ReadEveryMember(object.GetJsonObject(name));
        } catch (const Korvane::Error&) {
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    // Masking runs outside any try, so even a typed error from it ends the run as a finding.
    Korvane::Web::Client::Masking::Body(text);
    Korvane::Web::Client::Masking::Url(text);
    try {
        auto object = JsonObject::FromJson(text);
        ReadEveryMember(object);
        Extensions::JsonObjectExtensions::ToDictionary(object);
        auto again = JsonObject::FromJson(object.ToString());
        // Compares two written forms, not the input, so a change of spacing alone is no mismatch.
        // A trap, unlike a throw, can't be swallowed by the catch below.
        if (again.ToString() != object.ToString()) __builtin_trap();
    } catch (const Korvane::Error&) {
    }
    // A separate try, so text refused as an object, such as [{"a":1}], is still read as an array.
    try {
        auto array = JsonArray<JsonObject>::FromJson(text);
        for (std::size_t i = 0; i < array.Count(); ++i) {
            // Guards each element alone: if array[0] throws a typed error, array[1] is still read.
            try {
                ReadEveryMember(array[i]);
            } catch (const Korvane::Error&) {
            }
        }
        JsonArray<int>::FromJson(text).Contains(1);
    } catch (const Korvane::Error&) {
    }
    // Refused text returns 0 too, which lets libFuzzer keep it in the corpus.
    return 0;
}
