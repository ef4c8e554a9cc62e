#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace {

// A clip made in code makes its samples when they are first read, once, whichever of several
// threads reads first, and every reader sees the same samples.
TEST(AudioClipTest, SamplesMadeInCodeAreMadeOnceWhenFirstRead) {
  std::atomic<int> made = 0;
  const engine::AudioClip clip("Tick", 100, [&made] {
    ++made;
    return std::vector<int16_t>{1, -2, 3, -4, 5};
  });
  EXPECT_EQ(clip.Name(), "Tick");
  EXPECT_EQ(clip.SampleRate(), 100);
  EXPECT_EQ(made, 0) << "nothing is made before it is read";

  std::vector<const std::vector<int16_t>*> seen(8, nullptr);
  std::vector<std::thread> readers;
  for (size_t i = 0; i < seen.size(); ++i) {
    readers.emplace_back([&clip, &seen, i] { seen[i] = &clip.Samples(); });
  }
  for (std::thread& reader : readers) {
    reader.join();
  }
  EXPECT_EQ(made, 1);
  for (const auto* samples : seen) {
    ASSERT_EQ(samples, &clip.Samples());
  }
  EXPECT_EQ(clip.Samples(), (std::vector<int16_t>{1, -2, 3, -4, 5}));
  EXPECT_FLOAT_EQ(clip.Length(), 0.05f);
  EXPECT_EQ(made, 1);
}

}  // namespace
