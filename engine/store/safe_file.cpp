#include "engine/store/safe_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace engine::store {

namespace fs = std::filesystem;

namespace {

std::string lastError() { return std::strerror(errno); }

bool fail(std::string_view step, const fs::path& file) {
  log::error(text::format("store: could not {0} {1}: {2}", std::string(step), file.string(), lastError()));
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

// A hard link keeps the old file under both names, so the target never goes missing in between.
bool keepBackup(const fs::path& target, const fs::path& backup) {
  if (::unlink(backup.c_str()) != 0 && errno != ENOENT) return false;
  if (::link(target.c_str(), backup.c_str()) == 0) return true;
  std::error_code ec;  // file systems without hard links get a copy
  return fs::copy_file(target, backup, fs::copy_options::overwrite_existing, ec);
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

std::string timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

}  // namespace

ReadStatus readFile(const fs::path& file, size_t maxBytes, std::string& out, std::string& why) {
  FileHandle in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.fd() < 0) {
    if (errno == ENOENT) return ReadStatus::Missing;
    why = "it could not be opened: " + lastError();
    return ReadStatus::Failed;
  }
  struct stat info{};
  if (::fstat(in.fd(), &info) != 0) {
    why = "its size could not be read: " + lastError();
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

bool writeAtomically(const fs::path& target, std::string_view bytes, const fs::path& backup) {
  const fs::path folder = target.parent_path();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    log::error(text::format("store: could not create the folder {0}: {1}", folder.string(), ec.message()));
    return false;
  }
  const fs::path temporary = temporaryFor(target);
  {
    FileHandle out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (out.fd() < 0) return fail("create", temporary);
    // std::ofstream::flush leaves the bytes in the kernel's cache; only fsync puts them on the disk.
    if (!writeAll(out.fd(), bytes) || ::fsync(out.fd()) != 0 || !out.close()) {
      fail("write", temporary);
      ::unlink(temporary.c_str());
      return false;
    }
  }
  if (fs::exists(target, ec) && !keepBackup(target, backup)) return fail("keep a backup as", backup);
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    fail("rename the new file over", target);
    ::unlink(temporary.c_str());
    return false;
  }
  if (!syncFolder(folder)) return fail("sync the folder", folder);
  return true;
}

std::optional<fs::path> setAside(const fs::path& file) {
  const std::string stem = file.string() + ".damaged-" + timestamp() + "-";
  for (int n = 0; n < 1000; ++n) {
    fs::path aside = stem + std::to_string(n);
    if (moveNoReplace(file, aside)) return aside;
    if (errno != EEXIST) break;
  }
  fail("set aside the damaged file", file);
  return std::nullopt;
}

}  // namespace engine::store
