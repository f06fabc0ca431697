#pragma once
// The one helper for numbers shown to the player: the default form, fixed decimals, the custom
// patterns "0.0" and "00", and composite patterns such as "{0:f1} m" or "{1:f0}".
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::text {

// Default form: integers as they are, floats in the shortest text that reads back (1.5 -> "1.5", 150 -> "150").
std::string number(double v);
std::string number(float v);
std::string number(int v);
std::string number(long long v);
// Fixed decimals ("f1"), midpoints rounded away from zero.
std::string fixed(double v, int decimals);
// Custom digit patterns: "0", "00" (at least two integer digits), "0.0", "0.00".
std::string custom(double v, std::string_view pattern);

using Arg = std::variant<long long, double, float, std::string>;
std::string formatArgs(std::string_view pattern, const std::vector<Arg>& args);

template <class T>
Arg toArg(const T& v) {
  if constexpr (std::is_same_v<T, float>) return Arg(v);
  else if constexpr (std::is_floating_point_v<T>)
    return Arg(static_cast<double>(v));
  else if constexpr (std::is_integral_v<T>)
    return Arg(static_cast<long long>(v));
  else
    return Arg(std::string(v));
}

// Composite pattern: "{i}" or "{i:fN}" or "{i:00}"-style items; "{{" and "}}" are literal braces.
template <class... A>
std::string format(std::string_view pattern, const A&... args) {
  return formatArgs(pattern, std::vector<Arg>{toArg(args)...});
}

}  // namespace engine::text
