/*
 * Routes calls on Java classes and objects to the C++ script registered under the class name.
 * JavaObject and JavaClass forward to the one JavaVm, which finds the script, records the crossing
 * and then runs the script. A class without a script raises ClassNotFoundException, and a method
 * or argument list that a script does not take raises NoSuchMethodError. One mutex guards the
 * class table, the records, the activity and the id counter; it is not recursive, so methods
 * holding it must not call others that lock it.
 */
#include "Platform/Native/AndroidBridge.h"

#include "Platform/Native/AdsAndroidPlugin.h"
#include "Platform/Native/AppRaterPlugin.h"
#include "Platform/Native/LocalNotificationPlugin.h"
#include "Platform/Native/Recording.h"
#include "Platform/Native/SecureStoragePlugin.h"
#include "Platform/Native/SharedAccountPlugin.h"
#include "Platform/Native/UniqueIdPlugin.h"

namespace Korvane::Native::Android {

namespace {

// Being noreturn, it lets the default answers below end without returning a JavaValue.
[[noreturn]] void NoSuchMethod(const std::string& className, const std::string& method) {
    throw JavaException("java.lang.NoSuchMethodError", className + "." + method);
}

// Compares the alternative the variant holds, with no widening or boxing: an int32 5 does not fit
// Long, and a plain bool does not fit BoxedBoolean. The content is not looked at, so an empty
// JavaObjectPtr still fits Object.
bool Fits(const JavaValue& value, JavaType type) {
    switch (type) {
        case JavaType::Boolean:
            return std::holds_alternative<bool>(value);
        case JavaType::Int:
            return std::holds_alternative<std::int32_t>(value);
        case JavaType::Long:
            return std::holds_alternative<std::int64_t>(value);
        case JavaType::Double:
            return std::holds_alternative<double>(value);
        case JavaType::String:
            return std::holds_alternative<std::string>(value) || std::holds_alternative<JavaNull>(value);
        case JavaType::Object:
            return std::holds_alternative<JavaObjectPtr>(value) || std::holds_alternative<JavaProxyPtr>(value) ||
                   std::holds_alternative<JavaNull>(value);
        case JavaType::BoxedBoolean:
            return std::holds_alternative<JavaBoolean>(value) || std::holds_alternative<JavaNull>(value);
        case JavaType::StringArray:
            return std::holds_alternative<std::vector<std::string>>(value) || std::holds_alternative<JavaNull>(value);
    }
    return false;
}

// The plug-ins the application ships.
void DefineShippedPlugins(JavaVm& vm) {
    vm.Define(LocalNotificationPlugin::ClassName, std::make_shared<LocalNotificationPlugin>());
    vm.Define(AppRaterPlugin::ClassName, std::make_shared<AppRaterPlugin>());
    // One plug-in answers for its adapter class and for the space and event objects it hands out.
    auto ads = std::make_shared<AdsAndroidPlugin>();
    // Calls are routed by the object's class name, so each name needs an entry of its own. All
    // three share one instance, and with it the state that links spaces to their events; Undefine
    // on one name leaves the other two.
    for (const char* className :
         {AdsAndroidPlugin::AdapterClass, AdsAndroidPlugin::SpaceClass, AdsAndroidPlugin::EventClass}) {
        vm.Define(className, ads);
    }
    vm.Define(UniqueIdPlugin::ClassName, std::make_shared<UniqueIdPlugin>());
    vm.Define(SharedAccountPlugin::ClassName, std::make_shared<SharedAccountPlugin>());
    vm.Define(SecureStoragePlugin::ClassName, std::make_shared<SecureStoragePlugin>());
}

}  // namespace

JavaValue JavaText(const Maybe<std::string>& text) {
    if (text.IsAbsent()) return javaNull;
    return text.Value();
}

void ExpectArguments(const std::string& className, const std::string& method, const std::vector<JavaValue>& arguments,
                     std::initializer_list<JavaType> types) {
    bool fits = arguments.size() == types.size();
    auto type = types.begin();
    // The count is compared first, so the type iterator can't run past its end. An int32 and a
    // text against {Long, String} stop at i = 0; against three types the loop is not entered. Both
    // end in the same error.
    for (std::size_t i = 0; fits && i < arguments.size(); ++i, ++type) fits = Fits(arguments[i], *type);
    if (!fits) NoSuchMethod(className, method);
}

// ---- scripts ----------------------------------------------------------------------------------------------

void JavaClassScript::Construct(JavaObject& object, const std::vector<JavaValue>& arguments) {
    // Accepts the constructor without arguments; "<init>" is the JVM's own name for constructors.
    if (!arguments.empty()) NoSuchMethod(object.ClassName(), "<init>");
}

JavaValue JavaClassScript::CallStatic(const std::string& className, const std::string& method,
                                      const std::vector<JavaValue>&) {
    NoSuchMethod(className, method);
}

JavaValue JavaClassScript::Call(JavaObject& object, const std::string& method, const std::vector<JavaValue>&) {
    NoSuchMethod(object.ClassName(), method);
}

JavaValue JavaProxy::Invoke(const std::string& method, const std::vector<JavaValue>&) {
    NoSuchMethod(javaInterface_, method);
}

// ---- objects and classes ----------------------------------------------------------------------------------

JavaObjectPtr JavaObject::New(const std::string& className, std::vector<JavaValue> arguments) {
    return JavaVm::Device().New(className, std::move(arguments));
}

JavaValue JavaObject::Call(const std::string& method, std::vector<JavaValue> arguments) {
    // The object holds no script: it is looked up again on each call, so an object outlives
    // Undefine but calls on it then throw.
    return JavaVm::Device().Call(*this, method, std::move(arguments));
}

JavaClass::JavaClass(std::string className) : className_(std::move(className)) {
    // Uses the member because the parameter has been moved from. If the class is missing this
    // throws, the destructor does not run, and no release is recorded.
    JavaVm::Device().OpenClass(className_);
}

JavaClass::~JavaClass() {
    // Works without looking the class up, so it also holds after Undefine; an exception leaving a
    // destructor would end the program.
    JavaVm::Device().ReleaseClass(className_);
}

JavaValue JavaClass::CallStatic(const std::string& method, std::vector<JavaValue> arguments) {
    return JavaVm::Device().CallStatic(className_, method, std::move(arguments));
}

// ---- the device's Java side -------------------------------------------------------------------------------

JavaVm& JavaVm::Device() {
    static JavaVm device;
    return device;
}

JavaVm::JavaVm() {
    // Passes *this because Device() is still constructing its static object here; calling Device()
    // again from this point would re-enter that initialisation.
    DefineShippedPlugins(*this);
}

void JavaVm::Define(const std::string& className, std::shared_ptr<JavaClassScript> script) {
    std::lock_guard lock(mutex_);
    classes_[className] = std::move(script);
}

void JavaVm::Undefine(const std::string& className) {
    std::lock_guard lock(mutex_);
    classes_.erase(className);
}

bool JavaVm::IsDefined(const std::string& className) const {
    std::lock_guard lock(mutex_);
    return classes_.count(className) != 0;
}

std::shared_ptr<JavaClassScript> JavaVm::Script(const std::string& className) const {
    std::lock_guard lock(mutex_);
    auto found = classes_.find(className);
    // The returned shared pointer keeps the script alive through a call even if another thread
    // undefines the class meanwhile.
    return found == classes_.end() ? nullptr : found->second;
}

void JavaVm::Reset() {
    std::map<std::string, std::shared_ptr<JavaClassScript>, std::less<>> shipped;
    {
        std::lock_guard lock(mutex_);
        shipped.swap(classes_);
        calls_.clear();
        activity_.reset();
        // Ids start over, so an object kept from before a Reset can carry the same id as a new
        // one.
        nextId_ = 1;
    }
    // Released outside the lock: a plug-in's own thread may still be calling into the bridge while it stops.
    shipped.clear();
    // Runs without the lock because Define takes it for each class. Until it is done, calls can
    // fail with ClassNotFoundException.
    DefineShippedPlugins(*this);
}

JavaObjectPtr JavaVm::CurrentActivity() {
    std::lock_guard lock(mutex_);
    // Made on first request, with an id from the counter objects share. MakeObject can't be used
    // here, as it would lock mutex_ a second time.
    if (!activity_) activity_ = std::make_shared<JavaObject>(ActivityClass, nextId_++);
    return activity_;
}

JavaObjectPtr JavaVm::MakeObject(const std::string& className) {
    std::lock_guard lock(mutex_);
    return std::make_shared<JavaObject>(className, nextId_++);
}

std::vector<JavaCall> JavaVm::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<JavaCall> JavaVm::CallsOf(std::string_view method) const {
    std::lock_guard lock(mutex_);
    std::vector<JavaCall> found;
    for (const auto& call : calls_) {
        if (call.Method == method) found.push_back(call);
    }
    return found;
}

void JavaVm::ClearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

std::shared_ptr<JavaClassScript> JavaVm::ScriptOf(const std::string& className) const {
    auto script = Script(className);
    if (!script) throw JavaException("java.lang.ClassNotFoundException", className);
    return script;
}

void JavaVm::Record(JavaCall call) {
    if (!Recording::IsOn()) return;
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

// Each step records the crossing before the script runs, so a failing call is on the record too. Scripts run
// outside the lock: they may call back into the bridge.
JavaObjectPtr JavaVm::New(const std::string& className, std::vector<JavaValue> arguments) {
    auto script = ScriptOf(className);
    auto object = MakeObject(className);
    // The script lookup came first, so a missing class leaves no record and uses no id. The record
    // holds a copy of the arguments, which keeps objects and proxies among them alive until the
    // calls are cleared.
    Record({JavaCall::Kind::New, className, {}, object->Id(), arguments});
    script->Construct(*object, arguments);
    return object;
}

JavaValue JavaVm::CallStatic(const std::string& className, const std::string& method,
                             std::vector<JavaValue> arguments) {
    auto script = ScriptOf(className);
    Record({JavaCall::Kind::Static, className, method, 0, arguments});
    return script->CallStatic(className, method, arguments);
}

JavaValue JavaVm::Call(JavaObject& object, const std::string& method, std::vector<JavaValue> arguments) {
    auto script = ScriptOf(object.ClassName());
    Record({JavaCall::Kind::Instance, object.ClassName(), method, object.Id(), arguments});
    return script->Call(object, method, arguments);
}

void JavaVm::OpenClass(const std::string& className) {
    // The script itself is not needed: the lookup is made for its exception, and opening is not
    // recorded.
    ScriptOf(className);
}

void JavaVm::ReleaseClass(const std::string& className) {
    Record({JavaCall::Kind::ReleaseClass, className, {}, 0, {}});
}

}  // namespace Korvane::Native::Android
