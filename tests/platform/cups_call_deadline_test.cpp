#include "platform/cups_call_deadline.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace zorvik::platform::cups {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A print server that takes connections (the system completes them) and never answers.
class SilentServer {
  public:
    SilentServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
            ::listen(fd_, 8) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port_ = ntohs(address.sin_port);
    }
    ~SilentServer() { ::close(fd_); }

    // A connection to it with libcups's defaults: no timed wait.
    http_t* connect() const {
        return httpConnect2("127.0.0.1", port_, nullptr, AF_INET, HTTP_ENCRYPTION_NEVER, 1, 5000,
                            nullptr);
    }

  private:
    int fd_ = -1;
    int port_ = 0;
};

ipp_t* askForPrinters(http_t* http) {
    return cupsDoRequest(http, ippNewRequest(IPP_OP_CUPS_GET_PRINTERS), "/");
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST(CallDeadlineTest, ACallToASilentServerEndsAtItsLimitAndSaysSo) {
    ASSERT_TRUE(CallDeadline::available());
    SilentServer server;
    http_t* http = server.connect();
    ASSERT_NE(http, nullptr);
    bool shutDown = false;
    Clock::time_point start = Clock::now();
    {
        CallDeadline deadline(http, milliseconds(300), shutDown);
        EXPECT_EQ(askForPrinters(http), nullptr);
        EXPECT_TRUE(deadline.expired());
        // A second request of the same call goes out on a new socket (libcups connects again):
        // the deadline bounds that one too.
        EXPECT_EQ(askForPrinters(http), nullptr);
    }
    EXPECT_LT(secondsSince(start), 3.0);
    EXPECT_GE(secondsSince(start), 0.3);
    EXPECT_TRUE(shutDown);
    httpClose(http);
}

TEST(CallDeadlineTest, ACallThatEndsInTimeLeavesTheConnectionAlone) {
    SilentServer server;
    http_t* http = server.connect();
    ASSERT_NE(http, nullptr);
    bool shutDown = false;
    {
        CallDeadline deadline(http, milliseconds(100), shutDown);
        EXPECT_FALSE(deadline.expired());
    }
    std::this_thread::sleep_for(milliseconds(400));  // past the limit: the timer is off
    char byte = 0;
    // A socket left open has nothing to read yet; a shut-down one reads its end at once.
    EXPECT_EQ(::recv(httpGetFd(http), &byte, 1, MSG_DONTWAIT), -1);
    EXPECT_FALSE(shutDown);
    httpClose(http);
}

// The thread's timer stays set after a call that ends in time; the next call must still get its
// own limit, neither cut short by the earlier call's nor left to run past its own.
TEST(CallDeadlineTest, EachCallGetsItsOwnLimitAfterEarlierCalls) {
    SilentServer server;
    http_t* http = server.connect();
    ASSERT_NE(http, nullptr);
    bool shutDown = false;
    auto askTimed = [&](milliseconds limit) {
        Clock::time_point start = Clock::now();
        CallDeadline deadline(http, limit, shutDown);
        EXPECT_EQ(askForPrinters(http), nullptr);
        EXPECT_TRUE(deadline.expired());
        return secondsSince(start);
    };
    { CallDeadline longer(http, std::chrono::seconds(30), shutDown); }
    double afterALongerLimit = askTimed(milliseconds(300));
    EXPECT_GE(afterALongerLimit, 0.3);
    EXPECT_LT(afterALongerLimit, 3.0);
    { CallDeadline earlier(http, milliseconds(300), shutDown); }
    std::this_thread::sleep_for(milliseconds(200));
    // The earlier call's timer fires 100 ms into this call.
    double afterAnEarlierLimit = askTimed(milliseconds(300));
    EXPECT_GE(afterAnEarlierLimit, 0.3);
    EXPECT_LT(afterAnEarlierLimit, 3.0);
    httpClose(http);
}

TEST(CallDeadlineTest, EachThreadBoundsItsOwnCalls) {
    SilentServer server;
    http_t* waiting = server.connect();
    http_t* idle = server.connect();
    ASSERT_NE(waiting, nullptr);
    ASSERT_NE(idle, nullptr);
    bool idleShutDown = false;
    CallDeadline idleDeadline(idle, std::chrono::seconds(30), idleShutDown);
    std::thread caller([&] {
        bool shutDown = false;
        CallDeadline deadline(waiting, milliseconds(200), shutDown);
        askForPrinters(waiting);
        EXPECT_TRUE(deadline.expired());
    });
    caller.join();
    EXPECT_FALSE(idleDeadline.expired());
    httpClose(waiting);
    httpClose(idle);
}

}  // namespace
}  // namespace zorvik::platform::cups
