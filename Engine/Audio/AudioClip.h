#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "Engine/Assets/DataAsset.h"

namespace lk {

/// A place in a clip from which its samples are read, the channels interleaved. It may outlive the clip.
class SampleReader {
 public:
  virtual ~SampleReader() = default;

  /// Gives the number of samples read, which is 0 at the end.
  virtual size_t Read(std::span<std::int16_t> samples) = 0;
  virtual void Rewind() = 0;
};

/// A mono or stereo sound file of the catalog. A short one is decoded once, when first played; a long one is streamed.
class AudioClip final : public DataAsset {
 public:
  /// Reads only the header. Throws DataError when the file is no sound.
  explicit AudioClip(std::filesystem::path file);

  /// In seconds.
  float Length() const { return _length; }
  int Channels() const { return _channels; }
  int SampleRate() const { return _sampleRate; }

  std::unique_ptr<SampleReader> OpenReader() const;

 private:
  std::filesystem::path _file;
  float _length = 0;
  int _channels = 0;
  int _sampleRate = 0;
  mutable std::shared_ptr<const std::vector<std::int16_t>> _decoded;
};

}  // namespace lk
