/*
 * Turns numbers into display text and fills composite patterns with them. formatArgs() splits a
 * pattern into literal text and items, and formatOne() picks the form for each item: shortest text
 * without a spec, otherwise fixed decimals, padded integers or a custom digit pattern. Those last
 * three all end in fixedDigits(), which does the rounding, zero padding and sign.
 */
#include "engine/core/format.h"

#include <charconv>
#include <cmath>

namespace engine::text {
namespace {

template <class F>
std::string shortest(F v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  std::string s(buf, res.ptr);
  // Exponent forms are written with a capital E, as the game's texts expect.
  for (auto& c : s)
    if (c == 'e') c = 'E';
  // Negative zero would otherwise show its sign.
  if (s == "-0") s = "0";
  return s;
}

// Rounds half away from zero at the given number of decimals.
double roundAway(double v, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const double scaled = v * scale;
  // 0.25 at one decimal becomes 2.5, then 3, then 0.3; to_chars alone would round the tie to even
  // and print 0.2.
  return std::round(scaled) / scale;
}

std::string fixedDigits(double v, int decimals, int minIntDigits) {
  if (std::isnan(v)) return "NaN";
  const double r = roundAway(v, decimals);
  // to_chars, unlike printf, never takes the decimal point from the C locale.
  char buf[400];
  // Works on the absolute value, so the zero padding below counts digits only and the sign goes in
  // front last: -7 with two digits becomes "-07".
  const auto written = std::to_chars(buf, buf + sizeof buf, std::abs(r), std::chars_format::fixed, decimals);
  if (written.ec != std::errc()) return std::isinf(v) ? (v > 0 ? "Infinity" : "-Infinity") : "NaN";
  std::string s(buf, written.ptr);
  const size_t dot = s.find('.');
  const size_t intDigits = dot == std::string::npos ? s.size() : dot;
  if (static_cast<int>(intDigits) < minIntDigits) s.insert(0, minIntDigits - intDigits, '0');
  bool allZero = true;
  for (char c : s)
    if (c != '0' && c != '.') allZero = false;
  // A value that rounds to zero loses its sign: -0.04 at one decimal gives "0.0".
  if (r < 0 && !allZero) s.insert(0, "-");
  return s;
}

std::string formatOne(const Arg& a, std::string_view spec) {
  double v = 0;
  // Text arguments ignore the spec.
  if (std::holds_alternative<std::string>(a)) return std::get<std::string>(a);
  if (spec.empty()) {
    if (auto* i = std::get_if<long long>(&a)) return number(*i);
    // Floats keep their own type here: widened to double, 0.1f would print as 0.10000000149011612.
    if (auto* f = std::get_if<float>(&a)) return number(*f);
    return number(std::get<double>(a));
  }
  if (auto* i = std::get_if<long long>(&a)) v = static_cast<double>(*i);
  else if (auto* f = std::get_if<float>(&a))
    v = static_cast<double>(*f);
  else
    v = std::get<double>(a);
  // Accepts "f" with at most two digits after it; "f" alone means two decimals.
  if ((spec[0] == 'f' || spec[0] == 'F') && spec.size() <= 3) {
    int d = spec.size() > 1 ? std::atoi(std::string(spec.substr(1)).c_str()) : 2;
    return fixed(v, d);
  }
  if ((spec[0] == 'd' || spec[0] == 'D')) {
    int d = spec.size() > 1 ? std::atoi(std::string(spec.substr(1)).c_str()) : 1;
    // Drops the fraction instead of rounding and pads to the given width: 7.9 with "d3" gives
    // "007".
    return fixedDigits(std::trunc(v), 0, d);
  }
  return custom(v, spec);
}

}  // namespace

std::string number(double v) { return shortest(v); }
std::string number(float v) { return shortest(v); }
std::string number(int v) { return std::to_string(v); }
std::string number(long long v) { return std::to_string(v); }

std::string fixed(double v, int decimals) { return fixedDigits(v, decimals, 1); }

std::string custom(double v, std::string_view pattern) {
  // Without a dot, substr takes the whole pattern as the integer part. Only '0' characters count
  // on either side, so "#.0" asks for no integer digits and one decimal.
  const size_t dot = pattern.find('.');
  const std::string_view intPart = pattern.substr(0, dot);
  int minInt = 0;
  for (char c : intPart)
    if (c == '0') ++minInt;
  int decimals = 0;
  if (dot != std::string_view::npos)
    for (char c : pattern.substr(dot + 1))
      if (c == '0') ++decimals;
  std::string s = fixedDigits(v, decimals, minInt);
  // A pattern without integer zeros drops a lone leading zero (".5" for "#.0").
  if (minInt == 0 && s.rfind("0.", 0) == 0) s.erase(0, 1);
  // Zero under a pattern such as "#" shows as nothing.
  if (minInt == 0 && s == "0") s = "";
  return s;
}

std::string formatArgs(std::string_view pattern, const std::vector<Arg>& args) {
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
      out += '}';
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    const size_t end = pattern.find('}', i);
    // An opening brace that is never closed is copied as it stands, with the rest of the pattern.
    if (end == std::string_view::npos) {
      out += pattern.substr(i);
      break;
    }
    // For "{0:f1} m" the item is "0:f1", which splits into index 0 and spec "f1"; 2.25 then gives
    // "2.3 m".
    const std::string_view item = pattern.substr(i + 1, end - i - 1);
    const size_t colon = item.find(':');
    const int index = std::atoi(std::string(item.substr(0, colon)).c_str());
    const std::string_view spec = colon == std::string_view::npos ? std::string_view{} : item.substr(colon + 1);
    // An index without a matching argument adds nothing to the text.
    if (index >= 0 && index < static_cast<int>(args.size())) out += formatOne(args[index], spec);
    i = end;
  }
  return out;
}

}  // namespace engine::text
