#include "engine/store/safe_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "engine/core/format.h"

namespace engine::store {

namespace fs = std::filesystem;

namespace {

std::string lastError() { return std::strerror(errno); }

bool fail(std::string_view step, const fs::path& file, std::string& why) {
  why = text::format("could not {0} {1}: {2}", std::string(step), file.string(), lastError());
  return false;
}

// Closes the descriptor whatever happens; errors from close count, since some file systems report
// failed writes only there.
class FileHandle {
 public:
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  int fd() const { return fd_; }
  bool close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// fsync on a file does not make its name durable; the folder that holds the name must be synced too.
bool syncFolder(const fs::path& folder) {
  FileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return dir.fd() >= 0 && ::fsync(dir.fd()) == 0;
}

// Moves from to to unless to exists; never replaces a file.
bool moveNoReplace(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // File systems without RENAME_NOREPLACE: link refuses an existing name just as well.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

// A copy made with O_EXCL, so that it never replaces a file either; synced before it counts.
bool copyNoReplace(const fs::path& from, const fs::path& to) {
  std::string bytes;
  std::string why;
  if (readFile(from, SIZE_MAX, bytes, why) != ReadStatus::Ok) {
    errno = EIO;
    return false;
  }
  FileHandle out(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  if (out.fd() < 0) return false;
  if (writeAll(out.fd(), bytes) && ::fsync(out.fd()) == 0 && out.close()) return true;
  const int error = errno;
  ::unlink(to.c_str());
  errno = error;
  return false;
}

bool keepCopyUnder(const fs::path& from, const fs::path& to) {
  if (::link(from.c_str(), to.c_str()) == 0) return true;
  if (errno != EPERM && errno != EXDEV && errno != EMLINK && errno != ENOTSUP) return false;
  return copyNoReplace(from, to);  // file systems without hard links
}

std::string timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

// Puts file under "<file>.damaged-<time>-<n>" with place(file, name), trying names until one is free.
template <class Place>
std::optional<fs::path> underNewName(const fs::path& file, Place place) {
  const std::string stem = file.string() + ".damaged-" + timestamp() + "-";
  for (int n = 0; n < 1000; ++n) {
    fs::path aside = stem + std::to_string(n);
    if (place(file, aside)) return aside;
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

// Makes room for a new file at path: a leftover file is removed, anything that cannot be removed so
// (a folder someone put there) is set aside.
bool clearWay(const fs::path& path, std::string& why) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  if (errno == EISDIR || errno == EPERM) return setAside(path, why).has_value();
  return fail("remove", path, why);
}

// A hard link keeps the old file under both names, so the target never goes missing in between.
bool keepBackup(const fs::path& target, const fs::path& backup, std::string& why) {
  if (!clearWay(backup, why)) return false;
  if (::link(target.c_str(), backup.c_str()) == 0) return true;
  if (errno != EPERM && errno != EXDEV && errno != EMLINK && errno != ENOTSUP)
    return fail("keep a backup as", backup, why);
  if (copyNoReplace(target, backup)) return true;  // file systems without hard links get a copy
  return fail("keep a backup as", backup, why);
}

bool present(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

std::string kindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "something else";
}

}  // namespace

ReadStatus readFile(const fs::path& file, size_t maxBytes, std::string& out, std::string& why) {
  // Without O_NONBLOCK, opening a named pipe waits for a writer that never comes.
  FileHandle in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (in.fd() < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return ReadStatus::Missing;
    why = "it could not be opened: " + lastError();
    return ReadStatus::Failed;
  }
  struct stat info {};
  if (::fstat(in.fd(), &info) != 0) {
    why = "its size could not be read: " + lastError();
    return ReadStatus::Failed;
  }
  if (!S_ISREG(info.st_mode)) {
    why = "it is " + kindOf(info.st_mode) + ", not a regular file";
    return ReadStatus::Failed;
  }
  if (static_cast<size_t>(info.st_size) > maxBytes) {
    why = text::format("it is {0} bytes, over the limit of {1}", static_cast<long long>(info.st_size), maxBytes);
    return ReadStatus::Failed;
  }
  out.clear();
  char buf[1 << 16];
  for (;;) {
    ssize_t n = ::read(in.fd(), buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = "it could not be read: " + lastError();
      return ReadStatus::Failed;
    }
    if (n == 0) return ReadStatus::Ok;
    out.append(buf, static_cast<size_t>(n));
    if (out.size() > maxBytes) {  // grew while we read it
      why = text::format("it is over the limit of {0} bytes", maxBytes);
      return ReadStatus::Failed;
    }
  }
}

fs::path temporaryFor(const fs::path& target) { return fs::path(target).concat(".tmp"); }

bool writeAtomically(const fs::path& target, std::string_view bytes, const fs::path& backup, bool rotateBackup,
                     std::string& why) {
  const fs::path folder = target.parent_path();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    why = text::format("could not create the folder {0}: {1}", folder.string(), ec.message());
    return false;
  }
  const fs::path temporary = temporaryFor(target);
  // O_EXCL after clearing the way: a named pipe left under the temporary name would block an open.
  if (!clearWay(temporary, why)) return false;
  {
    FileHandle out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (out.fd() < 0) return fail("create", temporary, why);
    // std::ofstream::flush leaves the bytes in the kernel's cache; only fsync puts them on the disk.
    if (!writeAll(out.fd(), bytes) || ::fsync(out.fd()) != 0 || !out.close()) {
      fail("write", temporary, why);
      ::unlink(temporary.c_str());
      return false;
    }
  }
  if (rotateBackup && present(target) && !keepBackup(target, backup, why)) {
    ::unlink(temporary.c_str());
    return false;
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    fail("rename the new file over", target, why);
    ::unlink(temporary.c_str());
    return false;
  }
  if (!syncFolder(folder)) return fail("sync the folder", folder, why);
  return true;
}

std::optional<fs::path> setAside(const fs::path& file, std::string& why) {
  std::optional<fs::path> aside = underNewName(file, moveNoReplace);
  if (!aside) fail("set aside", file, why);
  return aside;
}

std::optional<fs::path> keepCopy(const fs::path& file, std::string& why) {
  std::optional<fs::path> copy = underNewName(file, keepCopyUnder);
  if (!copy) {
    fail("keep a copy of", file, why);
  } else if (!syncFolder(file.parent_path())) {
    fail("sync the folder of", file, why);
    ::unlink(copy->c_str());
    copy.reset();
  }
  return copy;
}

}  // namespace engine::store
