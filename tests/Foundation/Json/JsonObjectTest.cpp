/*
 * Checks JsonObject as a live view of a JSON node: adding and strict reading of members,
 * conversion of described types, dates, and plain values for enumeration. Wrappers share nodes, so
 * a write through one shows in the others; a free node moves into the document it is added to,
 * while one that already belongs to a document is copied. Names are written in camel case or as
 * declared, depending on the settings. The error tests also pin the exception type, and often the
 * message, since callers can tell a missing member from one of the wrong kind.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Foundation/Json/Extensions.h"
#include "Foundation/Json/JsonObject.h"

namespace Korvane::Json {

// The members' names cover three cases of the naming rule: an ordinary name, one wholly in
// capitals, and one that starts with a run of capitals.
struct Profile {
    std::string UserName;
    int ID = 0;
    std::string URLValue;
};
// Pairs each written name with a pointer to its member, in the order of writing. The
// specialisation stands outside the unnamed namespace because it has to lie in a namespace that
// encloses the template.
template <>
struct Describe<Profile> {
    static constexpr auto Members = std::make_tuple(Field("UserName", &Profile::UserName), Field("ID", &Profile::ID),
                                                    Field("URLValue", &Profile::URLValue));
};

// Two plain numbers, enough to show which naming rule was used and which member a value went to.
struct Point {
    int X = 0;
    int Y = 0;
};
template <>
struct Describe<Point> {
    static constexpr auto Members = std::make_tuple(Field("X", &Point::X), Field("Y", &Point::Y));
};

namespace {

using namespace std::chrono;

// Builds a time in UTC from the start of the day plus the given parts, so expected values can be
// written as a calendar date.
TimePoint Date(int y, unsigned m, unsigned d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return sys_days(year(y) / month(m) / day(d)) + hours(h) + minutes(mi) + seconds(s) + milliseconds(ms);
}

TEST(JsonObjectTest, AddedMembersShareOneNodeInOrder) {
    auto object = JsonObject::Create();
    // Add gives back a wrapper on the same node, which is what makes chained calls build one
    // object and not several.
    auto second = object.Add("a", 1).Add("b", std::string("x"));
    EXPECT_EQ(object.ToString(), R"({"a":1,"b":"x"})");
    EXPECT_EQ(second.ToString(), object.ToString());
    EXPECT_EQ(second.SharedNode(), object.SharedNode());
}

TEST(JsonObjectTest, ASecondAddOfANameIsRefusedEvenOverNull) {
    // A member holding null still occupies its name, so the check is for presence and not for a
    // value.
    auto object = JsonObject::FromJson(R"({"a":null})");
    try {
        object.Add("a", 2);
        FAIL() << "no error";
    } catch (const Errors::DuplicatedKeyInJsonObjectException& e) {
        EXPECT_STREQ(e.what(), "Key: a already present in JsonObject");
    }
    // The refused call must leave the document untouched.
    EXPECT_EQ(object.ToString(), R"({"a":null})");
}

TEST(JsonObjectTest, GettersAreStrictAboutKinds) {
    auto object = JsonObject::FromJson(
        R"({"big":4294967297,"neg":-2,"text":"hi","flag":true,"float":0.5,"null":null,"obj":{"k":1},)"
        R"("list":[1],"uri":"https://example.org/a","char":"ñ","span":"1.02:03:04.5","when":"2021-03-04T05:06:07.25Z"})");
    // 4294967297 is 2^32 + 1; GetInt keeps the low 32 bits, which leaves 1, while GetLong gives
    // the full number.
    EXPECT_EQ(object.GetInt("big"), 1);
    EXPECT_EQ(object.GetLong("big"), 4294967297LL);
    EXPECT_EQ(object.GetInt("neg"), -2);
    EXPECT_EQ(object.GetString("text"), Maybe<std::string>("hi"));
    // For a text, null reads as absent though the key is there. GetLong has no such way out and
    // treats null as a wrong type, as the table below checks.
    EXPECT_TRUE(object.GetString("null").IsAbsent());
    EXPECT_TRUE(object.ContainsKey("null"));
    EXPECT_TRUE(object.GetBool("flag"));
    EXPECT_FLOAT_EQ(object.GetFloat("float"), 0.5f);
    EXPECT_EQ(object.GetJsonObject("obj").GetInt("k"), 1);
    EXPECT_EQ(object.GetUri("uri"), "https://example.org/a");
    EXPECT_EQ(object.GetChar("char"), U'ñ');
    EXPECT_DOUBLE_EQ(object.GetTimeSpan("span").count(), 86400 + 2 * 3600 + 3 * 60 + 4.5);
    EXPECT_EQ(object.GetDateTime("when"), Date(2021, 3, 4, 5, 6, 7, 250));

    // Holds the key for the expected message and the read that has to fail. A function without a
    // result lets getters of different types share one table.
    struct Wrong {
        std::string key;
        std::function<void()> read;
    };
    // Nothing is converted on the way: 0.5 is not cut to an int, a bool is not turned into text,
    // and "hi" is too long for a single character.
    const std::vector<Wrong> wrong = {
        {"text", [&] { object.GetInt("text"); }},        {"float", [&] { object.GetInt("float"); }},
        {"flag", [&] { object.GetString("flag"); }},     {"text", [&] { object.GetBool("text"); }},
        {"list", [&] { object.GetJsonObject("list"); }}, {"obj", [&] { object.GetJsonArray<int>("obj"); }},
        {"text", [&] { object.GetUri("text"); }},        {"text", [&] { object.GetChar("text"); }},
        {"text", [&] { object.GetDateTime("text"); }},   {"text", [&] { object.GetTimeSpan("text"); }},
        {"null", [&] { object.GetLong("null"); }},
    };
    for (const auto& c : wrong) {
        SCOPED_TRACE(c.key);
        try {
            c.read();
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the
            // test at the first one.
            ADD_FAILURE() << "no error";
        } catch (const Errors::InvalidObjectTypeException& e) {
            EXPECT_EQ(std::string(e.what()), "Object type is different for key: " + c.key);
        }
    }
}

TEST(JsonObjectTest, AMissingMemberIsNotFound) {
    auto object = JsonObject::Create();
    try {
        // A missing key has an exception of its own, so it cannot be confused with a member of the
        // wrong type.
        object.GetInt("gone");
        FAIL() << "no error";
    } catch (const Errors::ObjectNotFoundException& e) {
        EXPECT_STREQ(e.what(), "Object for key: gone was not found");
    }
}

TEST(JsonObjectTest, TypesBecomeCamelCaseObjects) {
    auto object = JsonObject::Create(Profile{"ann", 7, "u"});
    EXPECT_EQ(object.ToString(), R"({"userName":"ann","id":7,"urlValue":"u"})");
    auto nested = JsonObject::Create().Add("who", Profile{"bo", 1, ""});
    // The member was written as userName and is still found for UserName when read back.
    EXPECT_EQ(nested.GetObject<Profile>("who").UserName, "bo");
}

TEST(JsonObjectTest, CamelCaseLowersTheLeadingCapitalsOfARun) {
    // The first capital is lowered, and so is each further one in the run unless a small letter
    // follows it. In URLValue the V comes before "a" and stays, which gives urlValue; in ID
    // nothing follows, so both are lowered.
    const std::pair<const char*, const char*> cases[] = {
        {"Id", "id"}, {"ID", "id"}, {"URLValue", "urlValue"}, {"userName", "userName"},
        {"X", "x"},   {"", ""},     {"IPhone", "iPhone"}};
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(CamelCase(name), expected);
    }
}

TEST(JsonObjectTest, UnknownMembersAreAnErrorForObjectsButNotForArrays) {
    auto object = JsonObject::FromJson(R"({"p":{"x":1,"y":2,"z":3}})");
    // The surplus z makes the strict object getter fail, while reading the same content as an
    // array element ignores it.
    EXPECT_THROW(object.GetObject<Point>("p"), Errors::InvalidObjectTypeException);
    auto array = JsonArray<Point>::FromJson(R"([{"x":1,"y":2,"z":3}])");
    EXPECT_EQ(array[0].Y, 2);
}

TEST(JsonObjectTest, MapKeysAndSequencesBecomeNodes) {
    // The name passed to Add is kept as it is, "Scores", but the keys inside the map are put in
    // camel case, so FirstRound becomes firstRound.
    auto object = JsonObject::Create()
                      .Add("Scores", std::map<std::string, int>{{"FirstRound", 1}})
                      .Add("words", std::vector<std::string>{"a", "b"});
    EXPECT_EQ(object.ToString(), R"({"Scores":{"firstRound":1},"words":["a","b"]})");
}

TEST(JsonObjectTest, DatesUseTheShortestFractionInObjectsAndSevenDigitsInArrays) {
    auto when = Date(2020, 1, 2, 3, 4, 5, 500);
    // Half a second is .5 in an object and .5000000 in an array; a time on the full second gets no
    // fraction at all in an object.
    EXPECT_EQ(JsonObject::Create().Add("d", when).ToString(), R"({"d":"2020-01-02T03:04:05.5Z"})");
    EXPECT_EQ(JsonArray<TimePoint>::Create().Add(when).ToString(), R"(["2020-01-02T03:04:05.5000000Z"])");
    EXPECT_EQ(JsonObject::Create().Add("d", Date(2020, 1, 2)).ToString(), R"({"d":"2020-01-02T00:00:00Z"})");
}

TEST(JsonObjectTest, DateTextsReadWithTheirZone) {
    // A text without a zone is read as UTC. An offset is taken off to reach UTC: 03:04:05 at
    // +02:00 is 01:04:05, and at -01:30 it is 04:34:05, with or without the colon in the offset.
    // Seven fraction digits are a count of ticks, so .1234567 adds 1234567 of them.
    const std::pair<const char*, TimePoint> cases[] = {
        {"2020-01-02T03:04:05Z", Date(2020, 1, 2, 3, 4, 5)},
        {"2020-01-02T03:04:05", Date(2020, 1, 2, 3, 4, 5)},
        {"2020-01-02T03:04:05.1234567+02:00", Date(2020, 1, 2, 1, 4, 5) + Ticks(1234567)},
        {"2020-01-02T03:04:05-0130", Date(2020, 1, 2, 4, 34, 5)},
        // The whole range of the backend's dates, far past what a nanosecond count holds.
        {"9999-12-31T23:59:59.9999999Z", LargestDate},
        {"0001-01-01T00:00:00", SmallestDate},
        {"0001-01-01T00:30:00+01:00", SmallestDate - minutes(30)},
        {"2262-04-12T00:00:00Z", Date(2262, 4, 12)},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ParseDate(text), Maybe<TimePoint>(expected));
    }
    // Besides plain nonsense this covers a day the month does not have, a blank in place of the T,
    // and an hour past the end of the day.
    for (const char* bad : {"2020-02-30T00:00:00Z", "2020-01-02 03:04:05", "2020-01-02T25:00:00Z", "x", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(ParseDate(bad).IsAbsent());
    }
}

TEST(JsonObjectTest, MalformedTextIsAReaderError) {
    // "[1,2]" and "1" are valid JSON but no objects, and the byte \xff cannot occur in UTF-8; they
    // end in the same error as broken syntax.
    for (const char* bad : {"", "{", "[1,2]", "{\"a\":}", "nul", "{\"a\":\"\xff\"}", "1"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(JsonObject::FromJson(bad), JsonReaderException);
    }
    // The brackets are balanced, so only the depth can be refused. It has to come out as an
    // ordinary reader error and not exhaust the stack.
    std::string deep(100000, '[');
    EXPECT_THROW(JsonArray<int>::FromJson(deep + std::string(100000, ']')), JsonReaderException);
}

TEST(JsonObjectTest, ChildWrappersSeeOneNode) {
    auto object = JsonObject::FromJson(R"({"inner":{}})");
    // The wrapper is a temporary, yet its write stays, because it went to the node inside the
    // document.
    object.GetJsonObject("inner").Add("k", 1);
    EXPECT_EQ(object.ToString(), R"({"inner":{"k":1}})");

    auto child = JsonObject::Create();
    object.Add("child", child);
    child.Add("late", true);  // a free-standing object moves into the document it was added to
    EXPECT_EQ(object.ToString(), R"({"inner":{"k":1},"child":{"late":true}})");
}

// Every wrapper holds its node itself: it keeps reading and writing that node wherever the document goes.
struct SharingCase {
    std::string name;
    // Returns the document by value after the local wrappers are gone, so the result may not
    // depend on their lifetime.
    std::function<JsonObject()> run;  // gives the document to write
    std::string expected;
};

TEST(JsonObjectTest, WrappersKeepTheirNodeWhereverTheDocumentIsAdded) {
    // The cases fall into two groups: a wrapper has to follow a node that moves along with its
    // document, and it has to stay apart where a copy was made or the member was removed.
    const SharingCase cases[] = {
        {"a grandchild written after its parent was added",
         [] {
             auto parent = JsonObject::Create(), child = JsonObject::Create(), grand = JsonObject::Create();
             child.Add("g", grand);
             parent.Add("c", child);
             // By now the node has moved twice, into child and then with child into parent, and
             // the write still has to arrive.
             grand.Add("x", 1);
             return parent;
         },
         R"({"c":{"g":{"x":1}}})"},
        {"a member's wrapper taken before its document was added",
         [] {
             auto object = JsonObject::FromJson(R"({"k":{}})");
             auto inner = object.GetJsonObject("k");
             auto parent = JsonObject::Create().Add("o", object);
             inner.Add("y", 2);
             return parent;
         },
         R"({"o":{"k":{"y":2}}})"},
        {"an array element's wrapper after the array was added",
         [] {
             auto array = JsonArray<JsonObject>::FromJson(R"([{}])");
             auto first = array[0];
             auto parent = JsonObject::Create().Add("list", array);
             first.Add("z", 3);
             // Add takes a number even though the array is typed for objects, and the write
             // reaches the list inside parent.
             array.Add(4);
             return parent;
         },
         R"({"list":[{"z":3},4]})"},
        {"a node that lies in another document already is added as a copy",
         [] {
             auto other = JsonObject::FromJson(R"({"k":{"a":1}})");
             auto inner = other.GetJsonObject("k");
             // inner already lies in other, so the copy freezes {"a":1}; the later b reaches only
             // the original.
             auto parent = JsonObject::Create().Add("copy", inner);
             inner.Add("b", 2);
             return JsonObject::Create().Add("parent", parent).Add("other", other);
         },
         R"({"parent":{"copy":{"a":1}},"other":{"k":{"a":1,"b":2}}})"},
        {"an object added into itself is added as a copy",
         [] {
             auto object = JsonObject::Create().Add("a", 1);
             // Sharing the node here would make the object contain itself, and writing it out
             // would never end.
             object.Add("self", object);
             object.GetJsonObject("self").Add("b", 2);
             return object;
         },
         R"({"a":1,"self":{"a":1,"b":2}})"},
        {"a wrapper of a removed member keeps that value apart from the document",
         [] {
             auto object = JsonObject::FromJson(R"({"k":{"old":1}})");
             auto removed = object.GetJsonObject("k");
             object.Remove("k");
             // The name is free again after Remove, so this Add is no duplicate. The old wrapper
             // keeps the former value and must not write into the new one.
             object.Add("k", JsonObject::Create().Add("new", 2));
             removed.Add("written", 3);
             return JsonObject::Create().Add("document", object).Add("removed", removed);
         },
         R"({"document":{"k":{"new":2}},"removed":{"old":1,"written":3}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.run().ToString(), c.expected);
    }
}

TEST(JsonObjectTest, AnAbsentValueIsRefusedAndAddsNothing) {
    auto object = JsonObject::Create().Add("a", 1);
    // An object refuses an absent value for a number as well as for a text, and the key must not
    // be left behind.
    EXPECT_THROW(object.Add("b", Maybe<int>()), JsonSerializationException);
    EXPECT_THROW(object.Add("c", Maybe<std::string>()), JsonSerializationException);
    EXPECT_FALSE(object.ContainsKey("b"));
    // A Maybe that holds a value is written as that value, with no wrapping of its own.
    EXPECT_EQ(object.Add("d", Maybe<int>(4)).ToString(), R"({"a":1,"d":4})");
}

// Members written under one naming rule read back under another: names match exactly first, then ignoring ASCII
// case, as the library's readers match them.
TEST(JsonObjectTest, TypesReadBackWhatTheyWroteWhateverTheNaming) {
    auto array = JsonArray<Point>::Create().Add(Point{1, 2});
    EXPECT_EQ(array.ToString(), R"([{"x":1,"y":2}])");
    EXPECT_EQ(array[0].X, 1);
    // Iterating has to match names in the same way as reading by index does.
    std::vector<Point> enumerated(array.begin(), array.end());
    ASSERT_EQ(enumerated.size(), 1u);
    EXPECT_EQ(enumerated[0].X, 1);
    EXPECT_EQ(enumerated[0].Y, 2);
    EXPECT_EQ(JsonObject::FromJson<Point>(JsonObject::Create(Point{3, 4}).ToString()).Y, 4);
    // Both members would fit X if case were ignored; without the exact match going first, the 5
    // could win.
    EXPECT_EQ(JsonObject::FromJson<Point>(R"({"x":5,"X":6})").X, 6);  // the exact name first
    EXPECT_EQ(JsonObject::Create().Add("p", Point{7, 8}).GetObject<Point>("p").Y, 8);
}

TEST(JsonObjectTest, EnumerationGivesPlainValuesInDocumentOrder) {
    auto object =
        JsonObject::FromJson(R"({"t":"x","i":3,"d":1.5,"b":false,"n":null,"w":"2020-01-02T00:00:00Z","o":{}})");
    auto entries = object.Entries();
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_EQ(entries[0], (PlainMember{"t", {std::string("x")}}));
    // Whole numbers come out as 64-bit integers and numbers with a fraction as doubles.
    EXPECT_EQ(entries[1].second, PlainValue{std::int64_t{3}});
    EXPECT_EQ(entries[2].second, PlainValue{1.5});
    EXPECT_EQ(entries[3].second, PlainValue{false});
    EXPECT_EQ(entries[4].second, PlainValue{nullptr});
    // A text in the form of a date is given as a time and not as a string, unlike the "x" of the
    // first entry.
    EXPECT_EQ(entries[5].second, PlainValue{Date(2020, 1, 2)});
    // Entries goes one level deep: a nested object stays a node, where ToDictionary would expand
    // it.
    EXPECT_EQ(entries[6].second, PlainValue{Node::object()});
}

TEST(JsonObjectTest, ToDictionaryExpandsNestedObjectsAndArrays) {
    auto object = JsonObject::FromJson(R"({"a":{"b":[1,{"c":2},[3]]}})");
    // Built from the inside out: the object holding c, then the list around it, then the maps for
    // b and a.
    PlainMap inner{{"c", {std::int64_t{2}}}};
    PlainList list{{std::int64_t{1}}, {inner}, {PlainList{{std::int64_t{3}}}}};
    PlainMap expected{{"a", {PlainMap{{"b", {list}}}}}};
    EXPECT_EQ(Extensions::JsonObjectExtensions::ToDictionary(object), expected);
}

TEST(JsonObjectTest, ToJsonObjectRefusesARepeatedName) {
    std::vector<std::pair<std::string, int>> pairs{{"a", 1}, {"b", 2}};
    EXPECT_EQ(Extensions::EnumerableExtensions::ToJsonObject(pairs).ToString(), R"({"a":1,"b":2})");
    // The third pair repeats "a" with another value; it is refused, where a Map built by Of would
    // keep the last one.
    pairs.push_back({"a", 3});
    EXPECT_THROW(Extensions::EnumerableExtensions::ToJsonObject(pairs), Errors::DuplicatedKeyInJsonObjectException);
}

TEST(JsonObjectTest, FloatsAreWrittenAsTheyRead) {
    // 0.1f widened to a double is 0.10000000149..., so the writer has to treat it as a float to
    // give the short text.
    EXPECT_EQ(JsonObject::Create().Add("f", 0.1f).ToString(), R"({"f":0.1})");
}

TEST(JsonObjectTest, DefaultSettingsKeepDeclaredNames) {
    // This reader ignores the surplus member, in contrast to GetObject on the same type.
    EXPECT_EQ(JsonObject::FromJson<Point>(R"({"X":4,"Y":5,"other":1})").Y, 5);
    // Point's members keep their capitals here, where JsonObject::Create would write x and y.
    EXPECT_EQ(WriteNode(ToNode(Point{1, 2}, DefaultSettings)), R"({"X":1,"Y":2})");
}

}  // namespace
}  // namespace Korvane::Json
