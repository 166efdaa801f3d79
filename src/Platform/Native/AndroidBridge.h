#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Platform/Error.h"
#include "Platform/Maybe.h"

// The plug-in bridge to the Java side of an Android device: Java classes by name, objects made from them,
// static and instance calls with their arguments, and the application's current activity. The device's Java
// side is a scriptable stand-in that records every call; the plug-ins an application ships are defined on it.
namespace Korvane::Native::Android {

class JavaObject;
using JavaObjectPtr = std::shared_ptr<JavaObject>;
class JavaProxy;
using JavaProxyPtr = std::shared_ptr<JavaProxy>;

// Java's null, for a text or an object argument.
struct JavaNull {
    friend bool operator==(JavaNull, JavaNull) = default;
};
inline constexpr JavaNull javaNull{};

// A java.lang.Boolean, as a boxed argument.
struct JavaBoolean {
    bool Value = false;
    friend bool operator==(const JavaBoolean&, const JavaBoolean&) = default;
};

// A value crossing the bridge: null, the primitives the plug-ins take, a boxed boolean, a text, an array of
// texts, an object, or one of the application's proxies.
using JavaValue = std::variant<JavaNull, bool, std::int32_t, std::int64_t, double, std::string, JavaObjectPtr,
                               JavaBoolean, std::vector<std::string>, JavaProxyPtr>;

// A text that may be absent travels as null.
JavaValue JavaText(const Maybe<std::string>& text);

// A Java exception thrown across the bridge (a missing class, a method that does not exist with those argument
// types, a value of another type than the caller asked for, or a failure inside the plug-in).
class JavaException final : public Korvane::Error {
public:
    JavaException(std::string javaClass, const std::string& message)
        : Korvane::Error(javaClass + ": " + message), javaClass_(std::move(javaClass)) {}
    std::string_view TypeName() const override { return "JavaException"; }
    // The Java exception's class, as in "java.lang.NoSuchMethodError".
    const std::string& JavaClass() const { return javaClass_; }

private:
    std::string javaClass_;
};

// How one Java class of the device answers. The default answers are those of a class without such a member.
class JavaClassScript {
public:
    virtual ~JavaClassScript() = default;
    virtual void Construct(JavaObject& object, const std::vector<JavaValue>& arguments);
    virtual JavaValue CallStatic(const std::string& className, const std::string& method,
                                 const std::vector<JavaValue>& arguments);
    virtual JavaValue Call(JavaObject& object, const std::string& method, const std::vector<JavaValue>& arguments);
};

// The application's object behind a Java interface: the Java side calls its methods by name, on threads of its
// own. Not recorded: the plug-in that calls it keeps what it called.
class JavaProxy {
public:
    explicit JavaProxy(std::string javaInterface) : javaInterface_(std::move(javaInterface)) {}
    virtual ~JavaProxy() = default;
    JavaProxy(const JavaProxy&) = delete;
    JavaProxy& operator=(const JavaProxy&) = delete;

    // The interface's class name, as in "com.korvane.ads.engine.EngineHostSupplier".
    const std::string& JavaInterface() const { return javaInterface_; }
    // One call from Java; NoSuchMethodError for a method the interface lacks or arguments it does not take.
    virtual JavaValue Invoke(const std::string& method, const std::vector<JavaValue>& arguments);

private:
    std::string javaInterface_;
};

// One recorded crossing of the bridge.
struct JavaCall {
    enum class Kind { New, Static, Instance, ReleaseClass };
    Kind CallKind = Kind::Static;
    std::string ClassName;
    std::string Method;          // empty for New and ReleaseClass
    std::uint64_t ObjectId = 0;  // the object called or made; 0 for class calls
    std::vector<JavaValue> Arguments;
    friend bool operator==(const JavaCall&, const JavaCall&) = default;
};

// An object on the Java side.
class JavaObject : public std::enable_shared_from_this<JavaObject> {
public:
    JavaObject(std::string className, std::uint64_t id) : className_(std::move(className)), id_(id) {}
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;

    // `new className(arguments...)` on the device.
    static JavaObjectPtr New(const std::string& className, std::vector<JavaValue> arguments = {});

    const std::string& ClassName() const { return className_; }
    std::uint64_t Id() const { return id_; }

    JavaValue Call(const std::string& method, std::vector<JavaValue> arguments = {});
    // The result as R: void, bool, std::int32_t, std::int64_t, double, std::string, Maybe<std::string> (null is
    // absent) or JavaObjectPtr; another type of result throws JavaException.
    template <class R>
    R Call(const std::string& method, std::vector<JavaValue> arguments = {});

private:
    std::string className_;
    std::uint64_t id_;
};

// A handle on a Java class; the class must exist on the device. Destroying the handle releases it.
class JavaClass {
public:
    explicit JavaClass(std::string className);
    ~JavaClass();
    JavaClass(const JavaClass&) = delete;
    JavaClass& operator=(const JavaClass&) = delete;

    const std::string& ClassName() const { return className_; }
    JavaValue CallStatic(const std::string& method, std::vector<JavaValue> arguments = {});
    template <class R>
    R CallStatic(const std::string& method, std::vector<JavaValue> arguments = {});

private:
    std::string className_;
};

// The Java side of the device. Calls may come from any thread.
class JavaVm {
public:
    // The class of the application's activity.
    static constexpr const char* ActivityClass = "android.app.Activity";

    // The one Java side of the process, with the plug-ins the application ships defined on it.
    static JavaVm& Device();

    JavaVm(const JavaVm&) = delete;
    JavaVm& operator=(const JavaVm&) = delete;

    void Define(const std::string& className, std::shared_ptr<JavaClassScript> script);
    // Takes a class away, as on a device whose application lacks that plug-in.
    void Undefine(const std::string& className);
    bool IsDefined(const std::string& className) const;
    // The script of a defined class, or null.
    std::shared_ptr<JavaClassScript> Script(const std::string& className) const;
    // Back to the device as shipped: the shipped plug-ins defined afresh, no objects made, no calls recorded.
    void Reset();

    // The application's current activity: one object for the life of the process (until Reset).
    JavaObjectPtr CurrentActivity();
    // An object of the class without running a constructor, for scripts that hand out their own instances.
    JavaObjectPtr MakeObject(const std::string& className);

    std::vector<JavaCall> Calls() const;
    // The recorded calls of one method, in order.
    std::vector<JavaCall> CallsOf(std::string_view method) const;
    void ClearCalls();

    // The bridge's steps; JavaObject and JavaClass go through them.
    JavaObjectPtr New(const std::string& className, std::vector<JavaValue> arguments);
    JavaValue CallStatic(const std::string& className, const std::string& method, std::vector<JavaValue> arguments);
    JavaValue Call(JavaObject& object, const std::string& method, std::vector<JavaValue> arguments);
    void OpenClass(const std::string& className);
    void ReleaseClass(const std::string& className);

private:
    JavaVm();
    std::shared_ptr<JavaClassScript> ScriptOf(const std::string& className) const;
    void Record(JavaCall call);

    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<JavaClassScript>, std::less<>> classes_;
    std::vector<JavaCall> calls_;
    JavaObjectPtr activity_;
    std::uint64_t nextId_ = 1;
};

// The arguments a script or a proxy expects, checked as the Java side looks up a method by its parameter types.
enum class JavaType { Boolean, Int, Long, Double, String, Object, BoxedBoolean, StringArray };
// NoSuchMethodError unless the arguments fit the types. Every reference type also takes null; an Object parameter
// takes an object or a proxy.
void ExpectArguments(const std::string& className, const std::string& method, const std::vector<JavaValue>& arguments,
                     std::initializer_list<JavaType> types);

namespace detail {
template <class R>
R As(const JavaValue& value, const std::string& method) {
    if constexpr (std::is_void_v<R>) {
        (void)value;
        (void)method;
    } else if constexpr (std::is_same_v<R, Maybe<std::string>>) {
        if (std::holds_alternative<JavaNull>(value)) return Maybe<std::string>();
        if (const auto* text = std::get_if<std::string>(&value)) return Maybe<std::string>(*text);
        throw JavaException("java.lang.ClassCastException", method + " did not return a String");
    } else if constexpr (std::is_same_v<R, JavaObjectPtr>) {
        if (std::holds_alternative<JavaNull>(value)) return nullptr;
        if (const auto* object = std::get_if<JavaObjectPtr>(&value)) return *object;
        throw JavaException("java.lang.ClassCastException", method + " did not return an object");
    } else {
        if (const auto* result = std::get_if<R>(&value)) return *result;
        throw JavaException("java.lang.ClassCastException", method + " returned another type");
    }
}
}  // namespace detail

template <class R>
R JavaObject::Call(const std::string& method, std::vector<JavaValue> arguments) {
    return detail::As<R>(Call(method, std::move(arguments)), method);
}

template <class R>
R JavaClass::CallStatic(const std::string& method, std::vector<JavaValue> arguments) {
    return detail::As<R>(CallStatic(method, std::move(arguments)), method);
}

}  // namespace Korvane::Native::Android
