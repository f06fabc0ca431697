#pragma once
// An advisory lock on a folder, held while the object lives (flock on the folder itself, so no file is
// made for it): a second program on the same data folder cannot take it, and its end releases the lock
// even when the program is killed.
#include <filesystem>
#include <string>

namespace engine::store {

class FolderLock {
 public:
  enum class Result { Taken, Busy, Failed };

  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Busy when another open of the folder holds the lock; Failed (and why) when the folder could not
  // be opened to lock it.
  Result take(const std::filesystem::path& folder, std::string& why);
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace engine::store
