// Names and looks of the fixed population, persons 0..58, applied by the start-up routine to everyone
// present except the player.
#include <algorithm>
#include <iterator>

#include "game/director/tables.h"

namespace director_tables {

namespace {

constexpr float kNoHeight = 0.0f;  // staff and special persons keep the height their kind gives them

// One row gathers everything fixed about a person, and the row's position is the person's number.
// The functions at the end of the file cut these rows into flat arrays, each with its own number
// of values per person. Rows are filled by position, so reordering the int fields would still
// compile while silently exchanging their values.
struct Person {
  // Zero-based index into Main::fnames, as givenName is into Main::lnames. Person 9 has 134 and
  // 130, which give 户崎 and 瞳.
  int familyName;
  int givenName;
  int hairStyle;
  int hairColor;
  int eyeColor;
  int mirrored;
  int glasses;
  // The values are not contiguous: 0 to 9, 100 to 103 and 110 occur, so this cannot serve directly
  // as an index into a short table.
  int club;
  float height;
};

// Students must come first, in rows 0 to 47, because sincho() takes its heights from exactly
// those. Moving a row also changes whom kBoyNumbers and kSecondBodyGirls refer to.
constexpr Person kPopulation[] = {
    {290, 235, 30, 3, 4, 0, 0, 0, 0.9546793f},    // 0 饭理菜
    {252, 108, 2, 7, 2, 0, 1, 3, 0.9978974f},     // 1 莲沼直美
    {23, 103, 0, 0, 0, 0, 0, 0, 1.0f},            // 2 伊东友香
    {210, 216, 4, 2, 2, 1, 0, 8, 1.0f},           // 3 田村雪穗
    {112, 80, 29, 1, 4, 0, 0, 110, 0.9691218f},   // 4 山川清奈
    {297, 121, 5, 6, 3, 1, 0, 6, 1.020019f},      // 5 高桥纪惠
    {22, 95, 28, 6, 5, 0, 0, 2, 1.041031f},       // 6 今津千春
    {199, 239, 0, 1, 3, 0, 1, 2, 1.037685f},      // 7 汤山瑠美子
    {24, 186, 4, 3, 2, 0, 2, 1, 0.9674367f},      // 8 伊贺上美武
    {134, 130, 15, 0, 2, 0, 0, 4, 1.036852f},     // 9 户崎瞳
    {101, 220, 14, 6, 5, 1, 0, 2, 0.9663879f},    // 10 小泉由美惠
    {256, 171, 16, 7, 2, 0, 0, 2, 0.9810407f},    // 11 西原美沙惠
    {182, 134, 31, 1, 3, 0, 0, 6, 0.9855673f},    // 12 武田弘美
    {131, 3, 3, 2, 3, 0, 0, 8, 1.025745f},        // 13 平野爱美
    {299, 96, 0, 0, 0, 0, 0, 0, 1.006525f},       // 14 黑川千宏
    {132, 34, 2, 4, 1, 1, 0, 5, 0.9878055f},      // 15 御园薫
    {59, 177, 26, 5, 0, 0, 0, 8, 0.9955136f},     // 16 堤道代
    {3, 219, 2, 3, 3, 0, 0, 7, 1.020399f},        // 17 三浦由美
    {45, 149, 3, 3, 3, 1, 0, 1, 1.009932f},       // 18 吉田雅代
    {213, 125, 14, 2, 2, 1, 0, 6, 1.046724f},     // 19 町田春
    {87, 51, 3, 7, 0, 1, 2, 4, 0.9536393f},       // 20 安部久美子
    {268, 240, 14, 5, 4, 0, 0, 4, 0.9878134f},    // 21 近藤琉璃子
    {270, 160, 0, 2, 0, 0, 0, 3, 1.012593f},      // 22 酒井麻里子
    {119, 202, 28, 6, 0, 0, 0, 102, 0.9978412f},  // 23 岩井康子
    {222, 155, 2, 3, 4, 0, 0, 4, 1.02134f},       // 24 石川麻友子
    {174, 243, 4, 2, 1, 0, 0, 0, 0.9934374f},     // 25 森若
    {50, 36, 3, 3, 2, 0, 2, 5, 0.9505886f},       // 26 土屋和美
    {158, 222, 2, 2, 5, 0, 0, 0, 1.029777f},      // 27 松山百合绘
    {243, 114, 5, 7, 5, 0, 2, 101, 0.9909309f},   // 28 芦川菜菜子
    {211, 206, 14, 4, 3, 0, 0, 0, 1.011445f},     // 29 田森优子
    {190, 242, 0, 3, 1, 0, 0, 0, 1.001253f},      // 30 河合莲菜
    {118, 176, 2, 4, 2, 0, 0, 5, 0.996762f},      // 31 冈部道穗
    {69, 193, 15, 7, 4, 0, 0, 0, 1.032185f},      // 32 大森六美
    {114, 179, 27, 5, 2, 1, 1, 110, 1.014551f},   // 33 山田光子
    {242, 69, 3, 6, 5, 0, 2, 9, 1.042233f},       // 34 老田沙耶香
    {2, 12, 14, 4, 2, 0, 0, 7, 1.03701f},         // 35 三木彩香
    {156, 198, 0, 4, 4, 0, 1, 9, 1.020774f},      // 36 松原桃奈
    {261, 221, 14, 1, 0, 0, 2, 0, 1.006145f},     // 37 西田百合
    {54, 89, 1, 3, 3, 0, 0, 9, 1.0035f},          // 38 坂口智惠
    {206, 71, 25, 1, 4, 1, 0, 103, 1.023519f},    // 39 牧野泽子
    {259, 11, 0, 1, 5, 0, 2, 9, 1.004018f},       // 40 西川麻美
    {279, 166, 22, 2, 5, 0, 0, 1, 0.9911853f},    // 41 长南美香
    {26, 97, 23, 4, 2, 1, 0, 7, 0.9917696f},      // 42 佐野千穂
    {4, 143, 15, 2, 3, 0, 0, 100, 0.9945654f},    // 43 上原舞奈
    {43, 120, 1, 0, 2, 0, 0, 1, 1.004228f},       // 44 吉村和
    {44, 178, 0, 4, 3, 0, 0, 3, 1.019564f},       // 45 吉泽光惠
    {88, 133, 19, 1, 3, 1, 0, 5, 1.035874f},      // 46 安食弘子
    {100, 172, 17, 11, 4, 0, 0, 0, 1.043385f},    // 47 小川美咲
    {233, 140, 2, 3, 1, 0, 2, 0, kNoHeight},      // 48 稻木红
    {57, 132, 2, 2, 0, 1, 2, 0, kNoHeight},       // 49 堀内阳菜
    {84, 203, 2, 3, 1, 0, 2, 0, kNoHeight},       // 50 安泽弥生
    {289, 126, 2, 2, 2, 0, 2, 0, kNoHeight},      // 51 青木遥香
    {274, 15, 2, 2, 4, 0, 1, 0, kNoHeight},       // 52 野津步子
    {75, 190, 2, 3, 3, 1, 1, 0, kNoHeight},       // 53 大谷美代
    {11, 139, 2, 2, 4, 0, 2, 0, kNoHeight},       // 54 中松文子
    {70, 50, 2, 7, 1, 0, 1, 0, kNoHeight},        // 55 大河原银时
    {300, 104, 2, 4, 0, 0, 1, 0, kNoHeight},      // 56 黑田友子
    {193, 106, 2, 4, 1, 0, 0, 0, kNoHeight},      // 57 滨冈直惠
    {12, 119, 6, 1, 4, 1, 0, 0, kNoHeight},       // 58 中泽宁宁
};
// 48 students and 11 others give 59 rows, numbered 0 to 58.
static_assert(std::size(kPopulation) == 59);

// Person numbers, not class or seat numbers. They all lie below kStudents, and none of them
// appears in kSecondBodyGirls.
constexpr int kBoyNumbers[] = {7, 14, 22, 30, 34, 36, 38, 40, 44, 45};
constexpr int kSecondBodyGirls[] = {31, 37, 41, 47};

constexpr int kStudents = 48;
// The hair style table reaches 63 entries; the ones past the population stay 0.
constexpr size_t kHairStyleEntries = 63;

template <class T, class F>
std::vector<T> flatten(F&& fieldsOf) {
  // Values are laid out person by person. If fieldsOf returns w values for everyone, value k of
  // person n is at n * w + k; a differing count for one person would shift all who follow.
  std::vector<T> out;
  for (const Person& p : kPopulation)
    for (T v : fieldsOf(p)) out.push_back(v);
  return out;
}

}  // namespace

const std::vector<int>& nameNo() {
  // Two values per person, 118 in all. Person 9 is at elements 18 and 19, which hold 134 and 130.
  static const std::vector<int> t = flatten<int>([](const Person& p) {
    return std::vector<int>{p.familyName, p.givenName};
  });
  return t;
}

const std::vector<int>& hairEyeColor() {
  // Two values per person, hair before eyes: person 1 is at elements 2 and 3, which hold 7 and 2.
  static const std::vector<int> t = flatten<int>([](const Person& p) {
    return std::vector<int>{p.hairColor, p.eyeColor};
  });
  return t;
}

const std::vector<int>& revMeganeClubNo() {
  // Three values per person, 177 in all. Person 4 is at elements 12 to 14, which hold 0, 0 and
  // 110.
  static const std::vector<int> t = flatten<int>([](const Person& p) {
    return std::vector<int>{p.mirrored, p.glasses, p.club};
  });
  return t;
}

const std::vector<int>& hairNo() {
  static const std::vector<int> t = [] {
    std::vector<int> styles = flatten<int>([](const Person& p) { return std::vector<int>{p.hairStyle}; });
    // Grows the 59 styles to 63 by adding zeros at 59 to 62. With more than 63 persons resize
    // would instead cut off the last ones, so the constant has to grow with the population.
    styles.resize(kHairStyleEntries, 0);
    return styles;
  }();
  return t;
}

const std::vector<float>& sincho() {
  static const std::vector<float> t = [] {
    std::vector<float> heights;
    // Stops at the students, so kNoHeight never reaches a caller as a real height. The result has
    // 48 entries, and an index of 48 or more is out of range.
    for (int n = 0; n < kStudents; ++n) heights.push_back(kPopulation[n].height);
    return heights;
  }();
  return t;
}

// Any int may be passed: a negative number or one past the population is simply not found and
// gives false.
bool isBoyNumber(int n) { return std::ranges::find(kBoyNumbers, n) != std::end(kBoyNumbers); }
bool isSecondBodyGirl(int n) { return std::ranges::find(kSecondBodyGirls, n) != std::end(kSecondBodyGirls); }

}  // namespace director_tables
