/*
 * Reads sound files through libsndfile as interleaved 16-bit samples, either streamed from disk or
 * taken from a decoded copy in memory. The constructor opens the file just for its header, and
 * OpenReader later picks the kind of reader by the clip's length. Each reader keeps its own
 * position, so several voices can play one clip at once.
 */
#include "Engine/Audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <array>

#include "Engine/Core/Format.h"
#include "Engine/Serialization/Node.h"

namespace lk {
namespace {

using Samples = std::vector<std::int16_t>;

constexpr float kLongestDecodedSeconds = 5;

class FileReader final : public SampleReader {
 public:
  explicit FileReader(const std::filesystem::path& path) : _file(sf_open(path.c_str(), SFM_READ, &_format), sf_close) {
    if (!_file) throw DataError(Format("{}: {}", path.string(), sf_strerror(nullptr)));
  }

  const SF_INFO& GetFormat() const { return _format; }

  size_t Read(std::span<std::int16_t> samples) override {
    // The count is in samples, not frames, so for stereo the span's length must be even.
    return static_cast<size_t>(sf_read_short(_file.get(), samples.data(), std::ssize(samples)));
  }
  void Rewind() override { sf_seek(_file.get(), 0, SEEK_SET); }

 private:
  // Declared before _file because sf_open fills it while _file is initialized; in the other order
  // its own initializer would wipe the header afterwards.
  SF_INFO _format{};
  std::unique_ptr<SNDFILE, decltype(&sf_close)> _file;
};

class MemoryReader final : public SampleReader {
 public:
  explicit MemoryReader(std::shared_ptr<const Samples> samples) : _samples(std::move(samples)), _left(*_samples) {}

  size_t Read(std::span<std::int16_t> samples) override {
    const size_t count = std::min(samples.size(), _left.size());
    std::copy_n(_left.begin(), count, samples.begin());
    _left = _left.subspan(count);
    return count;
  }
  void Rewind() override { _left = *_samples; }

 private:
  // Shared with the clip, so that _left still points at live samples when the clip is freed first.
  std::shared_ptr<const Samples> _samples;
  std::span<const std::int16_t> _left;
};

Samples Decode(const std::filesystem::path& file) {
  FileReader reader(file);
  Samples samples;
  std::array<std::int16_t, 4096> block{};
  while (const size_t count = reader.Read(block)) samples.insert(samples.end(), block.begin(), block.begin() + count);
  return samples;
}

}  // namespace

AudioClip::AudioClip(std::filesystem::path file) : _file(std::move(file)) {
  const SF_INFO format = FileReader(_file).GetFormat();
  if (format.channels > 2) throw DataError(Format("{}: a sound must be mono or stereo", _file.string()));
  _channels = format.channels;
  _sampleRate = format.samplerate;
  // A frame holds one sample for each channel: 96000 frames at 48000 Hz are 2 seconds, in mono and
  // stereo alike.
  _length = static_cast<float>(format.frames) / static_cast<float>(_sampleRate);
}

std::unique_ptr<SampleReader> AudioClip::OpenReader() const {
  if (_length > kLongestDecodedSeconds) return std::make_unique<FileReader>(_file);
  if (!_decoded) _decoded = std::make_shared<Samples>(Decode(_file));
  return std::make_unique<MemoryReader>(_decoded);
}

}  // namespace lk
