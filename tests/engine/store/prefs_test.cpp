/*
 * Drives the static Prefs store against real files: values are set, saved, and read again after a
 * close and an open that stand for the next run. Around that round trip the tests damage, remove
 * or replace the main file, its backup and the temporary file, and check which values survive and
 * what the log says. The fixture gives each test an empty folder named after it. Since Prefs and
 * the log are shared by the whole process, both are reset between tests, and many tests clear the
 * log just before the step whose lines they count.
 */
#include "engine/store/prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "engine/store/folder_lock.h"
#include "engine/store/record.h"
#include "tests/support/scratch.h"

namespace fs = std::filesystem;
using engine::Prefs;

namespace {

class PrefsStore : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::setQuiet(true);
    engine::log::clear();
    dir_ =
        test::scratchDir() / ("prefs-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an earlier run that was cut short may have left. The open below does not make
    // the folder again; tests that write files before any save create it themselves.
    fs::remove_all(dir_);
    Prefs::open(dir_);
  }
  void TearDown() override {
    // Closed before the files go, because the store is static and holds a lock on the folder while
    // it is in use.
    Prefs::close();
    fs::remove_all(dir_);
  }

  // Reopens the folder as the next run of the program would.
  void reopen() {
    Prefs::close();
    Prefs::open(dir_);
  }
  fs::path file(const std::string& name = "prefs.json") const { return dir_ / name; }
  // Replaces the whole file, byte for byte. It does not create the folder, so that has to exist
  // already.
  static void put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
  // A file that cannot be opened reads as an empty string, so a search for expected text in it
  // fails without an exception.
  static std::string contents(const fs::path& p) {
    std::ostringstream s;
    s << std::ifstream(p, std::ios::binary).rdbuf();
    return s.str();
  }
  // The folder has to exist, as the iterator throws otherwise. The order of the result is
  // unspecified, so with more than one file compare contents, not places.
  std::vector<fs::path> damagedFiles() const {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().filename().string().find(".damaged-") != std::string::npos) found.push_back(e.path());
    return found;
  }
  // Two saves, so that the main file holds "second" and the backup "first".
  void saveTwice() {
    Prefs::setString("k", "first");
    // An ASSERT in a helper leaves the helper and not the test that called it; the test is marked
    // as failed but goes on.
    ASSERT_TRUE(Prefs::save());
    Prefs::setString("k", "second");
    ASSERT_TRUE(Prefs::save());
  }

  fs::path dir_;
};

TEST_F(PrefsStore, ValuesKeepTheirTypesAcrossRuns) {
  const std::string gameData(100'000, 'g');
  Prefs::setString("GameData", gameData);
  // Text beyond ASCII, quotes and a line break all have to survive the escaping in the file.
  Prefs::setString("name", "小明 \"quoted\"\n");
  Prefs::setString("empty", "");
  Prefs::setInt("UnLockFlight", 1);
  Prefs::setInt("low", INT_MIN);
  Prefs::setFloat("CameraFarClip", 0.1f);
  // This rounds to the smallest float above zero, which is lost if the value is flushed to zero or
  // written with too few digits.
  Prefs::setFloat("tiny", 1e-45f);
  ASSERT_TRUE(Prefs::save());
  reopen();

  EXPECT_EQ(Prefs::getString("GameData"), gameData);
  EXPECT_EQ(Prefs::getString("name"), "小明 \"quoted\"\n");
  EXPECT_TRUE(Prefs::has("empty"));
  // A stored empty string is a value and must not be mistaken for a missing one, which would give
  // the fallback.
  EXPECT_EQ(Prefs::getString("empty", "fallback"), "");
  EXPECT_EQ(Prefs::getInt("UnLockFlight"), 1);
  EXPECT_EQ(Prefs::getInt("low"), INT_MIN);
  EXPECT_EQ(Prefs::getFloat("CameraFarClip"), 0.1f);
  EXPECT_EQ(Prefs::getFloat("tiny"), 1e-45f);
  EXPECT_FALSE(Prefs::has("missing"));
  EXPECT_TRUE(engine::log::entries().empty());
}

TEST_F(PrefsStore, GetterOfAnotherTypeGivesTheFallback) {
  Prefs::setInt("i", 5);
  Prefs::setFloat("f", 2.5f);
  // Text that looks like a number is still text: getInt below gives -1 and not 7.
  Prefs::setString("s", "7");
  EXPECT_EQ(Prefs::getFloat("i", -1), -1);
  EXPECT_EQ(Prefs::getString("i", "fb"), "fb");
  EXPECT_EQ(Prefs::getInt("f", -1), -1);
  EXPECT_EQ(Prefs::getString("f", "fb"), "fb");
  EXPECT_EQ(Prefs::getInt("s", -1), -1);
  EXPECT_EQ(Prefs::getFloat("s", -1), -1);
  // Setting another type replaces the value and its type.
  Prefs::setFloat("i", 1.5f);
  // Had the old int 5 been kept beside the new float, this would read 5.
  EXPECT_EQ(Prefs::getInt("i", -1), -1);
  EXPECT_EQ(Prefs::getFloat("i"), 1.5f);
}

TEST_F(PrefsStore, RefusedValuesLeaveTheOldOne) {
  Prefs::setString("s", "old");
  // One byte over the limit, the smallest string that has to be refused.
  Prefs::setString("s", std::string(engine::json::kMaxTextBytes + 1, 'x'));
  Prefs::setFloat("f", 1);
  Prefs::setFloat("f", NAN);
  Prefs::setFloat("f", -INFINITY);
  // Here the name is what is too long. Nothing is stored under it, so reading it back gives the
  // fallback.
  Prefs::setInt(std::string(2000, 'k'), 1);
  EXPECT_EQ(Prefs::getString("s"), "old");
  EXPECT_EQ(Prefs::getFloat("f"), 1);
  EXPECT_EQ(Prefs::getInt(std::string(2000, 'k'), -1), -1);
  EXPECT_TRUE(engine::log::contains("over the limit"));
  EXPECT_TRUE(engine::log::contains("NaN"));
}

// A file as large as a record read takes, and one past that made of escapes: each loads, takes a
// change of a byte and is saved again, and the next run reads the change.
TEST_F(PrefsStore, AStoreThatLoadedIsSavedAgain) {
  fs::create_directories(dir_);
  const std::string frame = R"({"floats":{},"ints":{"n":9},"strings":{"big":""}})";
  // The frame's own bytes are taken off, so that frame and value together come to exactly the
  // limit.
  const std::string values[] = {std::string(engine::json::kMaxTextBytes - frame.size(), 'x'),
                                std::string(9u << 20, '"')};
  for (const std::string& value : values) {
    std::string written;
    // Each quote takes two bytes in the file, so the second value, 9,437,184 quotes, becomes
    // 18,874,368 bytes of text.
    for (const char ch : value) written += ch == '"' ? "\\\"" : std::string(1, ch);
    std::string file = frame;
    // The frame ends in two quotes and two braces; three from the end is the place between those
    // quotes, inside the empty string.
    file.insert(file.size() - 3, written);
    // The local string hides the fixture's method of the same name, hence this->.
    put(this->file(), file);
    reopen();
    ASSERT_EQ(Prefs::getInt("n"), 9) << file.size();
    // 10 has one digit more than 9, so a store that just filled the limit is asked to grow.
    Prefs::setInt("n", 10);
    EXPECT_TRUE(Prefs::save()) << file.size();
    reopen();
    EXPECT_EQ(Prefs::getInt("n"), 10) << file.size();
    EXPECT_EQ(Prefs::getString("big"), value) << file.size();
  }
  EXPECT_FALSE(engine::log::contains("not saved"));
}

TEST_F(PrefsStore, RemoveAndRemoveAllLastAcrossRuns) {
  Prefs::setInt("a", 1);
  Prefs::setInt("b", 2);
  Prefs::remove("a");
  // Removing a name that was not set does nothing; the values beside it stay.
  Prefs::remove("never there");
  EXPECT_FALSE(Prefs::has("a"));
  EXPECT_TRUE(Prefs::has("b"));
  ASSERT_TRUE(Prefs::save());
  reopen();
  EXPECT_FALSE(Prefs::has("a"));
  EXPECT_EQ(Prefs::getInt("b"), 2);

  Prefs::removeAll();
  EXPECT_FALSE(Prefs::has("b"));
  ASSERT_TRUE(Prefs::save());
  reopen();
  EXPECT_FALSE(Prefs::has("b"));
}

TEST_F(PrefsStore, DamagedFileIsSetAsideAndTheBackupRead) {
  // The zero bytes are given with a length, as the string would otherwise end at the first one. Of
  // the numbers, 3000000000 is past the largest int, 2147483647, and 1e300 fits a double but not a
  // float, whose largest is about 3.4e38.
  const std::string damaged[] = {
      "{\"strings\":{\"k\":\"sec",         // cut off mid-write
      std::string("\0\0\0\0", 4),          // zeroed by a crash
      "[1,2]",                             // not an object
      R"({"ints":{"k":"not a number"}})",  // right syntax, wrong shape
      R"({"ints":{"k":1.5}})",
      R"({"ints":{"k":3000000000}})",
      R"({"floats":{"k":1e300}})",
      R"({"floats":{"k":1e400}})",  // past a double
      R"({"strings":{"k":"x"},"ints":{"n":-1e400}})",
      R"({"other":{}})",
      std::string(10000, '['),  // nested past any sane depth
  };
  int setAside = 0;
  for (const std::string& text : damaged) {
    // The round before left no main file, so both files are made afresh: "second" to be damaged
    // and "first" to fall back on.
    saveTwice();
    engine::log::clear();
    put(file(), text);
    reopen();
    ++setAside;
    EXPECT_EQ(Prefs::getString("k"), "first") << text.substr(0, 30);
    EXPECT_TRUE(engine::log::contains("damaged")) << text.substr(0, 30);
    EXPECT_TRUE(engine::log::contains("read the backup"));
    // Every damaged file is kept, none overwritten by a later one.
    std::vector<fs::path> aside = damagedFiles();
    // Files set aside in earlier rounds are still there, so the count has to grow by one each
    // round.
    ASSERT_EQ(aside.size(), static_cast<size_t>(setAside));
    bool kept = false;
    for (const fs::path& p : aside) kept = kept || contents(p) == text;
    EXPECT_TRUE(kept) << text.substr(0, 30);
  }
}

TEST_F(PrefsStore, ReadsTheBackupAfterADamagedFileWasSetAsideButNeverReplaced) {
  saveTwice();
  put(file(), "garbage");
  reopen();  // sets the main file aside; this run saves nothing
  // The main file is missing now, which alone would look like a first run; the backup beside it
  // has to be read all the same.
  reopen();
  EXPECT_EQ(Prefs::getString("k"), "first");
}

TEST_F(PrefsStore, DamagedBackupTooStartsEmptyAndKeepsBoth) {
  saveTwice();
  put(file(), "garbage");
  put(file("prefs.json.bak"), "more garbage");
  reopen();
  EXPECT_FALSE(Prefs::has("k"));
  EXPECT_EQ(damagedFiles().size(), 2u);
  EXPECT_TRUE(engine::log::contains("backup is damaged too"));
}

// The line that says a file is damaged names the file, the byte and the kind of damage, and never
// quotes the file: one cut inside a string would give the reader's message all of its rest.
TEST_F(PrefsStore, TheDamageLineNamesWhereAndWhatButQuotesNothing) {
  // In this raw string the backslashes are part of the text: it is JSON inside a JSON string, with
  // its quotes escaped.
  const std::string identity = R"({\"uuid\":\"0b6f6e3c-77aa-4c1e-9a51-1f3c8e2d4b7a\",\"uniqueStr\":\"Qx83kPz0\"})";
  const std::string cut = R"({"strings":{"GameData":")" + identity + std::string(40'000, ' ');
  fs::create_directories(dir_);
  put(file(), cut);
  // The backup goes wrong later on: its long string is closed, then comes a key that begins with
  // an escaped zero byte, and the braces stay open.
  put(file("prefs.json.bak"), cut + R"(","\u0000 key":5)");
  reopen();
  // Both damaged files are reported in one line, so entry 0 is all there is to search.
  ASSERT_EQ(engine::log::entries().size(), 1u);
  const std::string& line = engine::log::entries()[0].text;
  for (const char* secret : {"0b6f6e3c", "Qx83kPz0", "uuid"}) EXPECT_EQ(line.find(secret), std::string::npos) << line;
  // The cut string carries 40,000 spaces, so a line that quoted it would be far longer than this.
  EXPECT_LT(line.size(), 1000u) << line.substr(0, 2000);
  // The reader finds the missing quote when it runs off the end, one byte past the last, hence the
  // size plus one.
  EXPECT_NE(line.find(file().string() + " is damaged (byte " + std::to_string(cut.size() + 1) +
                      ": syntax error while parsing value - invalid string: missing closing quote)"),
            std::string::npos)
      << line;
  EXPECT_NE(line.find("the backup is damaged too (byte "), std::string::npos) << line;
  // A name from the file is shown, short and printable.
  put(file(), R"({"strings":{},"\u0001)" + std::string(100, 'n') + R"(":{}})");
  reopen();
  // The name is one control byte and 100 letters, 101 bytes. It is shown as the four characters of
  // \x01 and 36 letters, 40 in all, followed by its full length.
  EXPECT_TRUE(engine::log::contains("it has an unknown member \"\\x01" + std::string(36, 'n') + "... (101 bytes)\""));
}

TEST_F(PrefsStore, InterruptedWriteLeavesTheOldFileReadable) {
  // The last one is complete and valid, and still must not be read: a temporary file does not
  // count until it has taken the main file's place.
  const std::string leftovers[] = {"", "{\"strings\":{\"k\":\"hal",
                                   R"({"strings":{"k":"complete but never renamed"}})"};
  for (const std::string& temporary : leftovers) {
    saveTwice();
    put(file("prefs.json.tmp"), temporary);
    reopen();
    EXPECT_EQ(Prefs::getString("k"), "second");
    EXPECT_TRUE(damagedFiles().empty());
    // The next save writes over the leftover.
    Prefs::setString("k", "third");
    ASSERT_TRUE(Prefs::save());
    // A finished save leaves no temporary file behind, not even one that was there before it.
    EXPECT_FALSE(fs::exists(file("prefs.json.tmp")));
    reopen();
    EXPECT_EQ(Prefs::getString("k"), "third");
  }
}

TEST_F(PrefsStore, InterruptedFirstWriteIsAnEmptyStore) {
  fs::create_directories(dir_);
  put(file("prefs.json.tmp"), "{\"ints\":");
  reopen();
  // With neither a main file nor a backup, a half-written temporary file is no damage but a first
  // save that did not finish.
  EXPECT_FALSE(Prefs::has("k"));
  EXPECT_TRUE(damagedFiles().empty());
}

TEST_F(PrefsStore, MissingFileIsAnEmptyStoreWithoutLogLines) {
  EXPECT_FALSE(Prefs::has("anything"));
  EXPECT_EQ(Prefs::getInt("anything", 3), 3);
  EXPECT_FALSE(fs::exists(dir_));  // reading creates nothing
  EXPECT_TRUE(engine::log::entries().empty());
}

TEST_F(PrefsStore, SaveToAnUnwritableFolderFailsWithALogLine) {
  fs::create_directories(dir_);
  put(file("a-file"), "");
  // A folder under a plain file cannot be made, even by root.
  Prefs::open(file("a-file") / "data");
  Prefs::setInt("x", 1);
  EXPECT_FALSE(Prefs::save());
  EXPECT_TRUE(engine::log::contains("could not"));
  EXPECT_EQ(Prefs::getInt("x"), 1);  // the value stays in memory
}

TEST_F(PrefsStore, FirstUseOpensTheXdgDataFolder) {
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied at once, because the setenv below may change or release the text that getenv pointed
  // to.
  const std::string saved = old ? old : "";
  ::setenv("XDG_DATA_HOME", dir_.c_str(), 1);
  // With no store open, the getInt that follows has to open one by itself, and takes the folder
  // from the variable just set.
  Prefs::close();
  EXPECT_EQ(Prefs::getInt("x", 4), 4);
  EXPECT_EQ(Prefs::dataDir(), dir_ / "wyrdhaven");
  Prefs::close();
  // A variable that was not set before is unset again and not left empty, as the two can mean
  // different things to later readers.
  if (old) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
}

TEST_F(PrefsStore, ANumberPastADoubleInBothFilesStartsEmptyAndKeepsBoth) {
  saveTwice();
  // k is readable in both files, yet it is missing afterwards: one number out of range makes the
  // whole file count as damaged.
  put(file(), R"({"strings":{"k":"second"},"floats":{"x":1e400}})");
  put(file("prefs.json.bak"), R"({"strings":{"k":"first"},"ints":{"n":1e400}})");
  EXPECT_NO_THROW(reopen());
  EXPECT_FALSE(Prefs::has("k"));
  EXPECT_EQ(damagedFiles().size(), 2u);
  EXPECT_EQ(engine::log::entries().size(), 1u);
  EXPECT_TRUE(engine::log::contains("a number is past the range of a double"));
}

TEST_F(PrefsStore, AFolderThatCannotBeReachedStartsEmptyAndSavesNothing) {
  fs::create_directories(dir_);
  // A link that points to itself cannot be resolved, so looking at anything below it gives an
  // error and not just "not found".
  fs::create_directory_symlink(dir_ / "loop", dir_ / "loop");
  // A name of 300 bytes is past the 255 that common file systems take, which is a second way for
  // the lookup itself to fail.
  const fs::path unreachable[] = {dir_ / "loop" / "data", dir_ / std::string(300, 'n') / "data"};
  for (const fs::path& folder : unreachable) {
    SCOPED_TRACE(folder.string().substr(0, 80));
    engine::log::clear();
    EXPECT_NO_THROW(Prefs::open(folder));
    EXPECT_FALSE(Prefs::has("k"));
    EXPECT_EQ(engine::log::entries().size(), 1u);
    EXPECT_TRUE(engine::log::contains("could not be used"));
    Prefs::setInt("k", 1);
    // The folder was refused at the open, so the save fails, while the value set above can still
    // be read from memory.
    EXPECT_FALSE(Prefs::save());
    EXPECT_EQ(Prefs::getInt("k"), 1);
  }
}

// A named pipe, a folder or a socket where the settings file belongs is set aside without waiting on
// it, and so is one where the backup or the temporary file goes.
TEST_F(PrefsStore, StrangeFilesInTheStoresPlaceAreSetAsideWithoutBlocking) {
  // Opening a named pipe for reading normally waits until someone opens it for writing, so a store
  // that simply opened its file would hang here.
  const auto pipe = [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); };
  // The inner folder keeps it from being empty, so a plain remove of a single entry would not
  // clear it away.
  const auto folder = [](const fs::path& p) { fs::create_directories(p / "inside"); };
  const auto socket = [](const fs::path& p) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // sun_path is a small fixed array, so the length is checked before strcpy fills it.
    ASSERT_LT(p.string().size(), sizeof addr.sun_path);
    std::strcpy(addr.sun_path, p.c_str());
    // bind creates the socket's entry in the folder, and the entry stays there after the
    // descriptor is closed.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
  };
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
  } cases[] = {{"a named pipe", pipe}, {"a folder", folder}, {"a socket", socket}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Prefs::close();
    // Each case starts from an empty folder, because files set aside by the one before would spoil
    // the count of damaged files below.
    fs::remove_all(dir_);
    Prefs::open(dir_);
    saveTwice();
    // Takes the good main file away to make room for the strange one, which leaves "first" in the
    // backup as the only readable data.
    fs::remove(file());
    c.make(file());
    engine::log::clear();
    reopen();
    EXPECT_EQ(Prefs::getString("k"), "first");
    EXPECT_EQ(engine::log::entries().size(), 1u);
    EXPECT_TRUE(engine::log::contains("set aside")) << engine::log::entries()[0].text;
    ASSERT_EQ(damagedFiles().size(), 1u);

    // In the place of the temporary file or the backup it does not stop the next saves.
    c.make(file("prefs.json.tmp"));
    Prefs::setString("k", "third");
    ASSERT_TRUE(Prefs::save());
    fs::remove_all(file("prefs.json.bak"));
    c.make(file("prefs.json.bak"));
    Prefs::setString("k", "fourth");
    ASSERT_TRUE(Prefs::save());
    reopen();
    EXPECT_EQ(Prefs::getString("k"), "fourth");
    // The save of "fourth" moved "third" into the backup, so an ordinary file stands again where
    // the strange one was.
    EXPECT_NE(contents(file("prefs.json.bak")).find("third"), std::string::npos);
  }
}

TEST_F(PrefsStore, ASecondProgramOnTheFolderSaysSoAndDoesNotSave) {
  saveTwice();
  // The store has to let go of the folder first, or the take below would find it busy.
  Prefs::close();
  // Plays the other program from within this process. It keeps the lock until the end of the test,
  // so the store opened below cannot get it.
  engine::store::FolderLock otherProgram;
  std::string why;
  ASSERT_EQ(otherProgram.take(dir_, why), engine::store::FolderLock::Result::Taken);
  Prefs::open(dir_);
  EXPECT_EQ(Prefs::getString("k"), "second");  // it still reads
  EXPECT_EQ(engine::log::entries().size(), 1u);
  EXPECT_TRUE(engine::log::contains("another program is using"));
  Prefs::setString("k", "lost");
  EXPECT_FALSE(Prefs::save());
  // A refused background save gives an empty handle, so there is no outcome to wait for.
  EXPECT_FALSE(Prefs::saveInBackground());
  Prefs::close();
  // Checked after the close, so it also shows that closing did not write "lost" over the other
  // program's file.
  EXPECT_NE(contents(file()).find("second"), std::string::npos);
}

TEST_F(PrefsStore, AStoreThatHoldsTheLockKeepsTheSecondOpenOut) {
  Prefs::setInt("n", 1);
  // The save also makes the folder, which opening alone does not do.
  ASSERT_TRUE(Prefs::save());
  engine::store::FolderLock second;
  std::string why;
  EXPECT_EQ(second.take(dir_, why), engine::store::FolderLock::Result::Busy);
  Prefs::close();
  // The same object can try again after a Busy, and gets the lock once the store is closed.
  EXPECT_EQ(second.take(dir_, why), engine::store::FolderLock::Result::Taken);
}

TEST_F(PrefsStore, AFileKeptAsReadSurvivesTheNextSavesAndTheBackupTheFirst) {
  saveTwice();  // main "second", backup "first"
  const std::string read = contents(file());
  // Puts a copy of the file under a damaged name, though nothing is wrong with its syntax, and
  // returns a text that names the copy.
  const std::string said = Prefs::keepFileAsRead();
  ASSERT_EQ(damagedFiles().size(), 1u);
  EXPECT_NE(said.find(damagedFiles()[0].string()), std::string::npos) << said;
  EXPECT_EQ(contents(damagedFiles()[0]), read);

  Prefs::setString("k", "third");
  // Normally a save turns the old main file into the backup. The first one after keepFileAsRead
  // skips that, as "second" is already kept, so the older "first" is not pushed out.
  ASSERT_TRUE(Prefs::save());
  EXPECT_NE(contents(file("prefs.json.bak")).find("first"), std::string::npos);  // left alone
  Prefs::setString("k", "fourth");
  // From here the backup follows as usual: main and backup go from "third" and "first" to "fourth"
  // and "third".
  ASSERT_TRUE(Prefs::save());
  EXPECT_NE(contents(file("prefs.json.bak")).find("third"), std::string::npos);  // the data read, written
  EXPECT_EQ(contents(damagedFiles()[0]), read);
}

TEST_F(PrefsStore, ValuesOfNoUseGiveWayToTheBackup) {
  saveTwice();
  // The main file reads well, but the caller judges its values useless and gives the reason, which
  // ends up in the log line.
  EXPECT_TRUE(Prefs::readBackupInstead("holds nothing of use"));
  EXPECT_EQ(Prefs::getString("k"), "first");
  EXPECT_EQ(damagedFiles().size(), 1u);
  EXPECT_EQ(engine::log::entries().size(), 1u);
  EXPECT_TRUE(engine::log::contains("holds nothing of use"));
  // The backup is what was read now: there is nothing further to turn to.
  EXPECT_FALSE(Prefs::readBackupInstead("holds nothing of use"));
  EXPECT_EQ(Prefs::getString("k"), "first");
}

// The outcome of a background write, once the writer has one (ten seconds at the most).
Prefs::WriteState waitForWrite(const Prefs::Write& write) {
  Prefs::WriteState state = Prefs::writeState(write);
  // If the writer does not answer in time this returns Pending, so the caller's comparison fails
  // and the test does not hang.
  for (int i = 0; i < 10000 && state == Prefs::WriteState::Pending; ++i) {
    ::usleep(1000);
    state = Prefs::writeState(write);
  }
  return state;
}

TEST_F(PrefsStore, ABackgroundSaveIsOnDiskOnceItSaysWritten) {
  Prefs::setString("k", "background");
  const Prefs::Write write = Prefs::saveInBackground();
  ASSERT_TRUE(write);
  const Prefs::WriteState state = waitForWrite(write);
  ASSERT_EQ(state, Prefs::WriteState::Written);
  EXPECT_NE(contents(file()).find("background"), std::string::npos);
  // The changes count as saved once the finished write has been seen; nothing was set in between.
  EXPECT_FALSE(Prefs::hasUnsavedChanges());
}

TEST_F(PrefsStore, AFailedBackgroundSaveSaysSoOnTheGameThread) {
  saveTwice();
  fs::remove_all(dir_);
  put(dir_, "");  // a plain file where the folder was, so that the writer cannot make its file
  engine::log::clear();
  Prefs::setInt("x", 1);
  const Prefs::Write write = Prefs::saveInBackground();
  // Starting the write succeeds even though the folder is gone; the failure shows up later, in the
  // write's state.
  ASSERT_TRUE(write);
  const Prefs::WriteState state = waitForWrite(write);
  EXPECT_EQ(state, Prefs::WriteState::Failed);
  EXPECT_EQ(engine::log::entries().size(), 1u);
  EXPECT_TRUE(engine::log::contains("were not saved"));
  // A failed write loses nothing in memory, so the value is still there to be saved again.
  EXPECT_EQ(Prefs::getInt("x"), 1);
  // The store is closed before the plain file in the folder's place is removed.
  Prefs::close();
  fs::remove(dir_);
}

// A program killed at any moment of its saves leaves the last complete file: the old one or the new.
TEST_F(PrefsStore, AKillAtAnyMomentLeavesTheOldOrTheNewFile) {
  Prefs::setString("k", "0");
  ASSERT_TRUE(Prefs::save());
  // Closed before the fork, so that the child does not start with a copy of an open store: fork
  // carries over just the calling thread, and no background writer.
  Prefs::close();
  for (int kill = 0; kill < 24; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Prefs::open(dir_);
      const int from = std::stoi(Prefs::getString("k"));
      // The child saves without end and leaves this loop by being killed, so it does not go on
      // into the rest of the test.
      for (int n = from + 1;; ++n) {
        Prefs::setString("k", std::to_string(n));
        // The size follows from n, which ties the two values together: for n = 10 it is 3 * 20000
        // = 60000. A file that mixed two saves would break that match.
        Prefs::setString("padding", std::string(static_cast<size_t>(n % 7) * 20000, 'p'));
        Prefs::saveInBackground();
      }
    }
    ::usleep(2000 + kill * 1500);
    ::kill(child, SIGKILL);
    // Waiting for the child makes sure that it is gone, along with its hold on the folder, before
    // the parent opens the store. The kills come from 2 ms to 36.5 ms after the fork, to hit
    // different moments of a save.
    int status = 0;
    ::waitpid(child, &status, 0);
    engine::log::clear();
    Prefs::open(dir_);
    // Even a kill in the middle of a write must not leave a main file that counts as damaged; at
    // worst it leaves a temporary one.
    EXPECT_TRUE(damagedFiles().empty());
    EXPECT_FALSE(engine::log::contains("damaged"));
    const std::string k = Prefs::getString("k", "none");
    EXPECT_NE(k, "none");
    EXPECT_EQ(Prefs::getString("padding").size(), static_cast<size_t>(std::stoi(k) % 7) * 20000) << k;
    // Frees the folder for the next child, which carries on counting from the number found here.
    Prefs::close();
  }
}

}  // namespace
