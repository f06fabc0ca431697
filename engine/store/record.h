#pragma once
// JSON records: a record lists its fields once, in declaration order, with WYRD_RECORD, and that one list
// serves both writing and reading.
//
//   struct envData {
//     int day = 0;
//     std::vector<float> rep;
//     WYRD_RECORD(envData, day, rep)
//   };
//   std::string text = engine::json::write(rec);               // {"day":0,"rep":[]}
//   engine::json::ReadResult r = engine::json::read(text, rec);  // r.ok, r.error
//
// Members are written in field order without whitespace; floats as the shortest text that reads back
// to the same float. Reading starts from the record's current values (normally its constructor's): a
// missing member keeps its value, an array takes the stored length, and a member of another kind keeps
// the value too (an array element of another kind reads as T{}). Numbers cross between int and float
// fields when no value is lost: 5 reads into a float, 5.0 into an int, 5.5 leaves an int as it was.
// NaN and infinity, which JSON cannot hold, are written as 0 (logged once). Strings are UTF-8; bytes
// that are not valid UTF-8 are written as U+FFFD so that the text stays readable (logged once).
// Supported field types: bool, int, int64_t, float, double, std::string, nested records, and std::vector
// of any of these.
// nlohmann stays out of this header: parsing lives in record.cpp behind an opaque node.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::json {

struct ReadResult {
  bool ok = true;
  // Why the text was refused (depth, size, the byte and kind of a syntax error, a number past a double,
  // not an object); never a piece of the text, which may hold what must stay out of a log.
  std::string error;
  // Members the text held as another kind of value than the field's, each left as it was:
  // "playCount, email[3]"; empty when every member present was read.
  std::string lost;
  explicit operator bool() const { return ok; }
};

// Limits for every text read.
inline constexpr int kMaxDepth = 64;
inline constexpr size_t kMaxTextBytes = 16u << 20;

// Writer and reader visitors; the WYRD_RECORD macro calls them once per field.
class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}
  void begin() {
    out_ += '{';
    first_ = true;
  }
  void end() { out_ += '}'; }
  template <class T>
  void operator()(const char* name, const T& value) {
    key(name);
    writeValue(out_, value);
  }
  static void writeValue(std::string& out, bool v);
  static void writeValue(std::string& out, int v);
  static void writeValue(std::string& out, int64_t v);
  static void writeValue(std::string& out, float v);
  static void writeValue(std::string& out, double v);
  static void writeValue(std::string& out, const std::string& v);
  template <class T>
  static void writeValue(std::string& out, const std::vector<T>& v) {
    out += '[';
    for (size_t i = 0; i < v.size(); ++i) {
      if (i) out += ',';
      if constexpr (std::is_same_v<T, bool>) writeValue(out, static_cast<bool>(v[i]));
      else
        writeValue(out, v[i]);
    }
    out += ']';
  }
  template <class T, class = decltype(std::declval<const T&>().wyrdFields(std::declval<Writer&>()))>
  static void writeValue(std::string& out, const T& record) {
    Writer w(out);
    w.begin();
    record.wyrdFields(w);
    w.end();
  }

 private:
  void key(const char* name);
  std::string& out_;
  bool first_ = true;
};

// A handle to one parsed JSON value; valid while the read that made it runs.
class Node {
 public:
  explicit Node(const void* v) : v_(v) {}
  bool isObject() const;
  bool isArray() const;
  Node member(const char* name) const;  // empty node when missing
  size_t size() const;
  Node at(size_t i) const;
  bool empty() const { return v_ == nullptr; }
  // Each returns false, leaving the value as it was, when the node holds another kind of value.
  bool get(bool& v) const;
  bool get(int& v) const;
  bool get(int64_t& v) const;
  bool get(float& v) const;
  bool get(double& v) const;
  bool get(std::string& v) const;

 private:
  const void* v_;
};

// Where a value sits in the record ("email[3]", "where.x"); made into text only for a lost member.
struct FieldPath {
  const FieldPath* parent = nullptr;
  const char* name = nullptr;  // a member's name, or null for an array element
  size_t index = 0;
  std::string text() const;
};

// The members a read could not take, named in the order met; past a few only counted.
class LostMembers {
 public:
  void add(const FieldPath& at);
  std::string describe() const;

 private:
  static constexpr size_t kNamed = 8;
  std::vector<std::string> named_;
  size_t count_ = 0;
};

class Reader {
 public:
  Reader(Node node, LostMembers& lost, const FieldPath* at) : node_(node), lost_(lost), at_(at) {}
  template <class T>
  void operator()(const char* name, T& value) {
    Node m = node_.member(name);
    if (!m.empty()) readValue(m, value, lost_, FieldPath{at_, name});
  }
  template <class T>
  static void readValue(Node n, T& v, LostMembers& lost, const FieldPath& at) {
    if constexpr (requires(T & t, Reader & r) { t.wyrdFields(r); }) {
      if (!n.isObject()) return lost.add(at);
      Reader r(n, lost, &at);
      v.wyrdFields(r);
    } else {
      if (!n.get(v)) lost.add(at);
    }
  }
  template <class T>
  static void readValue(Node n, std::vector<T>& v, LostMembers& lost, const FieldPath& at) {
    if (!n.isArray()) return lost.add(at);
    std::vector<T> out(n.size(), T{});
    for (size_t i = 0; i < out.size(); ++i) {
      const FieldPath element{&at, nullptr, i};
      if constexpr (std::is_same_v<T, bool>) {
        bool b = false;
        if (!n.at(i).get(b)) lost.add(element);
        out[i] = b;
      } else {
        readValue(n.at(i), out[i], lost, element);
      }
    }
    v = std::move(out);
  }

 private:
  Node node_;
  LostMembers& lost_;
  const FieldPath* at_;
};

// Parses text into a document and hands its root to fn; the error says why a text was refused.
ReadResult parse(std::string_view text, void (*fn)(Node root, void* ctx), void* ctx);

template <class T>
std::string write(const T& record) {
  std::string out;
  Writer::writeValue(out, record);
  return out;
}

// Reads a text into the record. On error the record is left exactly as it was.
template <class T>
ReadResult read(std::string_view text, T& record) {
  T copy = record;
  bool wasObject = false;
  LostMembers lost;
  struct Ctx {
    T* rec;
    bool* obj;
    LostMembers* lost;
  } ctx{&copy, &wasObject, &lost};
  ReadResult r = parse(
      text,
      [](Node root, void* c) {
        auto* x = static_cast<Ctx*>(c);
        *x->obj = root.isObject();
        if (!*x->obj) return;
        Reader r(root, *x->lost, nullptr);
        x->rec->wyrdFields(r);
      },
      &ctx);
  if (r.ok && !wasObject) r = {false, "the text is not a JSON object", {}};
  if (!r.ok) return r;
  record = std::move(copy);
  r.lost = lost.describe();
  return r;
}

}  // namespace engine::json

// The visitor's name must not be one a field could have.
#define WYRD_RECORD_FIELD(name) wyrdVisitor(#name, name);
#define WYRD_RECORD(Type, ...)                           \
  template <class V>                                     \
  void wyrdFields(V& wyrdVisitor) const {                \
    WYRD_RECORD_FOR_EACH(WYRD_RECORD_FIELD, __VA_ARGS__) \
  }                                                      \
  template <class V>                                     \
  void wyrdFields(V& wyrdVisitor) {                      \
    WYRD_RECORD_FOR_EACH(WYRD_RECORD_FIELD, __VA_ARGS__) \
  }

// A for-each over up to 256 macro arguments (records like the person's saved slot are long): each
// rescan of WYRD_RECORD_EXP1 expands one more field, and the nesting gives 4^4 rescans.
#define WYRD_RECORD_PARENS ()
#define WYRD_RECORD_EXP(...) WYRD_RECORD_EXP4(WYRD_RECORD_EXP4(WYRD_RECORD_EXP4(WYRD_RECORD_EXP4(__VA_ARGS__))))
#define WYRD_RECORD_EXP4(...) WYRD_RECORD_EXP3(WYRD_RECORD_EXP3(WYRD_RECORD_EXP3(WYRD_RECORD_EXP3(__VA_ARGS__))))
#define WYRD_RECORD_EXP3(...) WYRD_RECORD_EXP2(WYRD_RECORD_EXP2(WYRD_RECORD_EXP2(WYRD_RECORD_EXP2(__VA_ARGS__))))
#define WYRD_RECORD_EXP2(...) WYRD_RECORD_EXP1(WYRD_RECORD_EXP1(WYRD_RECORD_EXP1(WYRD_RECORD_EXP1(__VA_ARGS__))))
#define WYRD_RECORD_EXP1(...) __VA_ARGS__
#define WYRD_RECORD_FOR_EACH(macro, ...) __VA_OPT__(WYRD_RECORD_EXP(WYRD_RECORD_FE_HELPER(macro, __VA_ARGS__)))
#define WYRD_RECORD_FE_HELPER(macro, a1, ...) \
  macro(a1) __VA_OPT__(WYRD_RECORD_FE_AGAIN WYRD_RECORD_PARENS(macro, __VA_ARGS__))
#define WYRD_RECORD_FE_AGAIN() WYRD_RECORD_FE_HELPER
