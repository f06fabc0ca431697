/*
 * Drives each GET through a curl multi handle of its own that holds a single easy handle, so a
 * request advances only while it is polled. The constructor checks the address and sets curl up,
 * isDone moves bytes and turns curl's result into an error text, and whichever way a request ends,
 * finish frees the handles. Living requests sit in one list without a lock, which waitAll walks,
 * so they belong on one thread.
 */
#include "engine/net/http_get.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <mutex>
#include <vector>

namespace engine {

namespace {

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::vector<HttpGet*>& liveRequests() {
  static std::vector<HttpGet*> live;
  return live;
}

std::string urlPart(CURLU* u, CURLUPart part) {
  char* value = nullptr;
  if (curl_url_get(u, part, &value, 0) != CURLUE_OK) return {};
  std::string out = value;
  curl_free(value);
  return out;
}

// Takes the host as curl reports it, which is why the IPv6 loopback is compared with its brackets.
// The copy is lowercased first, so "LocalHost" passes too.
bool isLocalHost(std::string host) {
  std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
  if (host == "localhost" || host == "[::1]") return true;
  if (host.rfind("127.", 0) != 0) return false;
  // Only a numeric loopback address: "127.evil.example" is a name like any other.
  return std::all_of(host.begin(), host.end(), [](unsigned char c) { return std::isdigit(c) || c == '.'; });
}

}  // namespace

bool isAllowedServiceUrl(std::string_view url) {
  if (url.empty() || url.find_first_of(" \t\r\n") != std::string_view::npos) return false;
  CURLU* u = curl_url();
  const bool parsed = curl_url_set(u, CURLUPART_URL, std::string(url).c_str(), 0) == CURLUE_OK;
  const std::string scheme = parsed ? urlPart(u, CURLUPART_SCHEME) : "";
  const std::string host = parsed ? urlPart(u, CURLUPART_HOST) : "";
  curl_url_cleanup(u);
  if (host.empty()) return false;
  if (scheme == "https") return true;
  return scheme == "http" && isLocalHost(host);
}

std::string urlEscape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // The bytes must be unsigned: a negative char would index kHex out of range. Text is escaped
  // byte by byte, so a space (0x20) becomes %20 and a UTF-8 é (C3 A9) becomes %C3%A9.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

struct HttpGet::Transfer {
  CURLM* multi = nullptr;
  CURL* easy = nullptr;
  std::string* body = nullptr;
  size_t maxBytes = 0;
  bool tooLarge = false;

  ~Transfer() {
    // The easy handle has to leave the multi handle before either is cleaned up.
    if (multi && easy) curl_multi_remove_handle(multi, easy);
    if (easy) curl_easy_cleanup(easy);
    if (multi) curl_multi_cleanup(multi);
  }

  static size_t write(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    const size_t n = size * count;
    // Checked before appending, so the body never exceeds the limit: with 65536 allowed and 60000
    // held, a chunk of 8000 is refused whole, while one of 5536 still fits.
    if (t->body->size() + n > t->maxBytes) {
      t->tooLarge = true;
      return 0;  // ends the transfer with a write error
    }
    t->body->append(data, n);
    return n;
  }
};

HttpGet::HttpGet(const std::string& url, HttpLimits limits) : maxBytes_(limits.maxBytes) {
  // Registered before anything can fail, so the destructor finds an entry for refused requests
  // too.
  liveRequests().push_back(this);
  if (!isAllowedServiceUrl(url)) {
    finish("refused address (https, or http to this machine only)");
    return;
  }
  initCurlOnce();
  transfer_ = std::make_unique<Transfer>();
  Transfer& t = *transfer_;
  t.body = &body_;
  t.maxBytes = limits.maxBytes;
  t.multi = curl_multi_init();
  t.easy = curl_easy_init();
  if (!t.multi || !t.easy) {
    finish("the HTTP client could not start");
    return;
  }
  curl_easy_setopt(t.easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect's target would not have passed isAllowedServiceUrl. Unfollowed, it ends as an error
  // such as "HTTP status 302".
  curl_easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(t.easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(t.easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(t.easy, CURLOPT_CONNECTTIMEOUT_MS, limits.connectMillis);
  curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, limits.totalMillis);
  // Ends the transfer early when the server announces its size; Transfer::write catches replies
  // that grow past the limit unannounced.
  curl_easy_setopt(t.easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, &Transfer::write);
  curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(t.easy, CURLOPT_USERAGENT, "wyrdhaven");
  if (curl_multi_add_handle(t.multi, t.easy) != CURLM_OK) finish("the HTTP client could not start");
}

HttpGet::~HttpGet() {
  auto& live = liveRequests();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

// Destroys the Transfer, so callers must not touch its handles afterwards. An empty error means
// success and keeps the body; status_ stays as it was, so a 404 can still be read from status().
void HttpGet::finish(std::string error) {
  done_ = true;
  error_ = std::move(error);
  if (!error_.empty()) body_.clear();
  transfer_.reset();
}

void HttpGet::cancel() {
  if (!done_) finish("cancelled");
}

bool HttpGet::isDone() {
  if (done_) return true;
  Transfer& t = *transfer_;
  int running = 0;
  if (curl_multi_perform(t.multi, &running) != CURLM_OK) {
    finish("the HTTP client failed");
    return true;
  }
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(t.multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    const CURLcode code = msg->data.result;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status_);
    // Tested before the general error, because a write that refused its chunk reaches us as curl's
    // plain write error.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      finish("reply too large");
    } else if (code != CURLE_OK) {
      finish(curl_easy_strerror(code));
    } else if (status_ < 200 || status_ >= 300) {
      finish("HTTP status " + std::to_string(status_));
    } else {
      finish("");
    }
    return true;
  }
  return false;
}

bool HttpGet::waitAll(long maxMillis) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMillis);
  for (;;) {
    bool allDone = true;
    // isDone returning false guarantees that transfer_ still exists for the poll. Each pending
    // request may wait 5 ms and the deadline is checked after a full pass, so three of them can
    // overrun it by about 15 ms.
    for (HttpGet* r : std::vector<HttpGet*>(liveRequests())) {
      if (r->isDone()) continue;
      allDone = false;
      int ready = 0;
      curl_multi_poll(r->transfer_->multi, nullptr, 0, 5, &ready);
    }
    if (allDone) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
  }
}

}  // namespace engine
