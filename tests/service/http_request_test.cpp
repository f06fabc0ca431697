/*
 * Checks how a request's head is read, on plain strings and with no server running. headEnd looks
 * for the end of the head in the bytes received so far, and parseHead turns a head into method,
 * target and body length, or into the status to refuse it with. Its second argument is the largest
 * body length accepted.
 */
#include "service/http_request.h"

#include <gtest/gtest.h>

namespace {

using service::headEnd;
using service::parseHead;

TEST(ServiceRequestHead, EndsAtTheFirstEmptyLine) {
  // Zero means the head has not ended yet; otherwise the result counts the bytes through the empty
  // line, here 16 + 9 + 2 = 27.
  EXPECT_EQ(headEnd("GET / HTTP/1.1\r\nHost: a\r\n"), 0u);
  EXPECT_EQ(headEnd("GET / HTTP/1.1\r\nHost: a\r\n\r\nbody"), 27u);
  EXPECT_EQ(headEnd("GET / HTTP/1.1\nHost: a\n\nbody"), 24u);
  EXPECT_EQ(headEnd("GET / HTTP/1.1\r\n\r"), 0u);
}

TEST(ServiceRequestHead, ReadsTheRequestLineAndTheBodyLength) {
  // The header name matches in lower case, and the spaces around 12 are dropped.
  const auto head = parseHead("GET /share.cgi?act=user&no=1 HTTP/1.1\r\nHost: a\r\ncontent-length:  12 \r\n\r\n", 100);
  EXPECT_EQ(head.refusal, 0);
  EXPECT_EQ(head.method, "GET");
  EXPECT_EQ(head.target, "/share.cgi?act=user&no=1");
  EXPECT_EQ(head.bodyBytes, 12u);
}

// Each head is refused with its status before any body is read.
TEST(ServiceRequestHead, RefusesWhatItWillNotRead) {
  const struct {
    const char* head;
    int refusal;
  } cases[] = {
      {"GET / HTTP/1.1\r\nContent-Length: 101\r\n\r\n", 413},
      {"POST / HTTP/1.1\r\nContent-Length: 268435456\r\n\r\n", 413},
      {"POST / HTTP/1.1\r\nContent-Length: 99999999999999999999999999\r\n\r\n", 413},
      {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 411},
      {"GET / HTTP/1.1\r\nContent-Length: 5x\r\n\r\n", 400},
      {"GET / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400},
      {"GET / HTTP/1.1\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\n", 400},
      {"GET / HTTP/1.1\r\nno colon here\r\n\r\n", 400},
      {"GET / HTTP/1.1\r\n folded: line\r\n\r\n", 400},
      {"GET /\r\n\r\n", 400},
      {"GET  / HTTP/1.1\r\n\r\n", 400},
      {"GET / HTTP/2.0\r\n\r\n", 505},
      {"GET / FTP/1.0\r\n\r\n", 400},
  };
  // With a limit of 100, a length of 101 is just too large.
  for (const auto& c : cases) EXPECT_EQ(parseHead(c.head, 100).refusal, c.refusal) << c.head;
  // The same length twice is one length.
  EXPECT_EQ(parseHead("GET / HTTP/1.0\r\nContent-Length: 5\r\nContent-Length: 5\r\n\r\n", 100).refusal, 0);
}

}  // namespace
