// The help tips of the play screen's help button, one table per platform and language.
#include <initializer_list>
#include <utility>

#include "game/director/tables.h"

namespace director_tables {

namespace {

using Rows = std::initializer_list<std::pair<int, int>>;

// The rows first..last (inclusive) of each range, in order.
std::vector<std::string> rowsOf(const std::vector<std::string>& table, Rows ranges) {
  // The result holds copies, so it does not depend on the source table afterwards. Ranges are
  // taken in the order given and are neither sorted nor merged: {0, 5}, {9, 12} puts rows 0..5 at
  // 0..5 and rows 9..12 at 6..9, while two overlapping ranges would show the shared rows twice.
  std::vector<std::string> out;
  // Both ends count, so a single row is written with the same number twice, as {17, 17}, and a
  // range whose first is above its last adds nothing. The subscript does no bounds check: first
  // must not be negative and last must stay below table.size(), which is 60 for helpE() and 59 for
  // HelpSpa(). Shortening one of those tables therefore means checking the ranges cut from it.
  for (auto [first, last] : ranges)
    for (int i = first; i <= last; ++i) out.push_back(table[static_cast<size_t>(i)]);
  // The range list is a view of a temporary array that lives until the call's full expression
  // ends. Returning the strings by value leaves nothing pointing into it; keeping the list itself
  // for later use would not work.
  return out;
}

// Chains lists end to end, keeping the order within and between them; an empty part adds nothing.
// The iOS tables use it to set tips worded for that build between rows picked by rowsOf. The
// elements of an initializer list are const, so the strings are copied out and cannot be moved, a
// cost paid once because the callers keep the result in a static.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  // Inserting at end() makes a part begin where the one before it stopped. With parts of 34, 2 and
  // 5 strings, as in helpE_iOS(), the second begins at index 34 and the third at 36, and 41
  // strings come out.
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

}  // namespace

// Built on the first call and kept until the program exits, so the returned reference stays valid
// for callers that hold on to it. A static inside the function, unlike one at namespace scope,
// exists whenever it is asked for, even from the static initialiser of another file, and C++ lets
// one thread build it while others wait.
const std::vector<std::string>& help() {
  // 81 tips, 0..80. A tip's number is its position; the trailing numbers are comments that nothing
  // checks, so inserting or removing a line means renumbering those after it. Rows 0..58 treat the
  // same subjects as rows 0..58 of helpE(), but the two part at 59: the karate club here, handing
  // over a pistol there, which is row 60 here.
  static const std::vector<std::string> tips = {
      "伊藤智子的教室在二楼正门侧的尽头",                           // 0
      "扫帚可以用来擦拭血迹并加快飞行速度",                         // 1
      "按住“(R)飞行”可以持续上升",                                  // 2
      "当对喜欢的人的评价超过150时，会出现心形图标",                // 3
      "伊藤智子的更衣室储物柜在小卖部那边最里面",                   // 4
      "把零食送给同学可以增加评价",                                 // 5
      "在僵尸背景音乐播放时，即使射击同学也算作意外",               // 6
      "僵尸的尸体可以在小卖部以100元出售",                          // 7
      "如果小卖部的店员死亡，将无法购物",                           // 8
      "相机的旋转灵敏度可以在设置中更改",                           // 9
      "如果觉得走路麻烦，可以从设置中进行瞬间移动",                 // 10
      "社团活动时间可以和网球部一起踢球玩",                         // 11
      "社团活动时间可以和游泳部一起踢球玩",                         // 12
      "可以偷走同学的零食和饮料",                                   // 13
      "可以将某人从空中推下去",                                     // 14
      "对僵尸的头部和身体攻击效果加倍",                             // 15
      "子弹可以在小卖部以500元的价格追加购买",                      // 16
      "评价每小时会逐渐恢复到0",                                    // 17
      "如果在新游戏中没有出现僵尸，可以在设置中更改发生数量",       // 18
      "可以在更衣室储物柜或设置中更换衣服",                         // 19
      "加入社团可以通过与社长交谈后选择“加入”",                     // 20
      "退出社团后将变为无所属状态",                                 // 21
      "即使没有被老师看到杀人行为，被看到的学生也会去报警",         // 22
      "当无法移动时，可以通过设置中的位置移动来避开",               // 23
      "使用斧头可以攻击爬行的僵尸",                                 // 24
      "挥动棒球棍和椅子时不会被老师训斥",                           // 25
      "使用“跟我来”指令时，对方会跟随你",                           // 26
      "当对方的评价超过50时，可以“告白”",                           // 27
      "对方越喜欢你，告白的成功率越高",                             // 28
      "成为恋人后，可以使用接吻功能",                               // 29
      "在恋人面前与其他人接吻会让恋人生气",                         // 30
      "当评价低于0时，恋人关系将解除",                              // 31
      "如果被老师看到接吻行为，会被抓住",                           // 32
      "即使老师在附近，只要没有被看到，就可以接吻而不被训斥",       // 33
      "如果拖拽老师，释放时会被抓住",                               // 34
      "僵尸不会袭击Vuruzu和Naoko",                                  // 35
      "即使老师死了，第二天也会复活",                               // 36
      "实际上支持虚拟现实",                                         // 37
      "可以连接XBOX360游戏手柄进行游戏",                            // 38
      "背景音乐的音量可以从100%调节到静音",                         // 39
      "如果不想看到血迹，可以在设置中禁用",                         // 40
      "可以与异性或同性告白",                                       // 41
      "可以与异性或同性接吻",                                       // 42
      "当肚子饿了，情绪会下降，步行速度变慢",                       // 43
      "疲劳时，情绪会下降，步行速度变慢",                           // 44
      "如果累了，站着或坐下可以恢复",                               // 45
      "忍耐上厕所会降低情绪",                                       // 46
      "当无法坐在通常可以坐的椅子上时，可能是有人要坐在那里",       // 47
      "洗澡可以恢复HP",                                             // 48
      "在恋人面前与他人告白会让恋人生气",                           // 49
      "即使彼此的评价较低，恋人状态下也可以接吻",                   // 50
      "吃南瓜会死掉，所以不要吃",                                   // 51
      "吃南瓜会死掉，所以不要把它给别人",                           // 52
      "把南瓜交给小卖部的店员可以得到200元",                        // 53
      "把大锅交给小卖部的店员可以得到300元",                        // 54
      "使用大锅可以将僵尸变回人类",                                 // 55
      "大锅和南瓜隐藏在学校及周边区域",                             // 56
      "如果缺钱了，可以找到大锅和南瓜换钱",                         // 57
      "把零食或饮料交给小卖部的店员可以得到50元",                   // 58
      "加入空手道部后，踢击攻击会稍微增强",                         // 59
      "把手枪交给同学，他们会帮忙攻击僵尸",                         // 60
      "如果动作卡顿，可以尝试隐藏阴影、低模式、设置警察人数为0等",  // 61
      "在女仆咖啡厅，向客人递交订单可以获得金钱和评价",             // 62
      "拿着注射器靠近药物可以吸取药液",                             // 63
      "女仆可以将变成僵尸的学生恢复正常",                           // 64
      "警察的数量可以设置为0~5",                                    // 65
      "女仆咖啡厅位于学校正门前",                                   // 66
      "药物散落在校园内各处",                                       // 67
      "可以举起校园内的石头",                                       // 68
      "如果想停止“跟我来”指令，选择“再见”即可分开",                 // 69
      "安眠药的效果持续3分钟",                                      // 70
      "打开自动摄像头后，可以省略屏幕右侧的摄像头操作",             // 71
      "受到攻击的Vuruzu会呼叫伙伴",                                 // 72
      "护士可以复活死去的学生和老师",                               // 73
      "校长在上课时间会在校园内巡逻",                               // 74
      "任务奖励可以从校长那里领取",                                 // 75
      "可以与恋人牵手",                                             // 76
      "在老师面前接吻会被抓住",                                     // 77
      "挥动武器会被老师抓住，但棒球棍和椅子除外",                   // 78
      "把手枪或步枪交给学生，他们会帮忙攻击僵尸",                   // 79
      "可以用盾牌防御Vuruzu的枪击",                                 // 80
  };
  // The tables differ in length: 81 here, 60 in helpE(), 59 in HelpSpa(), and 37, 41 and 55 in the
  // Japanese, English and Spanish iOS ones. A tip number picked for one of them may lie outside
  // another, so the bound has to come from size() of the table in use.
  return tips;
}

// These tips are also the source from which helpE_iOS() takes rows by number. A wording changed
// here shows up there too if its row is listed, but inserting or removing a tip shifts the rows
// behind it, and the ranges there must move along. A tip inserted before row 8, for example, would
// make {9, 12} start with the old row 8, on the dead store clerk, which that table leaves out.
const std::vector<std::string>& helpE() {
  // Money is written in dollars, one for a hundred of the unit in help(): the zombie body in row 7
  // brings $1 against 100, the bullets in row 16 cost $5 against 500, and a sweet in row 58 brings
  // $0.5 against 50. Amounts and thresholds are plain words in the text; nothing here reads them
  // from the game's values, so a changed price has to be carried into the tips by hand.
  static const std::vector<std::string> tips = {
      "Vuzodu Rovu's classroom is at the end of the second floor main gate side",                 // 0
      "the broom wipe the blood and increase the flying speed",                                   // 1
      "'(R)fly' keeps pushing and fly keep raising ",                                             // 2
      "Heartmark will appear if the rating for a favorite person exceeds 150",                    // 3
      "Vuzodu Rovu's locker is the most back from the shop at the locker room ",                  // 4
      "Evaluation increases if you give sweets to classmate/teacher",                             // 5
      "Treatment of classmates during Zombie BGM also handling accidents",                        // 6
      "The dead body of zombies can be sold at the shop at $1",                                   // 7
      "When a store clerk dies, you will not be able to shop",                                    // 8
      "Camera rotation sensitivity can be changed by Setup",                                      // 9
      "If walking is troublesome, you can move instantaneously from Setup",                       // 10
      "Club activities time, you can kick and play the ball with the tennis club members",        // 11
      "Club activities time, you can kick the ball with the swimming club members and play",      // 12
      "You can steal sweets and drinks of classmates",                                            // 13
      "Can somebody drop from the sky",                                                           // 14
      "The attack on the zombie's head and body doubles the effect",                              // 15
      "Gun bullets can purchase additional $5 at the shop",                                       // 16
      "Evaluation gradually returns to 0 every hour",                                             // 17
      "NEW GAME though if zombies do not come out change occurred in Setup",                      // 18
      "Change clothes can be done in locker room or Setup or myhome",                             // 19
      "Enable 'join club' when speaking to the club leader",                                      // 20
      "When you quit from club activities you become independent",                                // 21
      "Even if a murderer can not be seen by a teacher, the student who watched goes to report",  // 22
      "When it becomes impossible to move, it can be avoided by moving the location of Setup",    // 23
      "If you use Axe, you can attack crawling zombies",                                          // 24
      "The bat and the chair can not get angry by the teacher even if you swing",                 // 25
      "(Y)message 'Follow me'command make everyone follow you",                                   // 26
      "You can ask him/her out if your evaluation to the partner exceeds 50 ",                    // 27
      "Asking him/her out is easy to succeed as much as you are loved",                           // 28
      "You can Kiss with your lovers",                                                            // 29
      "Lovers get mad when kissing another person in front of a lover",                           // 30
      "Lovers relationship will be resolved when evaluation falls below 0",                       // 31
      "Teachers got you when teachers see a your kiss",                                           // 32
      "If teacher can't see even if they are nearby, you can kiss and get not angry",             // 33
      "If you drag the teacher, she got you when you release her",                                // 34
      "Zombies don't attack Vuruzu and Naoko",                                                    // 35
      "Even if the teachers die it will revive the next day",                                     // 36
      "Actually , this game equips virtual reality mode",                                         // 37
      "XBOX 360 game pad can also connect and play",                                              // 38
      "BGM volume can be adjusted from 100% to silence",                                          // 39
      "If you don't want to see blood splashes you can disable it in Setup",                      // 40
      "Love confession is possible for both sexes",                                               // 41
      "Kissing is possible with both sexes",                                                      // 42
      "When you get hungry, your emotion are reduced and the walking speed slows down",           // 43
      "When you get tired, your emotion decline and your walking speed slows down",               // 44
      "If you stop walking or sitdown, your power will recover gradually",                        // 45
      "To put up with a toilet will reduce emotion",                                              // 46
      "When you can't sit, someone is coming to sit there",                                       // 47
      "HP will recover when you take a bath",                                                     // 48
      "Lovers get mad when confessing to a different person in front of them",                    // 49
      "In the state of lover you can kiss even if each other's evaluation is low",                // 50
      "Pumpkin does not eat when you eat, because you die,",                                      // 51
      "Do not hand pumpkin to someone as he dies,",                                               // 52
      "Pumpkin gets $2 when handed to the shop clerk at the shop",                                // 53
      "The Cauldron gets $3 when given to the clerk at the shop",                                 // 54
      "If you use Cauldron, you can restore human from zombie",                                   // 55
      "Cauldrons and Pumpkins are hidden in school and surroundings",                             // 56
      "If you are in trouble with money, find out Cauldrons and Pumpkins and try cashing out",    // 57
      "If you hand sweet or drink to shop clerk ,you give $0.5",                                  // 58
      "Give a pistol to a classmate, She/He will attack the zombies",                             // 59
  };
  // A tip appended after row 59 leaves the ranges of helpE_iOS() on the same texts, but it does
  // not reach that table until the last range there, {55, 59}, is extended.
  return tips;
}

// The numbers do not follow helpE() throughout. Changing clothes is row 18 here and 19 there,
// because the English tip on zombies that do not come out has no row here, and rows 25 and 35 here
// have no English counterpart. A range list written for one of the two tables would pick other
// subjects from the other.
const std::vector<std::string>& HelpSpa() {
  // 59 tips, 0..58. Row 6 is written as two literals without a comma between them, which C++ joins
  // into one string. A comma there would make two tips of it and push rows 7..58 up by one, so the
  // ranges of HelpSpa_iOS() would pick the wrong texts. The reverse holds too: a comma forgotten
  // between two tips merges them without an error.
  static const std::vector<std::string> tips = {
      "el salon de clases de Vuzodu Rovu esta al final del segundo piso, del lado de la puerta principal",  // 0
      "La escoba limpia la sangre y aumenta la velocidad de vuelo",                                         // 1
      "Manten presionado (R) para volar y seguir subiendo",                                                 // 2
      "Un Corazon puede aparecer cuando el contador de una persona favorita sobrepasa los 150",             // 3
      "El casillero de Vuzodu Rovu es el ultimo, contando desde la tienda",                                 // 4
      "El puntaje de evaluacion aumenta si le das dulces al maestro o companeros",                          // 5
      "El comportamiento de los companeros de clase puede ser algo accidentado durante la musica de fondo de los "
      "zombies",                                                                                                   // 6
      "Los cuerpos (muertos) de los zombies pueden venderse por $1 en la tienda",                                  // 7
      "Cuando el empleado que atiende la tienda muere, no podras comprar",                                         // 8
      "La sensibilidad de la rotacion de la camara puede cambiarse en los ajustes",                                // 9
      "Si te es molesto caminar, puedes hacerlo instantaneamente desde los ajustes",                               // 10
      "Durante la hora de actividades en el club, puedes jugar con la pelota con los miembros del club de tenis",  // 11
      "Durante la hora de actividades, puedes jugar con la pelota con los miembros del club de natacion",          // 12
      "Puedes robar dulces y bebidas a tus companeros de clases",                                                  // 13
      "A veces, caen objetos del cielo",                                                                           // 14
      "Atacar a un zombie en la cabeza o cuerpo duplica el efecto",                                                // 15
      "Las balas pueden comprarse  desde $5 en la tienda",                                                         // 16
      "El puntaje de evaluacion ira descendiendo con el tiempo",                                                   // 17
      "Puedes cambiarte de ropa en la sala de casilleros, en los ajustes o en la casa",                            // 18
      "Puedes entrar a un club hablando con el lider del mismo",                                                   // 19
      "Cuando sales de las actividades de un club, eres libre",                                                    // 20
      "Aunque un maestro no te vea hacer algo malo, otro estudiante puede reportarte",                             // 21
      "Si te es imposible moverte, puedes tartar de hacerlo desde los ajustes",                                    // 22
      "Si usas un hacha, puedes atacar zombies arrastrandose",                                                     // 23
      "El bate y la silla no pondran furioso al maestro",                                                          // 24
      "Puedes secuestrar a alguien si lo arrastras y lo llevas lejos",                                             // 25
      "Si escribes 'Follow me', en los mensajes, haras que cualquiera te siga",                                    // 26
      "Puedes inviter a salir a alguien si tu puntaje de evaluacion pasa los 50",                                  // 27
      "Puedes preguntar a alguien para saber cuanto te ama",                                                       // 28
      "trata de besar a aguien si su puntaje de evaluaciones pasa los 100",                                        // 29
      "Tu novio se enojara si besas a otra persona frente a el",                                                   // 30
      "La relacion con tu novio termina si el puntaje de la evaluacion cae a 0",                                   // 31
      "Los maestros te agarraran si te ven besandote",                                                             // 32
      "Aunque estes cerca de un maestro, si no te ve, no se enojara cuando beses a aguien",                        // 33
      "Si agarras a un maestro, el hara lo mismo cuando lo sueltes",                                               // 34
      "Si robas la bebida o dulce de un maestro, tratara de agarrarte",                                            // 35
      "Los Zombies no atacan Vuruzu,Naoko",                                                                        // 36
      "Si un maestro muere, revive al dia siguiente",                                                              // 37
      "El juego cuenta con Modo de Realidad Virtual",                                                              // 38
      "Puedes conectar el mando de XBOX360 para jugar",                                                            // 39
      "El volumen de la musica puede ajustarse a gusto",                                                           // 40
      "Si no te gusta la sangre, puedes desactivar las salpicaduras en los ajustes",                               // 41
      "Puedes confesar tu amor a chicos y chicas",                                                                 // 42
      "Puedes besar a chicos y chicas",                                                                            // 43
      "Cuando tienes hambre, tus emociones bajan y caminas mas lento",                                             // 44
      "Cuando estas cansada, tus emociones bajan y caminas mas lento",                                             // 45
      "Si te detienes o sientas, recuperas tus fuerzas lentamente",                                                // 46
      "Si no puedes sentarte en algun lado, es porque alguien esta viniendo a sentarse en ese lugar",              // 47
      "Recuperas vida cuando te banas",                                                                            // 48
      "si te confiesas a otra persona frente a tu enamorado, se enojara",                                          // 49
      "Cuando estas 'enamorada' puedes besar aun cuando el puntaje de evaluacion de los demas esta bajo",          // 50
      "No comas una calabaza, o moriras",                                                                          // 51
      "No le des una calabaza a alguien o morira",                                                                 // 52
      "Si vendes una calabaza, ganas $2",                                                                          // 53
      "Si vendes un caldero, ganas $3",                                                                            // 54
      "Si usas un caldero, puedes curar a un zombie (hacerlo humano)",                                             // 55
      "Los calderos y calabazas estan escondidos en la escuela y alrededores",                                     // 56
      "Si tienes problemas con el dinero, busca y vende calderos y calabazas",                                     // 57
      "Si le das una bebida o dulce al empleado de la tienda, te dara $0.5",                                       // 58
  };
  // Rows 47..58 treat the same subjects as those numbers in helpE(). That is why both derived iOS
  // tables replace rows 53 and 54 and resume at 55, although their earlier ranges differ.
  return tips;
}

// Written out in full, since rowsOf copies texts as they are and help() is in another language.
// Tips added or reworded in help() therefore do not arrive here by themselves and have to be
// entered in this table as well.
const std::vector<std::string>& help_iOS() {
  // 37 tips, 0..36, with numbers of their own: giving sweets to a classmate is row 4 here and row
  // 5 in help(). Pumpkin and cauldron bring 50 and 100 in rows 30 and 31, against 200 and 300 in
  // rows 53 and 54 of help(). The same lower sums stand as $0.5 and $1 in the English and Spanish
  // iOS tables, so a change of these prices touches all three.
  static const std::vector<std::string> tips = {
      "伊藤ともかの教室は2階正門側の端にある",                           // 0
      "「(R)飛行」は押しっぱなしで上昇を続ける",                         // 1
      "好きな人への評価が150を超えるとハートが出る",                     // 2
      "伊藤ともかの更衣室ロッカーは売店側の一番奥",                      // 3
      "お菓子を同級生に渡すと評価が増える",                              // 4
      "カメラの回転感度はSetupで変更できる",                             // 5
      "歩くのが面倒ならSetupから瞬間移動できる",                         // 6
      "部活時間は、网球部とボールを蹴って遊べる",                        // 7
      "部活時間は、水泳部とボールを蹴って遊べる",                        // 8
      "同級生の持つお菓子や飲料は盗むことができる",                      // 9
      "評価は1時間ごとにだんだん0に戻っていく",                          // 10
      "着替えは更衣室ロッカーかSetupでできる",                           // 11
      "部活の入部は部長に話しかけると「入部」が出てくる",                // 12
      "部活を退会すると無所属になる",                                    // 13
      "動けなくなったときは、Setupの場所移動で回避できる",               // 14
      "「ついてきて」で相手はついてくる",                                // 15
      "相手への評価が50を超えると「告白」できる",                        // 16
      "相手が自分を好きなほど告白は成功しやすい",                        // 17
      "評価が0以下になると恋人関係は解消する",                           // 18
      "実はバーチャルリアリティに対応している",                          // 19
      "XBOX360游戏パッドを接続して遊ぶこともできる",                     // 20
      "BGMの音量は100%から無音まで調節可能",                             // 21
      "告白は異性でも同性でも可能",                                      // 22
      "お腹が空くと感情が低下して歩行速度が遅くなる",                    // 23
      "疲れると感情が低下して歩行速度が遅くなる",                        // 24
      "歩き疲れたら立ち止まるか座ると回復する",                          // 25
      "トイレを我慢すると感情が低下する",                                // 26
      "いつもは座れる椅子に座れないときは、誰かがそこに座りに来ている",  // 27
      "お風呂に入るとHPが回復する",                                      // 28
      "恋人の前で別人に告白すると恋人は怒る",                            // 29
      "パンプキンは売店の店員に渡すと50円もらえる",                      // 30
      "大釜は売店の店員に渡すと100円もらえる",                           // 31
      "大釜とパンプキンが学校および周辺に隠してある",                    // 32
      "お金に困ったら大釜とパンプキンを見つけ出して換金しよう",          // 33
      "お菓子や飲料を売店の店員に渡すと50円くれる",                      // 34
      "影や枠線をONにすると表示が遅くなる",                              // 35
      "游戏の動きが遅いときは、qualityをLOWにすると改善される",          // 36
  };
  // The two tables below take no rows from this one, so tips can be added, dropped or reordered
  // here without adjusting a range.
  return tips;
}

// The iOS tables leave out the tips on things that build lacks and pay less for pumpkins and cauldrons.
const std::vector<std::string>& helpE_iOS() {
  // Calling helpE() in the initialiser builds that table first if it does not exist yet, so
  // callers need not keep an order. The first nine ranges take 34 rows, which land at 0..33. The
  // two tips with this build's prices follow at 34 and 35 in place of rows 53 and 54, and rows
  // 55..59 close the list at 36..40. Rows 51 and 52, on eating pumpkin or handing it over, are
  // dropped.
  static const std::vector<std::string> tips = joined({
      rowsOf(helpE(), {{0, 5}, {9, 12}, {17, 17}, {19, 23}, {25, 28}, {31, 31}, {36, 39}, {41, 41}, {43, 50}}),
      {"Pumpkin gets $0.5 when handed to the shop clerk at the shop",
       "The Cauldron gets $1 when given to the clerk at the shop"},
      rowsOf(helpE(), {{55, 59}}),
  });
  // The strings are copies, yet they cannot drift from helpE(), because both tables are const once
  // built. A tip is left out simply by lying in a gap: between {0, 5} and {9, 12} rows 6, 7 and 8
  // are missing. To bring one back, widen a range or add one such as {13, 13} after {9, 12}; the
  // tips behind it then move up by one place.
  return tips;
}

// Put together like the English iOS table: kept rows, two tips with the lower prices, closing
// rows. Six of the 59 Spanish rows stay out. Rows 7, 15, 16 and 23 deal with selling zombie
// bodies, attacking zombies and buying bullets; rows 53 and 54 name the higher prices that the two
// new tips replace.
const std::vector<std::string>& HelpSpa_iOS() {
  // The braced pair in the middle becomes a vector of two strings, the type joined expects for a
  // part. Keep the braces single: with a second pair around them the two literals would be taken
  // as the begin and end pointers of one string. The parts hold 49, 2 and 4 tips, which land at
  // 0..48, 49..50 and 51..54.
  static const std::vector<std::string> tips = joined({
      rowsOf(HelpSpa(), {{0, 6}, {8, 14}, {17, 22}, {24, 52}}),
      {"Si vendes una calabaza, ganas $0.5", "Si vendes un caldero, ganas $1"},
      rowsOf(HelpSpa(), {{55, 58}}),
  });
  // To find where a source row ended up, subtract the rows skipped before it. Row 24, on the bat
  // and the chair, stands at 20, because 7, 15, 16 and 23 are missing ahead of it. Row 55 stands
  // at 51, still four lower, since the two new tips make up for rows 53 and 54.
  return tips;
}

}  // namespace director_tables
