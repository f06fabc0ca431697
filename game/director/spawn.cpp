// How a person comes into the world: template and place by kind, the next person number, a unique
// drawn name, and the identity fields. Also the start points people are put on and zombie groups.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/casts.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/object_names.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "game/world/one_room.h"

namespace {

// Bounds the search, so a table whose names are all taken cannot hold the game in an endless loop.
constexpr int kNameDraws = 10000;

std::string describe(const engine::Vec3& v) {
  using engine::text::number;
  return "(" + number(v.x) + ", " + number(v.y) + ", " + number(v.z) + ")";
}

using director_tables::isBoyNumber;
using director_tables::isSecondBodyGirl;

// A boy's body goes to the boy numbers and the lecturer.
bool getsBoyBody(int n, int k) { return isBoyNumber(n) || k == kind::lecturer; }

// Draws an index whose text nobody has yet; after kNameDraws misses the last draw stands, unrecorded.
int drawUnusedName(const std::vector<std::string>& table, std::unordered_map<std::string, int>& used) {
  // The map is keyed by the text, not the index, so a name listed twice in a table is still given
  // once. spawn passes the same map for last and first names, so a text found in both tables also
  // counts as taken for both.
  int index = 0;
  for (int i = 0; i < kNameDraws; ++i) {
    index = engine::Random::range(0, static_cast<int>(table.size()));
    if (!used.contains(table[index])) {
      used[table[index]] = index;
      return index;
    }
  }
  return index;
}

struct Placement {
  std::string root = "Velmora/npc";
  std::string body;  // empty: the root template carries its own body
  engine::Vec3 position{0};
  engine::Quat rotation = engine::kIdentity;
  bool replaceAfterBody = false;  // zombies are put on their point once more once the body hangs on
};

// Without a target the placement keeps its defaults, the world origin with no rotation.
void placeAt(Placement& p, const engine::Ref<engine::SceneObject>& at) {
  if (!at) return;
  p.position = at->transform().position();
  p.rotation = at->transform().rotation();
}

// Puts the body model under the root at its origin and registers the pair as person `n`.
Character* registerPerson(Main& main, engine::Ref<engine::SceneObject> root, const std::string& bodyPath, int n) {
  engine::Ref<engine::SceneObject> body;
  if (root && !bodyPath.empty()) {
    body = engine::Templates::create(bodyPath);
    if (body) {
      body->transform().setParent(&root->transform(), false);
      body->transform().setLocalPosition(engine::Vec3(0));
      body->transform().setLocalRotation(engine::kIdentity);
      removeCloneSuffix(body.get());
    }
  }
  removeCloneSuffix(root.get());
  Character* c = root ? root->getComponent<Character>() : nullptr;
  if (!c) engine::log::error("spawn: person " + std::to_string(n) + " has no Character; its slot stays empty");
  // Both lists grow by one even when the root or its Character is missing. That keeps ch and chcc
  // in step with each other and with the person number, which moves on to n + 1 in any case;
  // skipping a failed person would shift everybody after it.
  Main::ch.push_back(root);
  Main::chcc.push_back(c);
  if (c && body) c->mecanim = body;
  main.chIndex = n + 1;
  return c;
}

}  // namespace

// Builds person number chIndex in three steps: choose template, body and place; create and
// register the pair; fill in the identity fields. The switch sets bodies that belong to a kind,
// and the chain after it picks the place and, for the remaining people, the root or body. The
// chain tests the kind before the player's number, so a kind named there wins over n == playerNo.
void Main::spawn(int kind) {
  const int n = chIndex;
  Placement p;
  // People line up by number, 0.4 apart along the world's right axis: person 10 stands 4 units
  // from Spawn2.
  const auto rowStart = [&] {
    placeAt(p, Spawn2);
    p.position += engine::vec3::right * (n * 0.4f);
  };
  switch (kind) {
    case kind::vuruzu: p.body = "Velmora/Vuruzu_noRag"; break;
    case kind::badGirl: p.body = n == people::badGirl ? "Velmora/f02_h_noRag" : "Velmora/f05_h_noRag"; break;
    case kind::naoko: p.body = "Velmora/Naoko_noRag"; break;
    case kind::badBoy: p.body = "Velmora/furyo_norag"; break;
    case kind::divaz:
      p.body = "Velmora/Divaz_norag";
      divazNo = n;
      break;
    case kind::zombieMan: p.body = "Velmora/zomOyaji"; break;
    case kind::zombieGirl: p.body = "Velmora/zgirl_noRag"; break;
    default: break;
  }
  // This is a range over enum values, so a kind numbered between the two also starts at
  // points[23]; renumbering the kinds changes who does.
  if (kind >= kind::vuruzu && kind <= kind::divaz) {
    if (points.size() > 23) placeAt(p, points[23]);
    else
      engine::log::error("spawn: Main::points has no entry 23");
  } else if (kind::isSpawnedZombie(kind)) {
    placeAt(p, SpawnZ);
    p.replaceAfterBody = true;
  } else if (kind == kind::hairdresser) {
    rowStart();
    p.body = "Velmora/m01_h_noRag";
  } else if (n == playerNo) {
    placeAt(p, engine::find("/WayPoint/TopMenu"));
    // Any sex other than 0 takes pf2m whatever the model, and so does a model outside 0 to 3.
    if (env1.sex != 0) p.root = pf2m;
    else if (env1.model == 0)
      p.root = pf2;
    else if (env1.model == 1)
      p.root = pf2s;
    else if (env1.model == 2)
      p.root = "Velmora/p_Naoko";
    else if (env1.model == 3)
      p.root = "Velmora/p_Vuruzu";
    else
      p.root = pf2m;
  } else {
    rowStart();
    if (getsBoyBody(n, kind)) p.body = "Velmora/m01_h_noRag";
    else
      p.body = isSecondBodyGirl(n) ? "Velmora/f05_h_noRag" : "Velmora/f02_h_noRag";
  }

  auto root = engine::Templates::create(p.root, p.position, p.rotation);
  Character* c = registerPerson(*this, root, p.body, n);
  if (p.replaceAfterBody && root) root->transform().setPosition(p.position);
  // The empty slot is already registered by now, so leaving here does not disturb the numbering.
  if (!c) return;

  if (n == playerNo) {
    c->height = 1;
    c->model = env1.model;
    c->sex = env1.sex;
  }
  if (kind::isHuman(kind)) {
    const bool english = English;
    c->lname = drawUnusedName(english ? lnamesE : lnames, hensu);
    c->fname = drawUnusedName(english ? fnamesE : fnames, hensu);
    // Derived from the two name indices, so the same pair gives the same value in 0 to 99: fname
    // 81 and lname 12 give 81 + 36 = 117, hence 17.
    c->character = (c->fname + 3 * c->lname) % 100;
    c->sex = 0;
    // The fixed first name comes after the draw, so character still follows the drawn index and
    // the drawn name stays taken.
    if (kind == kind::hairdresser) {
      c->fname = 170;
      c->sex = 1;
    }
    if (isBoyNumber(n) || kind == kind::badBoy || kind == kind::lecturer) c->sex = 1;
  }
  c->isExit = false;
  c->isDead = false;
  c->isNoRagDoll = true;
  c->isArmBand = false;
  c->power = 100;
  c->type = kind;
  c->o2 = 100;
  if (n == people::badGirl2) c->model = 1;
  c->no = n;
}

// The plainer counterpart of spawn: same row and registration, but no name is drawn, the root is
// the common one even for the player's number, and hp and money get fixed values, which spawn
// leaves alone.
void Main::spawnNoRandom(int kind) {
  const int n = chIndex;
  engine::Vec3 position{0};
  engine::Quat rotation = engine::kIdentity;
  if (Spawn2) {
    position = Spawn2->transform().position() + engine::vec3::right * (n * 0.4f);
    rotation = Spawn2->transform().rotation();
  }
  const bool boy = getsBoyBody(n, kind);
  auto root = engine::Templates::create("Velmora/npc", position, rotation);
  Character* c = registerPerson(*this, root, boy ? "Velmora/m01_h_noRag" : "Velmora/f02_h_noRag", n);
  if (!c) return;
  c->sex = (boy || kind == kind::badBoy) ? 1 : 0;
  if (isSecondBodyGirl(n)) c->model = 1;
  c->isNoRagDoll = true;
  c->isArmBand = false;
  c->hp = 100;
  c->hpMax = c->hp;
  c->money = 0;
  c->power = 100;
  c->type = kind;
  c->o2 = 100;
  c->isExit = false;
  c->isDead = false;
  if (n == people::badGirl2) c->model = 1;
  c->no = n;
}

// Returns an offset to add to the object's position, not a position. It tries up to 20 random
// points in a square reaching dis each way and takes the first with nothing on the straight line
// to it. Zero, meaning stay where you are, comes back when all are blocked or there is no object.
engine::Vec3 Main::getStartPos(engine::SceneObject* ob, float dis) {
  if (!ob) return engine::Vec3(0);
  const engine::Vec3 p = ob->transform().position();
  for (int i = 0; i < 20; ++i) {
    const float along = engine::Random::range(-dis, dis);
    const float across = engine::Random::range(-dis, dis);
    const engine::Vec3 candidate = p + engine::vec3::forward * along + engine::vec3::right * across;
    if (!engine::Physics::lineCast(p, candidate)) return candidate - p;
  }
  return engine::Vec3(0);
}

void Main::setStartPos(int kind, int i) {
  if (i < 0 || i >= static_cast<int>(ch.size()) || !ch[i]) return;
  engine::Transform& t = ch[i]->transform();
  // A missing point leaves the person where it stands.
  const auto toPoint = [&](int k) {
    if (k < static_cast<int>(points.size()) && points[k]) t.setPosition(points[k]->transform().position());
  };
  const bool student = kind == kind::student;
  if (student && i == 0) return toPoint(9);
  if (student && i == 1) return toPoint(11);
  if (student && i == people::player) return;
  if (student && i == 3) return toPoint(16);
  if (student && i >= 4 && i <= 7) {
    if (const OneRoom* room = OneRoom::of(i); room && room->home) t.setPosition(room->home->transform().position());
    return;
  }
  if (student && i >= 8 && i <= 27) {
    // Persons 8 to 27 map to houses 0 to 19.
    const int k = i - 8;
    if (k >= static_cast<int>(myHome.size()) || !myHome[k]) {
      engine::log::warn("setStartPos: no house home for person " + std::to_string(i));
      return;
    }
    const engine::Transform& h = myHome[k]->transform();
    // From the house's own axes: one unit forward and four to its left, then 2.8 down in the
    // world.
    t.setPosition(h.position() + h.forward() - h.right() * 4.0f + engine::vec3::down * 2.8f);
    return;
  }
  if ((student && i >= 28) || kind::isStaff(kind)) {
    const auto& base = engine::Random::range(0, 10000) < 5000 ? Spawn : Spawn2;
    if (base) t.setPosition(base->transform().position());
    // Must follow the move to the base, since getStartPos casts its lines from where the person
    // now stands.
    t.setPosition(t.position() + getStartPos(ch[i].get(), 4));
  }
}

void Main::spawnZombies(int num, engine::Vec3 point) {
  engine::log::debug("p = " + describe(point));
  if (noZombie) return;
  engine::log::debug("a1");
  for (int k = 0; k < num; ++k) {
    engine::log::debug("a2");
    spawn(kind::zombieMan);
    engine::log::debug("a3");
    // spawn appends exactly one entry to each list, so the last ones belong to this zombie. The
    // reference into ch holds only until the next spawn, which may move the list.
    const auto& ob = ch.back();
    Character* c = chcc.back().get();
    if (!ob || !c) continue;
    // spawn left it at SpawnZ; it has to be on the given point before the scatter of up to 2 units
    // each way is tested from there.
    ob->transform().setPosition(point);
    c->hungry = engine::Random::range(0.0f, 30.0f);
    c->urine = 0;
    c->hp = engine::Random::range(50.0f, 100.0f);
    c->hpMax = c->hp;
    c->money = engine::Random::range(250, 600);
    ob->transform().setPosition(ob->transform().position() + getStartPos(ob.get(), 2));
    engine::log::debug("z = " + describe(ob->transform().position()));
  }
}

std::string Main::getFname(int no) {
  Character* c = personAt(no);
  return c ? c->getFname(no) : "";
}
