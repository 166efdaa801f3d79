/*
 * Exercises a simulated Java machine: classes are defined as scripts, wrappers for classes and
 * objects call into them, and the machine logs the calls and answers mistakes with Java
 * exceptions. The machine is one device-wide object, so the fixture resets it around each test,
 * which drops custom definitions such as test.Echo. A test that uses that class must define it
 * first. The later tests look at the shipped plug-ins for notifications, app rating and
 * advertising, both through the bridge and through their own device objects.
 */
#include "Platform/Native/AndroidBridge.h"

#include <gtest/gtest.h>

#include "Platform/Native/AdsAndroidPlugin.h"
#include "Platform/Native/AppRaterPlugin.h"
#include "Platform/Native/LocalNotificationPlugin.h"

namespace Korvane::Native::Android {
namespace {

// A class whose one static method echoes its arguments' count and whose objects keep nothing.
class EchoClass final : public JavaClassScript {
public:
    JavaValue CallStatic(const std::string& className, const std::string& method,
                         const std::vector<JavaValue>& arguments) override {
        // The cast fixes the Java type of the answer as a 32-bit int, which is what callers ask
        // for; asking for bool instead is a class cast error.
        if (method == "count") return static_cast<std::int32_t>(arguments.size());
        if (method == "nothing") return javaNull;
        // Any other method goes to the base class, which answers with NoSuchMethodError; the case
        // "missing method" relies on it.
        return JavaClassScript::CallStatic(className, method, arguments);
    }
};

class AndroidBridgeTest : public ::testing::Test {
protected:
    void SetUp() override { JavaVm::Device().Reset(); }
    void TearDown() override { JavaVm::Device().Reset(); }

    // Runs the call and returns the Java class of the exception it raised. A call that raises none
    // gives "none", so a missing exception shows up as a plain mismatch of names. Exceptions of
    // other types are not caught here.
    static std::string JavaClassOf(const std::function<void()>& call) {
        try {
            call();
        } catch (const JavaException& e) {
            return e.JavaClass();
        }
        return "none";
    }
};

TEST_F(AndroidBridgeTest, CallsAreRecordedWithTheirArgumentsNullsIncluded) {
    JavaVm::Device().Define("test.Echo", std::make_shared<EchoClass>());
    {
        // The inner scope ends the wrapper's life before the log is read, because its release is
        // one of the calls to be checked.
        JavaClass echo("test.Echo");
        EXPECT_EQ(echo.CallStatic<std::int32_t>("count", {std::string("a"), javaNull, std::int64_t{3}}), 3);
        // A Java null comes back as an absent Maybe or as a null object pointer, depending on the
        // result type asked for.
        EXPECT_TRUE(echo.CallStatic<Maybe<std::string>>("nothing").IsAbsent());
        EXPECT_EQ(echo.CallStatic<JavaObjectPtr>("nothing"), nullptr);
    }
    auto calls = JavaVm::Device().Calls();
    // Three static calls and the release of the class at the end of the scope make 4.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(
        calls[0],
        (JavaCall{JavaCall::Kind::Static, "test.Echo", "count", 0, {std::string("a"), javaNull, std::int64_t{3}}}));
    EXPECT_EQ(calls[3], (JavaCall{JavaCall::Kind::ReleaseClass, "test.Echo", "", 0, {}}));
}

TEST_F(AndroidBridgeTest, TheJavaSideAnswersMistakesWithJavaExceptions) {
    JavaVm::Device().Define("test.Echo", std::make_shared<EchoClass>());
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* javaClass;
    };
    const Case cases[] = {
        {"missing class", [] { JavaClass("test.Missing"); }, "java.lang.ClassNotFoundException"},
        {"missing method", [] { JavaClass("test.Echo").CallStatic("other"); }, "java.lang.NoSuchMethodError"},
        {"wrong result type", [] { JavaClass("test.Echo").CallStatic<bool>("count"); }, "java.lang.ClassCastException"},
        {"a constructor with arguments", [] { JavaObject::New("test.Echo", {std::int32_t{1}}); },
         "java.lang.NoSuchMethodError"},
        {"int for long",
         [] {
             // The first argument is a 32-bit 0 where the method takes a 64-bit value. Types are
             // matched without widening, so the call counts as one to a method that does not
             // exist.
             JavaClass(LocalNotificationPlugin::ClassName)
                 .CallStatic<JavaObjectPtr>("getInstance")
                 ->Call("scheduleLocalNotification", {std::int32_t{0}, javaNull, javaNull, javaNull, javaNull, javaNull,
                                                      javaNull, javaNull, std::int32_t{1}});
         },
         "java.lang.NoSuchMethodError"},
        {"a rater without the activity", [] { JavaObject::New(AppRaterPlugin::ClassName, {javaNull}); },
         "java.lang.IllegalArgumentException"},
        {"an ads initialisation short of its arguments",
         [] { JavaClass(AdsAndroidPlugin::AdapterClass).CallStatic("initialize", {javaNull}); },
         "java.lang.NoSuchMethodError"},
        {"a proxy asked for a method its interface lacks", [] { JavaProxy("test.Callback").Invoke("onEvent", {}); },
         "java.lang.NoSuchMethodError"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JavaClassOf(c.call), c.javaClass);
    }
}

TEST_F(AndroidBridgeTest, ReferenceParametersTakeNullAndAnObjectParameterAlsoTakesAProxy) {
    using T = JavaType;
    auto proxy = std::make_shared<JavaProxy>("test.Callback");
    // Each value is paired by position with a type in the next statement. The proxy and the
    // activity are both checked against Object.
    const std::vector<JavaValue> fitting{JavaBoolean{true}, std::vector<std::string>{"a", "b"}, proxy,
                                         JavaVm::Device().CurrentActivity()};
    EXPECT_NO_THROW(ExpectArguments("c", "m", fitting, {T::BoxedBoolean, T::StringArray, T::Object, T::Object}));
    // Null fits every reference type tried here, the boxed boolean included.
    EXPECT_NO_THROW(
        ExpectArguments("c", "m", {javaNull, javaNull, javaNull}, {T::BoxedBoolean, T::StringArray, T::Object}));
    struct Case {
        const char* name;
        JavaValue value;
        JavaType type;
    };
    // JavaBoolean is the boxed form and a plain bool the primitive one, and neither is converted
    // to the other. A proxy passes as an Object but not as a String.
    const Case misfits[] = {
        {"a primitive for a boxed boolean", true, T::BoxedBoolean},
        {"a boxed boolean for a primitive", JavaBoolean{true}, T::Boolean},
        {"a proxy for a text", proxy, T::String},
        {"a text for an array", std::string("a"), T::StringArray},
    };
    for (const auto& c : misfits) {
        SCOPED_TRACE(c.name);
        // Each misfit is passed alone, so the number of arguments is right and only the type can
        // cause the exception.
        EXPECT_THROW(ExpectArguments("c", "m", {c.value}, {c.type}), JavaException);
    }
}

TEST_F(AndroidBridgeTest, CallsOfOneMethodAreFoundInOrder) {
    JavaVm::Device().Define("test.Echo", std::make_shared<EchoClass>());
    JavaClass echo("test.Echo");
    echo.CallStatic("count", {std::int32_t{1}});
    echo.CallStatic("nothing");
    echo.CallStatic("count", {});
    // The search skips the "nothing" call in between and keeps the order of the rest: first the
    // call with one argument, then the one with none.
    auto counts = JavaVm::Device().CallsOf("count");
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts[0].Arguments, std::vector<JavaValue>{std::int32_t{1}});
    EXPECT_TRUE(counts[1].Arguments.empty());
}

TEST_F(AndroidBridgeTest, TheActivityAndTheNotificationManagerAreOneObjectEach) {
    EXPECT_EQ(JavaVm::Device().CurrentActivity(), JavaVm::Device().CurrentActivity());
    EXPECT_EQ(JavaVm::Device().CurrentActivity()->ClassName(), JavaVm::ActivityClass);
    // The manager is created on request and then kept, so asking again must give the same object
    // and not an equal copy.
    auto manager = JavaClass(LocalNotificationPlugin::ClassName).CallStatic<JavaObjectPtr>("getInstance");
    EXPECT_EQ(JavaClass(LocalNotificationPlugin::ClassName).CallStatic<JavaObjectPtr>("getInstance"), manager);
}

TEST_F(AndroidBridgeTest, TheNotificationManagerKeepsWhatIsPendingUntilItIsCancelled) {
    auto manager = JavaClass(LocalNotificationPlugin::ClassName).CallStatic<JavaObjectPtr>("getInstance");
    // The title is set before scheduling because a notification takes the channel title along, as
    // the last field of the expected entry shows.
    manager->Call("setChannelTitle", {std::string("KV3 Local Notification Channel")});
    // The time must be a 64-bit value and the final number a 32-bit one, or the call is refused as
    // an unknown method.
    manager->Call("scheduleLocalNotification", {std::int64_t{1000}, std::string("t"), std::string("m"), javaNull,
                                                std::string("ic_stat"), javaNull, javaNull, javaNull, std::int32_t{1}});
    auto pending = LocalNotificationPlugin::Device()->Pending();
    ASSERT_EQ(pending.size(), 1u);
    // Arguments passed as javaNull appear as absent fields. The absent field after the 1 has no
    // argument in this call.
    EXPECT_EQ(pending[0], (LocalNotificationPlugin::Scheduled{1000,
                                                              std::string("t"),
                                                              std::string("m"),
                                                              {},
                                                              std::string("ic_stat"),
                                                              {},
                                                              {},
                                                              {},
                                                              1,
                                                              {},
                                                              std::string("KV3 Local Notification Channel")}));
    manager->Call("cancelAllLocalNotifications");
    EXPECT_TRUE(LocalNotificationPlugin::Device()->Pending().empty());
}

TEST_F(AndroidBridgeTest, ResetBringsBackTheShippedPluginsWithoutObjectsOrCalls) {
    // Kept from before the reset, to show at the end that a different activity object has taken
    // its place.
    auto before = JavaVm::Device().CurrentActivity();
    // Removing a shipped class and creating the manager give Reset something to undo: a definition
    // to restore and calls to forget.
    JavaVm::Device().Undefine(AppRaterPlugin::ClassName);
    JavaClass(LocalNotificationPlugin::ClassName).CallStatic("getInstance");
    JavaVm::Device().Reset();
    EXPECT_TRUE(JavaVm::Device().IsDefined(AppRaterPlugin::ClassName));
    // The advertising plug-in answers for its adapter and for the objects it hands out.
    ASSERT_NE(AdsAndroidPlugin::Device(), nullptr);
    // The space and event classes must lead to the very script object of the adapter, so that all
    // three share one state.
    for (const char* className : {AdsAndroidPlugin::SpaceClass, AdsAndroidPlugin::EventClass}) {
        EXPECT_EQ(JavaVm::Device().Script(className), JavaVm::Device().Script(AdsAndroidPlugin::AdapterClass));
    }
    EXPECT_TRUE(JavaVm::Device().Calls().empty());
    EXPECT_NE(JavaVm::Device().CurrentActivity(), before);
}

}  // namespace
}  // namespace Korvane::Native::Android
