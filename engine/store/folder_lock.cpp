/*
 * Takes an exclusive flock through a descriptor of the folder and keeps it open for as long as the
 * lock is to last.
 */
#include "engine/store/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine::store {

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

FolderLock::Result FolderLock::take(const std::filesystem::path& folder, std::string& why) {
  // A lock already held is kept, whichever folder is named now.
  if (fd_ >= 0) return Result::Taken;
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    why = std::strerror(errno);
    return Result::Failed;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, since close may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return Result::Busy;
    why = std::strerror(error);
    return Result::Failed;
  }
  fd_ = fd;
  return Result::Taken;
}

}  // namespace engine::store
