/*
 * Keeps one process-wide table of callables for the host's static methods and runs them by name. A
 * look-up stores the entry's position in the caller's StaticMethodInfo, and a later call goes
 * through resolve, which checks that position, the three names and the argument count before
 * handing out the entry. Registration has to come before the look-up, and the look-up before the
 * call. A refused call logs a warning and runs nothing.
 */
#include "platform/HostBridge.h"

#include "base/Log.h"

namespace fennel2d {

namespace {
struct Entry {
    std::string className, methodName, signature;
    HostBridge::Method method;
};

// Built on first use, so registering during static initialisation finds a constructed list.
// Positions serve as method ids, so entries are appended or cleared together, never removed one by
// one.
std::vector<Entry>& registry() {
    static std::vector<Entry> entries;
    return entries;
}

// Number of arguments a method signature such as "(II)V" declares; -1 when
// it is not a well-formed signature.
int argumentCount(const std::string& signature) {
    // Checks only the part in brackets, not the return type. For "(I[Ljava/lang/String;[[F)V" the
    // loop counts I, skips [ and jumps past the semicolon, then skips [[ and takes F, giving 3.
    if (signature.empty() || signature[0] != '(') return -1;
    int count = 0;
    size_t i = 1;
    while (i < signature.size() && signature[i] != ')') {
        while (i < signature.size() && signature[i] == '[') ++i;
        if (i >= signature.size()) return -1;
        if (signature[i] == 'L') {
            size_t semi = signature.find(';', i);
            if (semi == std::string::npos) return -1;
            i = semi + 1;
        } else if (std::string("ZBCSIJFD").find(signature[i]) != std::string::npos) {
            ++i;
        } else {
            return -1;
        }
        ++count;
    }
    if (i >= signature.size()) return -1;
    return count;
}

// The entry an info names, or nullptr (logged) when it is not a live look-up
// or the arguments do not fit the signature.
const Entry* resolve(const StaticMethodInfo& info, const std::vector<int>& args, const char* what) {
    auto& entries = registry();
    if (info.methodId < 0 || static_cast<size_t>(info.methodId) >= entries.size()) {
        logWarning("[HostBridge] %s ignored: no method looked up for %s.%s%s", what, info.className.c_str(),
            info.methodName.c_str(), info.signature.c_str());
        return nullptr;
    }
    const Entry& e = entries[static_cast<size_t>(info.methodId)];
    // The registry may have been cleared and refilled since the look-up.
    if (e.className != info.className || e.methodName != info.methodName || e.signature != info.signature ||
        !e.method) {
        logWarning("[HostBridge] %s ignored: stale method info for %s.%s%s", what, info.className.c_str(),
            info.methodName.c_str(), info.signature.c_str());
        return nullptr;
    }
    int expected = argumentCount(e.signature);
    // A signature that does not parse gives -1 and skips this check, so its method takes any
    // number of arguments.
    if (expected >= 0 && static_cast<size_t>(expected) != args.size()) {
        logWarning("[HostBridge] %s ignored: %s.%s%s takes %d arguments, got %zu", what, e.className.c_str(),
            e.methodName.c_str(), e.signature.c_str(), expected, args.size());
        return nullptr;
    }
    return &e;
}
} // namespace

void HostBridge::registerStaticMethod(const std::string& className, const std::string& methodName,
                                      const std::string& signature, Method method) {
    for (auto& e : registry()) {
        if (e.className == className && e.methodName == methodName && e.signature == signature) {
            // Replacing in place keeps the position, so infos looked up earlier stay valid and
            // reach the new method.
            e.method = std::move(method);
            return;
        }
    }
    registry().push_back(Entry{className, methodName, signature, std::move(method)});
}

void HostBridge::clearRegistry() { registry().clear(); }

bool HostBridge::getStaticMethodInfo(StaticMethodInfo& info, const char* className, const char* methodName,
                                     const char* signature) {
    // Resetting first leaves methodId at -1 on each failing path, and resolve refuses such an
    // info.
    info = StaticMethodInfo();
    if (!className || !methodName || !signature) {
        logWarning("[HostBridge] look-up without a class, method or signature");
        return false;
    }
    info.className = className;
    info.methodName = methodName;
    info.signature = signature;
    auto& entries = registry();
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        if (e.className == className && e.methodName == methodName && e.signature == signature && e.method) {
            info.methodId = static_cast<int>(i);
            return true;
        }
    }
    logWarning("[HostBridge] static method not found: %s.%s%s", className, methodName, signature);
    return false;
}

void HostBridge::callStaticVoidMethod(const StaticMethodInfo& info, const std::vector<int>& args) {
    if (const Entry* e = resolve(info, args, "call")) {
        // Copy: the method may change the registry while it runs.
        Method m = e->method;
        m(args);
    }
}

int HostBridge::callStaticIntMethod(const StaticMethodInfo& info, const std::vector<int>& args) {
    if (const Entry* e = resolve(info, args, "call")) {
        // A method that registers another can make the vector reallocate, which would destroy the
        // function object while it runs.
        Method m = e->method;
        return m(args);
    }
    // A refused call gives 0, the same as a method that returns 0.
    return 0;
}

} // namespace fennel2d
