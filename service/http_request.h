#pragma once
// A request's head as a client sends it: the request line and the header fields up to the empty line.
// The service answers GET queries only, so the head is all it reads; a body is read only when it is
// small, and then thrown away.
#include <cstddef>
#include <string>
#include <string_view>

namespace service {

struct RequestHead {
  std::string method;
  std::string target;      // as sent, still percent-encoded
  size_t bodyBytes = 0;    // the declared Content-Length
  int refusal = 0;         // the status that refuses the request, or 0 when it may be answered
};

// Where the head ends in the bytes received so far (just past its empty line), or 0 while it is
// incomplete. Lines may end in CRLF or a bare LF.
size_t headEnd(std::string_view received);

// Reads a complete head (the bytes up to headEnd). A body over maxBodyBytes, one of no declared length
// and a malformed head each give a refusal, so that no body is ever read whole.
RequestHead parseHead(std::string_view head, size_t maxBodyBytes);

}  // namespace service
