#include "engine/store/background_writer.h"

#include "engine/store/safe_file.h"

namespace engine::store {

namespace {
// Outcomes kept for tickets not yet asked about; a save is an event of play, so a few suffice.
constexpr size_t kOutcomesKept = 256;
}  // namespace

BackgroundWriter::~BackgroundWriter() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

uint64_t BackgroundWriter::submit(WriteJob job) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (queued_) job.rotateBackup = job.rotateBackup && queued_->rotateBackup;
  queued_ = std::move(job);
  const uint64_t ticket = ++lastTicket_;
  if (!thread_.joinable()) thread_ = std::thread(&BackgroundWriter::run, this);
  wake_.notify_all();
  return ticket;
}

BackgroundWriter::State BackgroundWriter::state(uint64_t ticket) const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (ticket > finished_) return State::Pending;
  for (const auto& [covered, written] : outcomes_)
    if (covered >= ticket) return written ? State::Written : State::Failed;
  return State::Written;  // older than every outcome kept, and none of those failed it
}

void BackgroundWriter::waitIdle() {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return finished_ == lastTicket_; });
}

std::vector<std::string> BackgroundWriter::takeFailures() {
  std::lock_guard<std::mutex> lock(mutex_);
  return std::exchange(failures_, {});
}

void BackgroundWriter::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || queued_; });
    if (!queued_) return;  // stopping, and nothing left to write
    WriteJob job = std::move(*queued_);
    queued_.reset();
    const uint64_t covered = lastTicket_;
    lock.unlock();
    std::string why;
    const bool written = writeAtomically(job.target, job.bytes, job.backup, job.rotateBackup, why);
    lock.lock();
    finished_ = covered;
    outcomes_.emplace_back(covered, written);
    if (outcomes_.size() > kOutcomesKept) outcomes_.pop_front();
    if (!written) failures_.push_back(std::move(why));
    idle_.notify_all();
  }
}

}  // namespace engine::store
