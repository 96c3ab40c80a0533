#pragma once
// The bridge to the host activity: static methods looked up by class, name
// and signature. Look-ups fail unless a host (the desktop program, a test)
// registered the method.
#include <functional>
#include <string>
#include <vector>

namespace fennel2d {

struct StaticMethodInfo {
    std::string className;
    std::string methodName;
    std::string signature;
    int methodId = -1;
};

class HostBridge {
public:
    using Method = std::function<int(const std::vector<int>& args)>;

    static void registerStaticMethod(const std::string& className, const std::string& methodName,
                                     const std::string& signature, Method method);
    static void clearRegistry();

    // False (logged) when the class or method is not registered.
    static bool getStaticMethodInfo(StaticMethodInfo& info, const char* className,
                                    const char* methodName, const char* signature);
    static void callStaticVoidMethod(const StaticMethodInfo& info, const std::vector<int>& args = {});
    static int callStaticIntMethod(const StaticMethodInfo& info, const std::vector<int>& args = {});
};

} // namespace fennel2d
