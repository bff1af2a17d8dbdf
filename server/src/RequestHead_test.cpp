#include "server/src/RequestHead.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

using Velmara::Companion::RequestArrival;
using Velmara::Companion::RequestScan;
using Velmara::Companion::ServerSettings;

ServerSettings SixteenBytesAtMost()
{
    ServerSettings settings;
    settings.maxBodyBytes = 16;
    settings.maxHeadBytes = 1024;
    return settings;
}

const std::string kPostHead =
    "POST /api/v1/echo HTTP/1.1\r\nHost: 127.0.0.1:1\r\nContent-Type: application/json\r\n";
const std::string kChunkedPostHead = kPostHead + "Transfer-Encoding: chunked\r\n\r\n";

struct ScanCase {
    const char* what;
    std::string received;
    RequestArrival arrival;
    bool continueDue = false;
};

// What a scan of the bytes answers; the same whether they come at once or one by one.
TEST(RequestScanTest, AWorkerGetsARequestOnceItHasArrived)
{
    const ServerSettings settings = SixteenBytesAtMost();
    // 64 KiB of framing, the least the bound allows, with a size line that never ends.
    const std::string largeFraming = "1;" + std::string(64 * 1024 - 2, 'x');
    const ScanCase cases[] = {
        {"a head cut short", "GET / HTTP/1.1\r\nHost: 127.0.0.1:1\r\n", RequestArrival::Partial},
        {"a head", "GET / HTTP/1.1\r\nHost: 127.0.0.1:1\r\n\r\n", RequestArrival::Complete},
        {"a head ended by bare line feeds", "GET / HTTP/1.1\nHost: 127.0.0.1:1\n\n",
         RequestArrival::Complete},
        {"a head over the cap", "GET / HTTP/1.1\r\nX: " + std::string(1100, 'a'),
         RequestArrival::HeadTooLarge},
        {"a length cut short", kPostHead + "Content-Length: 5\r\n\r\n[1,", RequestArrival::Partial},
        {"a length", kPostHead + "Content-Length: 5\r\n\r\n[1,2]", RequestArrival::Complete},
        {"a length over the cap, refused unread", kPostHead + "Content-Length: 17\r\n\r\n",
         RequestArrival::Complete},
        {"two lengths, refused unread", kPostHead + "Content-Length: 2\r\nContent-Length: 2\r\n\r\n",
         RequestArrival::Complete},
        {"a malformed length, refused unread", kPostHead + "Content-Length: 2x\r\n\r\n",
         RequestArrival::Complete},
        {"another coding reads the length",
         kPostHead + "Transfer-Encoding: gzip\r\nContent-Length: 2\r\n\r\n", RequestArrival::Partial},
        {"chunks", kChunkedPostHead + "3\r\n[1,\r\n2\r\n2]\r\n0\r\n\r\n", RequestArrival::Complete},
        {"chunked in capitals", kPostHead + "Transfer-Encoding: CHUNKED\r\n\r\n3\r\n[1,",
         RequestArrival::Partial},
        {"a size line cut short", kChunkedPostHead + "3", RequestArrival::Partial},
        {"chunk data cut short", kChunkedPostHead + "3\r\n[1", RequestArrival::Partial},
        {"the line after the data to come", kChunkedPostHead + "3\r\n[1,\r", RequestArrival::Partial},
        {"the last line to come", kChunkedPostHead + "3\r\n[1,\r\n0\r\n", RequestArrival::Partial},
        {"extensions and a hexadecimal size", kChunkedPostHead + "a;name=value\r\n[1,2,3,4,5",
         RequestArrival::Partial},
        {"a line other than an empty one ends the body", kChunkedPostHead + "3\r\n[1,x\r\n",
         RequestArrival::Complete},
        {"a size that is no number", kChunkedPostHead + "zz\r\n", RequestArrival::Complete},
        {"data at the cap", kChunkedPostHead + "10\r\n[1,2,3,4,5,6,78]", RequestArrival::Partial},
        {"data over the cap", kChunkedPostHead + "11\r\n[1,2,3,4,5,6,78,9", RequestArrival::Complete},
        {"framing at its bound", kChunkedPostHead + largeFraming, RequestArrival::Partial},
        {"framing over its bound", kChunkedPostHead + largeFraming + "x", RequestArrival::Complete},
        {"a length awaited after 100 Continue",
         kPostHead + "Expect: 100-continue\r\nContent-Length: 2\r\n\r\n", RequestArrival::Partial, true},
        {"chunks awaited after 100 Continue",
         kPostHead + "Transfer-Encoding: chunked\r\nExpect: 100-continue\r\n\r\n", RequestArrival::Partial,
         true},
        {"no body to wait for", kPostHead + "Expect: 100-continue\r\n\r\n", RequestArrival::Complete},
        {"a refused body", kPostHead + "Expect: 100-continue\r\nContent-Length: 17\r\n\r\n",
         RequestArrival::Complete},
        {"the library reads the expectation as it is",
         kPostHead + "Expect: 100-Continue\r\nContent-Length: 2\r\n\r\n", RequestArrival::Partial},
    };
    for (const ScanCase& entry : cases) {
        SCOPED_TRACE(entry.what);
        RequestScan whole;
        EXPECT_EQ(whole.Arrival(entry.received, settings), entry.arrival);
        EXPECT_EQ(whole.ContinueDue(), entry.continueDue);
        RequestScan byteByByte;
        RequestArrival arrival = RequestArrival::Partial;
        for (std::size_t length = 1; length <= entry.received.size() && arrival == RequestArrival::Partial;
             ++length)
            arrival = byteByByte.Arrival(std::string_view(entry.received).substr(0, length), settings);
        EXPECT_EQ(arrival, entry.arrival);
    }
}

TEST(RequestScanTest, AContinueSentIsNotDueAgain)
{
    RequestScan scan;
    ASSERT_EQ(
        scan.Arrival(kPostHead + "Expect: 100-continue\r\nContent-Length: 2\r\n\r\n", SixteenBytesAtMost()),
        RequestArrival::Partial);
    ASSERT_TRUE(scan.ContinueDue());
    scan.MarkContinueSent();
    EXPECT_FALSE(scan.ContinueDue());
    EXPECT_TRUE(scan.ContinueSent());
}

}  // namespace
