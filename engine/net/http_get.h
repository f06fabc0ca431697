#pragma once
// One HTTP GET, started at once and then looked at once per frame on the main thread:
//
//   engine::HttpGet req(url);              // starts; a refused address fails at once
//   ... every frame: if (req.isDone()) { if (req.error().empty()) use(req.text()); }
//
// The transfer runs inside isDone(), never blocking: a routine that polls each frame drives it.
// Dropping the request (or cancel()) abandons it; its reply is never read.
// Only http and https are spoken; https is verified (certificate and host name) and plain http is
// accepted only for a local address (localhost, 127.x.x.x, ::1), so nothing leaves the machine
// unencrypted. Redirects are not followed.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct HttpLimits {
  long connectMillis = 3000;
  long totalMillis = 10000;
  size_t maxBytes = 64 * 1024;  // a longer reply fails with "reply too large"
};

class HttpGet {
 public:
  explicit HttpGet(const std::string& url, HttpLimits limits = {});
  ~HttpGet();
  HttpGet(const HttpGet&) = delete;
  HttpGet& operator=(const HttpGet&) = delete;

  // Moves the transfer on and says whether it has ended (answered, failed or cancelled).
  bool isDone();
  // Empty when the transfer completed; otherwise why it did not. Complete only once isDone().
  const std::string& error() const { return error_; }
  long status() const { return status_; }  // the HTTP status code; 0 without an answer
  // The reply body as received (at most maxBytes); empty unless the transfer completed.
  const std::string& text() const { return error_.empty() ? body_ : empty_; }
  // Abandons the transfer; isDone() is true from now on with the error "cancelled".
  void cancel();

  // For tests and tools, never the frame loop: blocks until every live request has ended or the
  // wait is over; true when all ended.
  static bool waitAll(long maxMillis);

 private:
  void finish(std::string error);
  struct Transfer;
  std::unique_ptr<Transfer> transfer_;
  bool done_ = false;
  std::string error_, body_;
  long status_ = 0;
  size_t maxBytes_ = 0;
  static inline const std::string empty_;
};

// Percent-encodes every byte but the unreserved ones (A-Z a-z 0-9 - . _ ~), for one part of a query.
std::string urlEscape(std::string_view text);

// Whether a request may go to this address: https anywhere, http only to a local host.
bool isAllowedServiceUrl(std::string_view url);

}  // namespace engine
