// The name tables every person's name is drawn from: a Chinese text and its romanised form per index.
#include <iterator>

#include "game/director/main.h"

namespace {

// A row ties a Chinese text to its romanised form, and the row's position is the number by which a
// name is chosen. column() splits each of the two constexpr arrays into one vector per language,
// so the same index gives the same name in both. The pointers refer to string literals, and
// column() copies the text into std::string. A null pointer would be undefined behaviour there, so
// both fields must be set in each row.
struct NamePair {
  const char* chinese;
  const char* english;
};

// The numbers at the line ends are not the array indexes. Up to the mark 295 they run four behind:
// 上原 is marked 0 but is element 4, and 黑川 is marked 295 but is element 299. The last row, marked
// 300, is element 302. Indexes stored elsewhere, such as familyName in the population table, count
// from the first row: 3 means 三浦, and 23 means 伊东. Inserting, removing or sorting rows therefore
// renames people; a new name belongs at the end, with the size check below raised to match.
constexpr NamePair kFamilyNames[] = {
    {"三上", "Mikami"},
    {"三好", "Miyoshi"},
    {"三木", "Miki"},
    {"三浦", "Miura"},
    {"上原", "Uehara"},  // 0
    {"上田", "Ueda"},
    {"上野", "Ueno"},
    {"中川", "Nakagawa"},
    {"中岛", "Nakajima"},
    {"中村", "Nakamura"},  // 5
    {"中山", "Nakayama"},
    {"中松", "Nakamatu"},
    {"中泽", "Nakasawa"},
    {"中田", "Nakata"},
    {"中西", "Nakanishi"},  // 10
    {"中野", "Nakano"},
    {"丸山", "Maruyama"},
    {"久保", "Kubo"},
    {"久保田", "Kubota"},
    {"井上", "Inoue"},  // 15
    {"井口", "Iguchi"},
    {"今井", "Imai"},
    {"今津", "Imazu"},
    {"伊东", "Zuzu"},
    {"伊贺上", "Igaue"},  // 20
    {"伊泽", "Izawa"},
    {"佐野", "Sano"},
    {"佐藤", "Satoh"},
    {"佐佐木", "Sasaki"},
    {"佐久间", "Sakuma"},  // 25
    {"内田", "Uchida"},
    {"北村", "Kitamura"},
    {"北川", "Kitagawa"},
    {"原", "Hara"},
    {"原田", "Harada"},  // 30
    {"古川", "Furukawa"},
    {"古田", "Furuta"},
    {"吉川", "Yoshikawa"},
    {"吉冈", "Yoshioka"},
    {"吉井", "Yoshii"},  // 35
    {"吉野", "Yoshino"},
    {"吉本", "Yoshimoto"},
    {"吉原", "Yoshihara"},
    {"吉村", "Yoshimura"},
    {"吉泽", "Yosizawa"},  // 40
    {"吉田", "Yoshida"},
    {"和田", "Wada"},
    {"土井", "Doi"},
    {"土田", "Tsuchida"},
    {"土方", "Hijikata"},  // 45
    {"土屋", "Tuchiya"},
    {"坂本", "Sakamoto"},
    {"坂田", "Sakata"},
    {"坂上", "Sakagami"},
    {"坂口", "Sakaguchi"},  // 50
    {"堀", "Hori"},
    {"堀江", "Horie"},
    {"堀内", "Horiuchi"},
    {"堀田", "Hotta"},
    {"堤", "Tsumi"},  // 55
    {"增田", "Masuda"},
    {"大久保", "Ohkubo"},
    {"大塚", "Ohtsuka"},
    {"大岛", "Ohshima"},
    {"大川", "Ohkawa"},  // 60
    {"大木", "Ohki"},
    {"大村", "Ohmura"},
    {"大桥", "Ohhashi"},
    {"大野", "Ohno"},
    {"大森", "Ohmori"},  // 65
    {"大河原", "Ohgawara"},
    {"大泽", "Ohsawa"},
    {"大田", "Ohta"},
    {"大石", "Ohishi"},
    {"大西", "Ohnishi"},  // 70
    {"大谷", "Ohtani"},
    {"天野", "Amano"},
    {"太田", "Ota"},
    {"奥村", "Okumura"},
    {"奥田", "Okuda"},  // 75
    {"安井", "Yasui"},
    {"安田", "Yasuda"},
    {"安藤", "Andoh"},
    {"安西", "Anzai"},
    {"安泽", "Anzawa"},  // 80
    {"安达", "Adachi"},
    {"安原", "Yasuhara"},
    {"安部", "Abe"},
    {"安食", "Aziki"},
    {"宫本", "Miyamoto"},  // 85
    {"宫崎", "Miyazaki"},
    {"宫田", "Miyata"},
    {"宫下", "Miyashita"},
    {"宫川", "Miyagawa"},
    {"富田", "Tomita"},  // 90
    {"小山", "Koyama"},
    {"小岛", "Kojima"},
    {"小池", "Koike"},
    {"小林", "Kobayashi"},
    {"小野", "Ono"},  // 95
    {"小川", "Ogawa"},
    {"小泉", "Koizumi"},
    {"小田", "Oda"},
    {"小松", "Komatsu"},
    {"小西", "Konishi"},  // 100
    {"小野寺", "Onodera"},
    {"小仓", "Ogura"},
    {"尾崎", "Ozaki"},
    {"山下", "Yamashita"},
    {"山口", "Yamaguchi"},  // 105
    {"山内", "Yamauchi"},
    {"山本", "Yamamoto"},
    {"山川", "Yamakawa"},
    {"山崎", "Yamazaki"},
    {"山田", "Yamada"},  // 110
    {"山中", "Yamanaka"},
    {"山根", "Yamane"},
    {"冈本", "Okamoto"},
    {"冈部", "Okabe"},
    {"岩井", "Iwai"},  // 115
    {"岩田", "Iwata"},
    {"岩崎", "Iwasaki"},
    {"岩本", "Iwamoto"},
    {"岸", "Kishi"},
    {"岸本", "Kishimoto"},  // 120
    {"川口", "Kawaguchi"},
    {"川上", "Kawakami"},
    {"川村", "Kawamura"},
    {"市川", "Ichikawa"},
    {"平井", "Hirai"},  // 125
    {"平田", "Hirata"},
    {"平野", "Hirano"},
    {"御园", "Misono"},
    {"德永", "Tokunaga"},
    {"户崎", "Tozaki"},  // 130
    {"户田", "Toda"},
    {"新井", "Arai"},
    {"新田", "Nitta"},
    {"斋藤", "Saitoh"},
    {"星野", "Hoshino"},  // 135
    {"本田", "Honda"},
    {"服部", "Hattori"},
    {"望月", "Mochizuki"},
    {"木下", "Kinoshita"},
    {"木村", "Kimura"},  // 140
    {"杉山", "Sugiyama"},
    {"杉本", "Sugimoto"},
    {"杉田", "Sugita"},
    {"村上", "Murakami"},
    {"村田", "Murata"},  // 145
    {"村井", "Murai"},
    {"东", "Azuma"},
    {"松下", "Matsushita"},
    {"松井", "Matsui"},
    {"松本", "Matsumoto"},  // 150
    {"松村", "Matsumura"},
    {"松原", "matubara"},
    {"松冈", "Matsuoka"},
    {"松山", "Matuyama"},
    {"松田", "Matsuda"},  // 155
    {"松尾", "Matsuo"},
    {"林", "Hayashi"},
    {"柏木", "Kashiwagi"},
    {"柳田", "Yanagida"},
    {"柴田", "Shibata"},  // 160
    {"栗原", "Kurihara"},
    {"根本", "Nemoto"},
    {"樱井", "Sakurai"},
    {"桑原", "Kuwabara"},
    {"桥本", "Hashimoto"},  // 165
    {"桐谷", "Kiritani"},
    {"梅田", "Umeda"},
    {"植村", "Uemura"},
    {"森下", "Morishita"},
    {"森", "Mori"},  // 170
    {"森田", "Morita"},
    {"森本", "Morimoto"},
    {"横山", "Yokoyama"},
    {"横田", "Yokota"},
    {"桥口", "Hashiguchi"},  // 175
    {"樋口", "Higuchi"},
    {"武藤", "Mutoh"},
    {"武田", "Takeda"},
    {"水野", "Mizuno"},
    {"永井", "Nagai"},  // 180
    {"永田", "Nagata"},
    {"池田", "Ikeda"},
    {"泽田", "Sawada"},
    {"河野", "Kohno"},
    {"河田", "Kawata"},  // 185
    {"河合", "Kawai"},
    {"浅野", "Asano"},
    {"浜田", "Hamada"},
    {"滨冈", "Hamaoka"},
    {"清水", "Shimizu"},  // 190
    {"渡边", "Watanabe"},
    {"渡部", "Watabe"},
    {"熊谷", "Kumagai"},
    {"片山", "Katayama"},
    {"汤山", "Yuyama"},  // 195
    {"片冈", "Kataoka"},
    {"牛田", "Ushida"},
    {"狩野", "Kanoh"},
    {"猪俣", "Inomata"},
    {"玉井", "Tamai"},  // 200
    {"田中", "Tanaka"},
    {"牧野", "Makino"},
    {"田口", "Taguchi"},
    {"田边", "Tanabe"},
    {"田岛", "Tajima"},  // 205
    {"田村", "Tamura"},
    {"田森", "Tamori"},
    {"田代", "Tashiro"},
    {"町田", "Machida"},
    {"白井", "Shirai"},  // 210
    {"白石", "Shiraishi"},
    {"白川", "Shirakawa"},
    {"相马", "Sohma"},
    {"真田", "Sanada"},
    {"矢野", "Yano"},  // 215
    {"石井", "Ishii"},
    {"石田", "Ishida"},
    {"石川", "Isikawa"},
    {"石原", "Ishihara"},
    {"石桥", "Ishibashi"},  // 220
    {"福田", "Fukuda"},
    {"福井", "Fukui"},
    {"福岛", "Fukushima"},
    {"秋山", "Akiyama"},
    {"秋田", "Akita"},  // 225
    {"稻叶", "Inaba"},
    {"稻垣", "Inagaki"},
    {"稻田", "Inada"},
    {"稻木", "Inagi"},
    {"立花", "Tachibana"},  // 230
    {"竹内", "Takeuchi"},
    {"竹下", "Takeshita"},
    {"筒井", "Tsutsui"},
    {"菅野", "Kanno"},
    {"篠原", "Shinohara"},  // 235
    {"米田", "Yoneda"},
    {"细川", "Hosokawa"},
    {"老田", "Rohta"},
    {"芦川", "Asikawa"},
    {"花田", "Hanada"},  // 240
    {"若林", "Wakabayashi"},
    {"若松", "Wakamatsu"},
    {"草野", "Kusano"},
    {"荒木", "Araki"},
    {"菅原", "Sugawara"},  // 245
    {"菊池", "Kikuchi"},
    {"萩原", "Hagiwara"},
    {"莲沼", "Hasunuma"},
    {"藤井", "Fujii"},
    {"藤田", "Fujita"},  // 250
    {"藤原", "Fujiwara"},
    {"西原", "Nisihara"},
    {"西村", "Nishimura"},
    {"西山", "Nishiyama"},
    {"西川", "Nisikawa"},  // 255
    {"西野", "Nishino"},
    {"西田", "Nisida"},
    {"西尾", "Nishio"},
    {"角田", "Tsunoda"},
    {"谷口", "Taniguchi"},  // 260
    {"远藤", "Endoh"},
    {"近江", "Ohmi"},
    {"近田", "Chikada"},
    {"近藤", "Kondoh"},
    {"进藤", "Shindoh"},  // 265
    {"酒井", "Sakai"},
    {"野口", "Noguchi"},
    {"野村", "Nomura"},
    {"野田", "Noda"},
    {"野津", "Nozu"},  // 270
    {"金子", "Kaneko"},
    {"铃木", "Suzuki"},
    {"长冈", "Nagaoka"},
    {"长谷川", "Hasegawa"},
    {"长南", "Chonan"},  // 275
    {"长野", "Nagano"},
    {"长尾", "Nagao"},
    {"关", "Seki"},
    {"阿久津", "Akutsu"},
    {"关口", "Sekiguchi"},  // 280
    {"难波", "Nanba"},
    {"前田", "Maeda"},
    {"青山", "Aoyama"},
    {"青田", "Aota"},
    {"青木", "Aoki"},  // 285
    {"饭", "Ii"},
    {"饭田", "Iida"},
    {"饭冈", "Iioka"},
    {"香川", "Kagawa"},
    {"马场", "Baba"},  // 290
    {"高木", "Takagi"},
    {"高田", "Takada"},
    {"高桥", "Takahasi"},
    {"高野", "Takano"},
    {"黑川", "Kurokawa"},  // 295
    {"黑田", "Kuroda"},
    {"黑木", "Kuroki"},
    {"龟井", "Kamei"},  // 300
};
// Stops the build when a row is added or lost, which would shift the indexes behind it. It cannot
// notice two rows changing places. Valid indexes are 0 to 302, and the population table uses them
// up to 300, for person 56.
static_assert(std::size(kFamilyNames) == 303);

// The line-end marks run four behind the array index here as well: 葵 is marked 0 but is element 4,
// and 若菜 is marked 240 but is element 244. The last row is the exception, since 和歌子 is both marked
// 245 and element 245. A Chinese text does not identify a row by itself: 明 stands at element 6 as
// Akari and at element 8 as Akira. Code that needs the romanised form must carry the index across,
// not search for the Chinese text.
constexpr NamePair kGivenNames[] = {
    {"爱", "Ai"},          {"爱子", "Aiko"},      {"爱华", "Aika"},
    {"爱美", "Aimi"},      {"葵", "Aoi"},  // 0
    {"茜", "Akane"},       {"明", "Akari"},       {"秋子", "Akiko"},
    {"明", "Akira"},       {"明美", "Akemi"},  // 5
    {"朝子", "Asako"},     {"麻美", "Asami"},     {"彩香", "Ayaka"},
    {"彩", "Aya"},         {"绫子", "Ayako"},  // 10
    {"步子", "Ayuko"},     {"步美", "Ayumi"},     {"杏", "An"},
    {"杏奈", "Anna"},      {"郁子", "Ikuko"},  // 15
    {"泉", "Izumi"},       {"伊织", "Iori"},      {"歌子", "Utako"},
    {"梅子", "Umeko"},     {"绘美", "Emi"},  // 20
    {"绘里", "Eri"},       {"绘里子", "Eriko"},   {"英子", "Eiko"},
    {"悦子", "Etsuko"},    {"乙女", "Otome"},  // 25
    {"织江", "Orie"},      {"香", "Kaori"},       {"加奈", "Kana"},
    {"加代子", "Kayoko"},  {"薫", "Kaoru"},  // 30
    {"和子", "Kazuko"},    {"和美", "Kazumi"},    {"佳奈子", "Kanako"},
    {"佳苗", "Kanae"},     {"香澄", "Kasumi"},  // 35
    {"克子", "Katsuko"},   {"君子", "Kimiko"},    {"清子", "Kiyoko"},
    {"京子", "Kyoko"},     {"桐子", "Kiriko"},  // 40
    {"菊", "Kiku"},        {"绢", "Kinu"},        {"喜代", "Kiyo"},
    {"银子", "Ginko"},     {"国子", "Kuniko"},  // 45
    {"银时", "Gintoki"},   {"久美子", "Kumiko"},  {"胡桃", "Kurumi"},
    {"惠子", "Keiko"},     {"琴", "Koto"},  // 50
    {"琴美", "Kotomi"},    {"小春", "Koharu"},    {"小雪", "Koyuki"},
    {"胡蝶", "Kocho"},     {"幸子", "Sachiko"},  // 55
    {"早苗", "Sanae"},     {"早纪", "Saki"},      {"樱", "Sakura"},
    {"樱子", "Sakurako"},  {"聪子", "Satoko"},  // 60
    {"里美", "Satomi"},    {"沙织", "Saori"},     {"小夜", "Sayo"},
    {"沙罗", "Sara"},      {"沙耶香", "Sayaka"},  // 65
    {"纱英", "Sae"},       {"泽子", "Sawako"},    {"静", "Shizuka"},
    {"静江", "Shizue"},    {"志保", "Shiho"},  // 70
    {"诗织", "Shiori"},    {"忍", "Shinobu"},     {"雫", "Shizuku"},
    {"翔子", "Shoko"},     {"铃", "Suzu"},  // 75
    {"清奈", "Seina"},     {"铃香", "Suzuka"},    {"澄子", "Sumiko"},
    {"世津子", "Setsuko"}, {"园子", "Sonoko"},  // 80
    {"妙子", "Taeko"},     {"贵子", "Takako"},    {"珠美", "Tamami"},
    {"多惠", "Tae"},       {"智惠", "Chie"},  // 85
    {"千代", "Chiyo"},     {"千夏", "Chinatsu"},  {"千鹤", "Chizuru"},
    {"千草", "Chigusa"},   {"千岁", "Chitose"},  // 90
    {"千春", "Chiharu"},   {"千宏", "Chihiro"},   {"千穂", "Chiho"},
    {"月子", "Tsukiko"},   {"椿", "Tsubaki"},  // 95
    {"翼", "Tsubasa"},     {"照子", "Teruko"},    {"登美子", "Tomiko"},
    {"友香", "Zizade"},    {"友子", "Tomoko"},  // 100
    {"友美", "Tomomi"},    {"直惠", "Naoe"},      {"奈绪", "Nao"},
    {"直美", "Naomi"},     {"夏美", "Natsumi"},  // 105
    {"夏子", "Natsuko"},   {"七海", "Nanami"},    {"菜穗", "Naho"},
    {"奈奈", "Nana"},      {"菜菜子", "Nanako"},  // 110
    {"奈美", "Nami"},      {"成美", "Narumi"},    {"虹", "Niji"},
    {"音色", "Neiro"},     {"宁宁", "Nene"},  // 115
    {"和", "Nodoka"},      {"纪惠", "Norie"},     {"纪子", "Noriko"},
    {"叶月", "Hazuki"},    {"花", "Hana"},  // 120
    {"春", "Haru"},        {"遥香", "Haruka"},    {"春美", "Harumi"},
    {"春奈", "Haruna"},    {"光", "Hikari"},  // 125
    {"瞳", "Hitomi"},      {"日向子", "Hinako"},  {"阳菜", "Hinata"},
    {"弘子", "Hiroko"},    {"弘美", "Hiromi"},  // 130
    {"寻", "Hiro"},        {"风香", "Fuka"},      {"芙美", "Fumi"},
    {"双叶", "Futaba"},    {"文子", "Fumiko"},  // 135
    {"红", "Beni"},        {"穗乃香", "Honoka"},  {"萤", "Hotaru"},
    {"舞奈", "Maina"},     {"舞", "Mai"},  // 140
    {"真纪", "Maki"},      {"真琴", "Makoto"},    {"雅美", "Masami"},
    {"雅子", "Masako"},    {"雅代", "Masayo"},  // 145
    {"真澄", "Masumi"},    {"真知子", "Machiko"}, {"真奈美", "Manami"},
    {"真由", "Mayu"},      {"真由美", "Mayumi"},  // 150
    {"麻友子", "Mayuko"},  {"茉莉", "Mari"},      {"麻耶", "Maya"},
    {"丸美", "Marumi"},    {"茉奈", "Mana"},  // 155
    {"麻里子", "Mariko"},  {"美绪", "Mio"},       {"美穗", "Miho"},
    {"美纪", "Miki"},      {"瑞希", "Mizuki"},  // 160
    {"美奈", "Mina"},      {"美香", "Mika"},      {"美和", "Miwa"},
    {"美铃", "Misuzu"},    {"美里", "Misato"},  // 165
    {"美沙", "Misa"},      {"美沙惠", "Misae"},   {"美咲", "Misaki"},
    {"美智子", "Michiko"}, {"满", "Mitsuru"},  // 170
    {"绿", "Midori"},      {"道穗", "Michiho"},   {"道代", "Michiyo"},
    {"光惠", "Mitue"},     {"光子", "Mituko"},  // 175
    {"南", "Minami"},      {"实", "Minori"},      {"深雪", "Miyuki"},
    {"都", "Miyako"},      {"雅", "Miyabi"},  // 180
    {"未来", "Miku"},      {"美武", "Mimu"},      {"美羽", "Miu"},
    {"美优", "Miyu"},      {"美夜", "Miya"},  // 185
    {"美代", "Miyo"},      {"睦子", "Mutsuko"},   {"宗子", "Muneko"},
    {"六美", "Mutumi"},    {"惠", "Megumi"},  // 190
    {"芽衣", "Mei"},       {"萌", "Moe"},         {"桃子", "Momoko"},
    {"桃奈", "Mona"},      {"百惠", "Momoe"},  // 195
    {"森子", "Moriko"},    {"八重", "Yae"},       {"康子", "Yasuko"},
    {"弥生", "Yayoi"},     {"柚", "Yuzu"},  // 200
    {"由香", "Yuka"},      {"优子", "Yuhko"},     {"优美", "Yuhmi"},
    {"由纪", "Yuki"},      {"由纪子", "Yukiko"},  // 205
    {"雪乃", "Yukino"},    {"幸惠", "Yukie"},     {"雪菜", "Yukina"},
    {"由佳里", "Yukari"},  {"夕子", "Yuko"},  // 210
    {"柚月", "Yuzuki"},    {"雪穗", "Yukiho"},    {"梦", "Yume"},
    {"梦子", "Yumeko"},    {"由美", "Yumi"},  // 215
    {"由美惠", "Yumie"},   {"百合", "Yuri"},      {"百合绘", "Yurie"},
    {"百合子", "Yuriko"},  {"阳子", "Yoko"},  // 220
    {"良子", "Yoshiko"},   {"芳江", "Yoshie"},    {"佳美", "Yoshimi"},
    {"依子", "Yoriko"},    {"米", "Yone"},  // 225
    {"兰", "Ran"},         {"丽", "Rei"},         {"丽奈", "Reina"},
    {"理惠", "Rie"},       {"理香", "Rika"},  // 230
    {"理菜", "Rina"},      {"理子", "Riko"},      {"凛子", "Rinko"},
    {"琉衣", "Rui"},       {"瑠美子", "Rumiko"},  // 235
    {"琉璃子", "Ruriko"},  {"玲子", "Reiko"},     {"莲菜", "Rena"},
    {"若", "Waka"},        {"若菜", "Wakana"},  // 240
    {"和歌子", "Wakako"},                       // 245
};
// Valid indexes are 0 to 245, and the highest one the population table uses is 243, for person 25.
// As with the family names, only the row count is checked, not the order.
static_assert(std::size(kGivenNames) == 246);

// N is deduced from the array passed by reference, so the length always matches the table and
// cannot be given wrongly. A plain pointer would not compile. The member pointer selects the
// language, which lets one function serve both languages and both tables.
template <size_t N>
std::vector<std::string> column(const NamePair (&rows)[N], const char* NamePair::*language) {
  std::vector<std::string> texts;
  // The final size is known, so the vector allocates once instead of growing and moving its
  // strings; the result would be the same without this.
  texts.reserve(N);
  // Appends in row order without skipping or merging duplicates, so element i of the result comes
  // from row i. For kFamilyNames, row 3 gives "三浦" with &NamePair::chinese and "Miura" with
  // &NamePair::english.
  for (const NamePair& row : rows) texts.emplace_back(row.*language);
  return texts;
}

}  // namespace

// fnames holds the family names and lnames the given names, so the two kinds of index must not be
// swapped. Person 17 has the pair 3 and 219: fnames[3] is "三浦" and lnames[219] is "由美", which
// together make 三浦由美. These four vectors are filled during static initialisation, unlike the
// function-local tables of director_tables, so an initialiser of a static object in another source
// file must not rely on them being ready. The constexpr arrays they read need no such care.
const std::vector<std::string> Main::fnames = column(kFamilyNames, &NamePair::chinese);
// Runs parallel to fnames, so fnamesE[i] is the romanised form of fnames[i]. The romanised text is
// stored and not computed, and its spelling of long vowels varies: 大田 is "Ohta" while 太田 is "Ota".
// It cannot be regenerated from the Chinese text.
const std::vector<std::string> Main::fnamesE = column(kFamilyNames, &NamePair::english);
// Has 246 entries against 303 in fnames, so a random given name needs its own upper bound; a
// family index above 245 would read past the end here.
const std::vector<std::string> Main::lnames = column(kGivenNames, &NamePair::chinese);
// Uses the same index as lnames, which is the only thing that tells the two 明 rows apart:
// lnamesE[6] is "Akari" and lnamesE[8] is "Akira".
const std::vector<std::string> Main::lnamesE = column(kGivenNames, &NamePair::english);
