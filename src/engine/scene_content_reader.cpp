/*
 * Runs a reader on a worker thread or inside Take, and keeps its content or exception until Take
 * hands it over. Joining first means neither needs a lock.
 */
#include "engine/scene_content_reader.hpp"

#include <utility>

namespace engine {

SceneContentRead::SceneContentRead(SceneContentReader reader, bool onWorker)
    : _reader(std::move(reader)) {
#if BELTSCAN_READS_ON_A_WORKER
  if (onWorker) {
    _worker = std::thread([this] { Run(); });
  }
#else
  (void)onWorker;
#endif
}

SceneContentRead::~SceneContentRead() {
#if BELTSCAN_READS_ON_A_WORKER
  if (_worker.joinable()) {
    // Destroying a thread that is still joinable would end the program.
    _worker.join();
  }
#endif
}

void SceneContentRead::Run() {
  try {
    _content = _reader();
  } catch (...) {
    _error = std::current_exception();
  }
}

SceneContent SceneContentRead::Take() {
#if BELTSCAN_READS_ON_A_WORKER
  if (_worker.joinable()) {
    _worker.join();
    // Cleared so the check below does not read again.
    _reader = nullptr;
  }
#endif
  if (_reader) {
    Run();
  }
  _reader = nullptr;
  if (_error) {
    std::rethrow_exception(std::exchange(_error, nullptr));
  }
  return std::move(_content);
}

}  // namespace engine
