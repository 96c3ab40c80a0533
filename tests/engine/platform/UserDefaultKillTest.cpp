// The settings store killed at random moments while it flushes, as a phone
// kills an app: after every kill the file loads whole and holds the last
// flush that finished or the one that was under way.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "TempFolder.h"
#include "base/Log.h"
#include "platform/UserDefault.h"

using fennel2d::LogCapture;
using fennel2d::UserDefault;
using fennel2d_test::WritableFolder;

namespace {

// Large enough that a flush takes a while to write, and tied to its number.
std::string payloadFor(long n) { return std::string(48 * 1024, char('a' + n % 26)) + std::to_string(n); }

// In the child: flush numbers from the stored one on, telling the parent each
// one that finished; never returns.
[[noreturn]] void flushForEver(int out) {
    UserDefault* store = UserDefault::getInstance();
    long n = store->getIntegerForKey("n", -1);
    long ready = -1;
    if (::write(out, &ready, sizeof ready) != sizeof ready) ::_exit(2);
    for (;;) {
        ++n;
        store->setIntegerForKey("n", int(n));
        store->setStringForKey("payload", payloadFor(n));
        if (!store->flush()) ::_exit(3);
        if (::write(out, &n, sizeof n) != sizeof n) ::_exit(2);
    }
}

struct QuietLog {
    QuietLog() { fennel2d::setLogToStderr(false); }
    ~QuietLog() { fennel2d::setLogToStderr(true); }
};

TEST(UserDefaultKill, EveryKillLeavesTheLastFinishedFlushOrTheOneUnderWay) {
    WritableFolder folder;
    QuietLog quiet;
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("n", 0);
    store->setStringForKey("payload", payloadFor(0));
    ASSERT_TRUE(store->flush());

    // A fixed seed: the same kill moments every run.
    std::mt19937 moments(20261229);
    std::uniform_int_distribution<int> delayUs(0, 4000);
    const int KILLS = 200;
    long finished = 0;  // the number on disk after the last check
    int heldInFlight = 0, leftTemporary = 0;
    long flushes = 0;
    for (int k = 0; k < KILLS; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        UserDefault::destroyInstance();
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            flushForEver(fds[1]);
        }
        ::close(fds[1]);
        long got = 0, lastReported = finished;
        ASSERT_EQ(::read(fds[0], &got, sizeof got), ssize_t(sizeof got)) << "the child did not start";
        ASSERT_EQ(got, -1);
        ::usleep(useconds_t(delayUs(moments)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child stopped by itself: " << status;
        while (::read(fds[0], &got, sizeof got) == ssize_t(sizeof got)) {
            lastReported = got;
            ++flushes;
        }
        ::close(fds[0]);

        leftTemporary += std::filesystem::exists(folder / "UserDefault.xml.tmp");
        LogCapture logs;
        store = UserDefault::getInstance();
        ASSERT_FALSE(logs.containsSubstring("damaged")) << "the store did not load whole";
        ASSERT_FALSE(std::filesystem::exists(folder / "UserDefault.xml.tmp"));
        const long n = store->getIntegerForKey("n", -1);
        ASSERT_TRUE(n == lastReported || n == lastReported + 1)
            << "holds " << n << ", the last finished flush was " << lastReported;
        ASSERT_EQ(store->getStringForKey("payload"), payloadFor(n));
        heldInFlight += n == lastReported + 1;
        finished = n;
    }
    std::printf("[ kills ] %d kills, %ld flushes finished, %d held the flush under way, %d left a temporary file\n",
                KILLS, flushes, heldInFlight, leftTemporary);
    RecordProperty("kills", KILLS);
    RecordProperty("heldInFlight", heldInFlight);
    RecordProperty("leftTemporary", leftTemporary);
}

} // namespace
