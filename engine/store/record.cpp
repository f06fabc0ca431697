#include "engine/store/record.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/store/json_failure.h"
#include "engine/store/json_limits.h"

namespace engine::json {

namespace {

using Doc = nlohmann::ordered_json;

const Doc* doc(const void* v) { return static_cast<const Doc*>(v); }

template <class F>
void writeNumber(std::string& out, F v) {
  if (!std::isfinite(v)) {
    log::once("json.nonfinite", "json: a NaN or infinite number was written as 0, since JSON cannot hold it");
    out += '0';
    return;
  }
  // The parser reads "-0" as the integer 0, which has no sign; "-0.0" stays a float.
  if (v == 0 && std::signbit(v)) {
    out += "-0.0";
    return;
  }
  // The plain overload gives the shortest text that reads back to the same value of this width.
  char buf[32];
  auto result = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, result.ptr);
}

void writeString(std::string& out, std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 0xF];
        } else if (size_t n = engine::utf8::validLength(s, i)) {
          out.append(s.substr(i, n));
          i += n;
          continue;
        } else {
          log::once("json.utf8", "json: a string held bytes that are not UTF-8; they were written as U+FFFD");
          out += "\xEF\xBF\xBD";
        }
    }
    ++i;
  }
  out += '"';
}

// Whether d is a whole number that fits I exactly.
template <class I>
bool wholeIn(double d) {
  // Both bounds are powers of two, so they are exact as doubles.
  constexpr double lo = static_cast<double>(std::numeric_limits<I>::min());
  constexpr double hi = -lo;
  return d >= lo && d < hi && std::floor(d) == d;
}

template <class I>
bool getInteger(const Doc& j, I& v) {
  if (j.is_number_unsigned()) {
    auto u = j.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<I>::max())) return false;
    v = static_cast<I>(u);
    return true;
  }
  if (j.is_number_integer()) {
    auto i = j.get<int64_t>();
    if (i < std::numeric_limits<I>::min() || i > std::numeric_limits<I>::max()) return false;
    v = static_cast<I>(i);
    return true;
  }
  if (j.is_number_float() && wholeIn<I>(j.get<double>())) {
    v = static_cast<I>(j.get<double>());
    return true;
  }
  return false;
}

// The float a number text names, from the double the parser made of it. Going through a double rounds
// twice, and when the double lands exactly between two floats the second rounding can pick the wrong
// one (7.038531e-26 is such a text). Then the float whose shortest text reads as that same double wins.
float toFloat(double d) {
  float nearest = static_cast<float>(d);
  if (static_cast<double>(nearest) == d) return nearest;
  float other = std::nextafter(nearest, d < nearest ? -INFINITY : INFINITY);
  if ((static_cast<double>(nearest) + static_cast<double>(other)) / 2 != d) return nearest;
  char buf[32];
  auto written = std::to_chars(buf, buf + sizeof buf, other);
  double back = 0;
  std::from_chars(buf, written.ptr, back);
  return back == d ? other : nearest;
}

}  // namespace

void Writer::writeValue(std::string& out, bool v) { out += v ? "true" : "false"; }
void Writer::writeValue(std::string& out, int v) { out += std::to_string(v); }
void Writer::writeValue(std::string& out, int64_t v) { out += std::to_string(v); }
void Writer::writeValue(std::string& out, float v) { writeNumber(out, v); }
void Writer::writeValue(std::string& out, double v) { writeNumber(out, v); }
void Writer::writeValue(std::string& out, const std::string& v) { writeString(out, v); }

void Writer::key(const char* name) {
  if (!first_) out_ += ',';
  first_ = false;
  writeString(out_, name);
  out_ += ':';
}

bool Node::isObject() const { return v_ && doc(v_)->is_object(); }
bool Node::isArray() const { return v_ && doc(v_)->is_array(); }

Node Node::member(const char* name) const {
  if (!isObject()) return Node(nullptr);
  auto it = doc(v_)->find(name);
  return Node(it == doc(v_)->end() ? nullptr : &*it);
}

size_t Node::size() const { return isArray() || isObject() ? doc(v_)->size() : 0; }

Node Node::at(size_t i) const { return Node(isArray() && i < size() ? &(*doc(v_))[i] : nullptr); }

bool Node::get(bool& v) const {
  if (!v_ || !doc(v_)->is_boolean()) return false;
  v = doc(v_)->get<bool>();
  return true;
}

bool Node::get(int& v) const { return v_ && getInteger(*doc(v_), v); }
bool Node::get(int64_t& v) const { return v_ && getInteger(*doc(v_), v); }

bool Node::get(float& v) const {
  double d = 0;
  if (!get(d)) return false;
  // Past the midpoint between the largest float and 2^128 a double no longer rounds to a finite float.
  constexpr double kFloatLimit = 0x1.ffffffp127;
  if (std::fabs(d) >= kFloatLimit) return false;
  v = toFloat(d);
  return true;
}

bool Node::get(double& v) const {
  if (!v_ || !doc(v_)->is_number()) return false;
  v = doc(v_)->get<double>();
  return true;
}

bool Node::get(std::string& v) const {
  if (!v_ || !doc(v_)->is_string()) return false;
  v = doc(v_)->get_ref<const std::string&>();
  return true;
}

std::string FieldPath::text() const {
  std::string out = parent ? parent->text() : std::string();
  if (name) {
    if (!out.empty()) out += '.';
    out += name;
  } else {
    out += '[' + std::to_string(index) + ']';
  }
  return out;
}

void LostMembers::add(const FieldPath& at) {
  if (count_++ < kNamed) named_.push_back(at.text());
}

std::string LostMembers::describe() const {
  std::string out;
  for (const std::string& name : named_) out += (out.empty() ? "" : ", ") + name;
  if (count_ > named_.size()) out += " and " + std::to_string(count_ - named_.size()) + " more";
  return out;
}

ReadResult parse(std::string_view text, void (*fn)(Node root, void* ctx), void* ctx) {
  if (std::string why = limitError(text); !why.empty()) return {false, why, {}};
  Doc root;
  try {
    root = Doc::parse(text);
  } catch (const Doc::exception& e) {  // syntax, and numbers past a double (1e400) too
    return {false, describeFailure(e), {}};
  }
  fn(Node(&root), ctx);
  return {};
}

}  // namespace engine::json
