/*
 * Exercises a registry that maps class, method and signature to a callable: registering fills it,
 * a look-up turns the three strings into a StaticMethodInfo, and calls go through that info. The
 * registry is static state shared between tests, so the fixture empties it around each one. Misuse
 * is expected to show as a log line and a neutral result, 0 for an int call, while the registered
 * callable stays untouched.
 */
#include <gtest/gtest.h>

#include "base/Log.h"
#include "platform/HostBridge.h"

using fennel2d::HostBridge;
using fennel2d::LogCapture;
using fennel2d::StaticMethodInfo;

namespace {

const char* kHost = "com/quinor/brundo/TarvolinMainActivity";

class HostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override { HostBridge::clearRegistry(); }
    // The handlers capture locals of the test body by reference. Those locals are gone once the
    // body returns, so the registry has to drop the handlers here.
    void TearDown() override { HostBridge::clearRegistry(); }
};

TEST_F(HostBridgeTest, RegisteredMethodsAreFoundAndCalledWithTheirArguments) {
    std::vector<std::vector<int>> calls;
    HostBridge::registerStaticMethod(kHost, "getPlatformVersion", "(I)I", [&](const std::vector<int>& a) {
        calls.push_back(a);
        return 23;
    });
    HostBridge::registerStaticMethod(kHost, "submitScore", "(II)V", [&](const std::vector<int>& a) {
        calls.push_back(a);
        return 0;
    });

    StaticMethodInfo version, score;
    LogCapture logs;
    ASSERT_TRUE(HostBridge::getStaticMethodInfo(version, kHost, "getPlatformVersion", "(I)I"));
    ASSERT_TRUE(HostBridge::getStaticMethodInfo(score, kHost, "submitScore", "(II)V"));
    EXPECT_EQ(version.methodName, "getPlatformVersion");
    EXPECT_NE(version.methodId, score.methodId);
    EXPECT_EQ(HostBridge::callStaticIntMethod(version, {0}), 23);
    HostBridge::callStaticVoidMethod(score, {3, -5});
    // Both handlers append to the same list, so this checks the arguments, their order and that
    // each handler ran exactly once.
    EXPECT_EQ(calls, (std::vector<std::vector<int>>{{0}, {3, -5}}));
    EXPECT_TRUE(logs.lines().empty());

    // Registering again replaces the method behind the same look-up.
    HostBridge::registerStaticMethod(kHost, "getPlatformVersion", "(I)I", [](const std::vector<int>&) { return 7; });
    // The info was looked up before the second registration, yet it reaches the new callable: 7
    // now, 23 before.
    EXPECT_EQ(HostBridge::callStaticIntMethod(version, {0}), 7);
}

TEST_F(HostBridgeTest, LookupFailsOnAnyMismatchWithOneLogLine) {
    HostBridge::registerStaticMethod(kHost, "rateMe", "()V", [](const std::vector<int>&) { return 0; });
    struct Case {
        const char *cls, *method, *sig;
    } cases[] = {
        {"com/other/Activity", "rateMe", "()V"},
        {kHost, "rateme", "()V"},
        {kHost, "rateMe", "(I)V"},
        {kHost, "showSpotAd", "()V"},
        {nullptr, "rateMe", "()V"},
        {kHost, nullptr, "()V"},
        {kHost, "rateMe", nullptr},
    };
    for (const auto& c : cases) {
        StaticMethodInfo info;
        // Preset to a value that is neither valid here nor the failure mark, so the -1 below must
        // have been written by the failed look-up.
        info.methodId = 99;
        LogCapture logs;
        EXPECT_FALSE(HostBridge::getStaticMethodInfo(info, c.cls, c.method, c.sig));
        EXPECT_EQ(info.methodId, -1);
        EXPECT_EQ(logs.lines().size(), 1u);
    }
    HostBridge::clearRegistry();
    StaticMethodInfo info;
    EXPECT_FALSE(HostBridge::getStaticMethodInfo(info, kHost, "rateMe", "()V"));
}

TEST_F(HostBridgeTest, CallsThroughAnInvalidOrStaleInfoAreIgnored) {
    int rateCalls = 0, adCalls = 0;
    HostBridge::registerStaticMethod(kHost, "rateMe", "()V", [&](const std::vector<int>&) { return ++rateCalls; });
    StaticMethodInfo rate;
    ASSERT_TRUE(HostBridge::getStaticMethodInfo(rate, kHost, "rateMe", "()V"));

    StaticMethodInfo failed;
    // The result is ignored on purpose: the failed look-up leaves methodId at -1. Its own log line
    // falls before the captures below and is not counted there.
    HostBridge::getStaticMethodInfo(failed, kHost, "missing", "()V");
    StaticMethodInfo forged = rate;
    // Names and signature still match a registered method. Only the id is out of range, so the
    // call has to check the id as well.
    forged.methodId = 1000;
    StaticMethodInfo wrongArgs;
    // Shares rateCalls with rateMe, so the single check for 0 further down covers both methods.
    HostBridge::registerStaticMethod(kHost, "unlockAchievement", "(I)V", [&](const std::vector<int>&) { return ++rateCalls; });
    ASSERT_TRUE(HostBridge::getStaticMethodInfo(wrongArgs, kHost, "unlockAchievement", "(I)V"));

    for (const StaticMethodInfo* info : {&failed, &forged}) {
        LogCapture logs;
        HostBridge::callStaticVoidMethod(*info);
        EXPECT_EQ(HostBridge::callStaticIntMethod(*info), 0);
        EXPECT_EQ(logs.lines().size(), 2u);
    }
    {
        LogCapture logs;
        // The signature (I)V takes one int, so two arguments and none are both refused, with one
        // log line for each call.
        HostBridge::callStaticVoidMethod(wrongArgs, {1, 2});
        HostBridge::callStaticVoidMethod(wrongArgs);
        EXPECT_EQ(logs.lines().size(), 2u);
    }
    EXPECT_EQ(rateCalls, 0);

    // After the registry is refilled, an old id may point at another method.
    HostBridge::clearRegistry();
    HostBridge::registerStaticMethod(kHost, "showSpotAd", "()V", [&](const std::vector<int>&) { return ++adCalls; });
    LogCapture logs;
    // The registry again holds a single entry, but it is showSpotAd, while the info still names
    // rateMe. Matching on the id alone could run the wrong method.
    HostBridge::callStaticVoidMethod(rate);
    EXPECT_EQ(adCalls, 0);
    EXPECT_EQ(logs.lines().size(), 1u);
}

TEST_F(HostBridgeTest, MethodMayClearTheRegistryWhileItRuns) {
    HostBridge::registerStaticMethod(kHost, "openLeaderboard", "()V", [](const std::vector<int>& args) {
        // This removes the entry whose callable is running, so the bridge must keep the callable
        // and its arguments alive until the call returns. The size is read after the clearing: 0
        // arguments + 41 gives 41.
        HostBridge::clearRegistry();
        return static_cast<int>(args.size()) + 41;
    });
    StaticMethodInfo info;
    ASSERT_TRUE(HostBridge::getStaticMethodInfo(info, kHost, "openLeaderboard", "()V"));
    EXPECT_EQ(HostBridge::callStaticIntMethod(info), 41);
    EXPECT_FALSE(HostBridge::getStaticMethodInfo(info, kHost, "openLeaderboard", "()V"));
}

} // namespace
