#pragma once
// One thread that makes the store's writes durable off the game thread. The game thread hands over the
// whole text of the store; the thread writes it atomically (safe_file.h) and keeps the outcome for the
// game thread to read. A text handed over while an earlier one still waits replaces it: each text is the
// whole store, so the newer one says all that the older one did. The thread touches nothing but the
// files and this object, and never logs; the game thread takes the failures and logs them.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine::store {

struct WriteJob {
  std::filesystem::path target;
  std::filesystem::path backup;
  std::string bytes;
  bool rotateBackup = true;  // false leaves the backup as it is
};

class BackgroundWriter {
 public:
  enum class State { Pending, Written, Failed };

  BackgroundWriter() = default;
  ~BackgroundWriter();  // finishes every job handed over, then ends the thread
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Hands the job over and returns its ticket (never 0). The thread starts with the first job.
  uint64_t submit(WriteJob job);
  State state(uint64_t ticket) const;
  // Returns once every job handed over so far is written or has failed.
  void waitIdle();
  // Why each write failed since the last call, oldest first.
  std::vector<std::string> takeFailures();

 private:
  void run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::optional<WriteJob> queued_;
  uint64_t lastTicket_ = 0;
  uint64_t finished_ = 0;  // every ticket up to this one has its outcome
  bool stop_ = false;
  // (the last ticket a write covered, whether it was written), the latest few.
  std::deque<std::pair<uint64_t, bool>> outcomes_;
  std::vector<std::string> failures_;
  std::thread thread_;
};

}  // namespace engine::store
