/*
 * Builds the fixed table that pairs look names with button codes, once, on the first call, and
 * hands the same table to later callers. A code follows from a name's place in the array, so a
 * name added or removed in the middle shifts the codes after it.
 */
#include "game/ui/look_items.h"

const std::vector<LookItem>& lookItems() {
  static const std::vector<LookItem> items = [] {
    // Codes 2..10, then 15..70: codes 11 to 14 name no item.
    const char* names[] = {
        "NekoMimi01",    "NekoMimi02",    "SatomiHair01",  "BlackBlue",     "Black",      "BlackPink",
        "BlackWhite",    "PinkBlue",      "Pink",          "SkyBlue",       "Headphone",  "Headphone (1)",
        "Headphone (2)", "Headphone (3)", "Headphone (4)", "Headphone (5)", "KohakuHair", "helmet",
        "HairBand",      "VuruzuHair",    "NaokoHair",     "LongSkirt",     "zHair1",     "zHair2",
        "PoliceCap",     "Ribbon",        "Ribbon (1)",    "Ribbon (2)",    "Ribbon (3)", "Ribbon (4)",
        "Ribbon (5)",    "Ribbon (6)",    "NekoMimi03",    "AiHair",        "RikoHair",   "HoshiHair",
        "Scarf",         "LongPonny",     "Ponny",         "XmasHat",       "Mask",       "Mask2",
        "Mask3",         "LongTwin",      "NurseCap",      "BigRibbon",     "VeryLong",   "KazukoHair",
        "FayeHair",      "HairBand2",     "FoxEar",        "WitchCap",      "AkiHair",    "AkiLong",
        "MerylHair",     "TsuyuHair",     "KaoruHair",     "MasaHair",      "RinHair",    "FumikoHair",
        "EmikaHair",     "MadokaHair",    "JKhair",        "Kemo1",         "Kemo2"};
    std::vector<LookItem> out;
    int code = 2;
    for (const char* n : names) {
      out.push_back({n, code});
      // The ninth name, Pink, gets 10 and the tenth, SkyBlue, gets 15; from there the codes run on
      // to 70 for Kemo2, the last of the 65 names.
      code = code == 10 ? 15 : code + 1;
    }
    return out;
  }();
  return items;
}
