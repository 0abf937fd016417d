#include "platform/silence_watch.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace zorvik::platform {
namespace {

using namespace std::chrono_literals;

// Two ends of a connection; the other end never answers.
struct SocketPair {
    SocketPair() { EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0); }
    ~SocketPair() {
        ::close(fds[0]);
        ::close(fds[1]);
    }
    int fds[2] = {-1, -1};
};

// How long a read of `fd` stays blocked (it returns once the socket is shut down).
std::chrono::milliseconds blockedReading(int fd) {
    auto start = std::chrono::steady_clock::now();
    char byte;
    EXPECT_EQ(::recv(fd, &byte, 1, 0), 0);
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start);
}

TEST(SilenceWatchTest, ACallWithoutAnswerIsCutAtTheLimit) {
    SocketPair sockets;
    SilenceWatch watch(600ms);
    watch.begin(sockets.fds[0], false);
    std::chrono::milliseconds blocked = blockedReading(sockets.fds[0]);
    EXPECT_GE(blocked, 550ms);
    EXPECT_LE(blocked, 2000ms);
    EXPECT_TRUE(watch.gaveUp());
    EXPECT_TRUE(watch.end());
}

TEST(SilenceWatchTest, ACallThatEndsInTimeOrGoesOnIsLeftAlone) {
    SocketPair sockets;
    SilenceWatch watch(600ms);
    for (int call = 0; call < 3; ++call) {
        watch.begin(sockets.fds[0], false);
        std::this_thread::sleep_for(400ms);  // progress: the limit starts again
        watch.begin(sockets.fds[0], false);
        std::this_thread::sleep_for(400ms);
        EXPECT_FALSE(watch.end());
    }
    std::this_thread::sleep_for(800ms);  // between calls nothing is watched
    EXPECT_EQ(::send(sockets.fds[0], "x", 1, MSG_NOSIGNAL), 1);
}

TEST(SilenceWatchTest, AServerGivenUpIsGivenUpAgainAtOnce) {
    SocketPair sockets;
    SilenceWatch watch(10s);
    watch.begin(sockets.fds[0], true);
    EXPECT_LE(blockedReading(sockets.fds[0]), 1000ms);
    EXPECT_TRUE(watch.end());
}

}  // namespace
}  // namespace zorvik::platform
