#pragma once
// The girls' summer uniform by person number, shared by the looks the director gives at start and
// the uniform the settings choose.
inline int girlsSummerUniform(int n) {
  if (n % 20 == 5) return 19;
  if (n % 20 == 3) return 16;
  if (n % 20 == 1) return 14;
  if (n % 4 == 2) return 13;
  if (n % 4 == 0) return 10;
  return 1;
}
