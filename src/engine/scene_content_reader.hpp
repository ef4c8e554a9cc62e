#pragma once

#include <exception>

#include "engine/scene_content.hpp"

#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
#include <thread>
#define BELTSCAN_READS_ON_A_WORKER 1
#else
#define BELTSCAN_READS_ON_A_WORKER 0
#endif

namespace engine {

// One scene's content being read: on a worker thread where there are threads and onWorker asks
// for one, else (a browser without them, a run that shows no frame) on the calling thread at the
// first Take, a step of its own.
class SceneContentRead {
 public:
  explicit SceneContentRead(SceneContentReader reader, bool onWorker = true);
  ~SceneContentRead();
  SceneContentRead(const SceneContentRead&) = delete;
  SceneContentRead& operator=(const SceneContentRead&) = delete;

  // Waits for the read to end (at once if it has) and hands over the content, or rethrows what
  // the reader threw. Once only.
  SceneContent Take();

 private:
  void Run();

  SceneContentReader _reader;
  SceneContent _content;
  std::exception_ptr _error;
#if BELTSCAN_READS_ON_A_WORKER
  std::thread _worker;
#endif
};

}  // namespace engine
