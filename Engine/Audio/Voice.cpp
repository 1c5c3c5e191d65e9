/*
 * Plays a clip through OpenAL or, when no device is open, merely counts down its length. A
 * StreamedVoice fills its buffers from the reader when it starts; each Update then takes back the
 * played ones, refills them and queues them again. Once a clip that does not loop has no samples
 * left, its buffers stay out of the queue, and the voice ends when the queue is empty.
 */
#include "Engine/Audio/Voice.h"

#include <AL/al.h>

#include <array>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioDevice.h"

namespace lk {
namespace {

class MuteVoice final : public Voice {
 public:
  MuteVoice(const AudioClip& clip, bool isLooping) : _secondsLeft(clip.Length()), _isLooping(isLooping) {}

  // Looping skips the countdown altogether. Otherwise a clip of 1 second, at 0.25 a frame, gives
  // true three times and then false.
  bool Update(float delta, float /*gain*/) override { return _isLooping || (_secondsLeft -= delta) > 0; }

 private:
  float _secondsLeft;
  bool _isLooping;
};

/// Keeps about a second of the clip queued on the device.
class StreamedVoice final : public Voice {
 public:
  StreamedVoice(std::shared_ptr<AudioDevice> device, const AudioClip& clip, bool isLooping, float gain)
      : _device(std::move(device)),
        _reader(clip.OpenReader()),
        _format(clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16),
        _sampleRate(clip.SampleRate()),
        _isLooping(isLooping) {
    alGenSources(1, &_source);
    alGenBuffers(kBufferCount, _buffers.data());
    for (const ALuint buffer : _buffers) Queue(buffer);
    alSourcef(_source, AL_GAIN, gain);
    alSourcePlay(_source);
  }

  ~StreamedVoice() override {
    // The source goes first, since OpenAL refuses to delete buffers that are still attached to
    // one.
    alDeleteSources(1, &_source);
    alDeleteBuffers(kBufferCount, _buffers.data());
  }

  bool Update(float /*delta*/, float gain) override {
    alSourcef(_source, AL_GAIN, gain);
    // Asked first: if it stopped during the refill, playing on would repeat the buffers left in the queue.
    const bool hasRunDry = Ask(AL_SOURCE_STATE) != AL_PLAYING;
    for (int played = Ask(AL_BUFFERS_PROCESSED); played > 0; --played) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(_source, 1, &buffer);
      Queue(buffer);
    }
    if (Ask(AL_BUFFERS_QUEUED) == 0) return false;
    // A source stops by itself when its queue runs out, as after a long frame, and needs a new
    // start once refilled.
    if (hasRunDry) alSourcePlay(_source);
    return true;
  }

 private:
  static constexpr int kBufferCount = 8;
  // Eight of these are 65536 samples: about 1.5 seconds of mono at 44100 Hz, or half that in
  // stereo. The number must stay even so that no stereo frame is split.
  static constexpr size_t kSamplesPerBuffer = 8192;

  int Ask(ALenum property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
  }

  void Queue(ALuint buffer) {
    std::array<std::int16_t, kSamplesPerBuffer> samples;
    size_t count = _reader->Read(samples);
    if (count == 0 && _isLooping) {
      _reader->Rewind();
      count = _reader->Read(samples);
    }
    // Still 0 after the rewind means that the clip has no samples at all; the buffer then stays
    // out of the queue.
    if (count == 0) return;
    alBufferData(buffer, _format, samples.data(), static_cast<ALsizei>(count * sizeof(samples[0])), _sampleRate);
    alSourceQueueBuffers(_source, 1, &buffer);
  }

  // Held so that the context outlives the al calls in the destructor, even if the opener has let
  // go.
  std::shared_ptr<AudioDevice> _device;
  std::unique_ptr<SampleReader> _reader;
  ALenum _format;
  int _sampleRate;
  bool _isLooping;
  ALuint _source = 0;
  std::array<ALuint, kBufferCount> _buffers{};
};

}  // namespace

std::unique_ptr<Voice> Voice::Start(const AudioClip& clip, bool isLooping, float gain) {
  auto device = AudioDevice::Current();
  if (!device) return std::make_unique<MuteVoice>(clip, isLooping);
  return std::make_unique<StreamedVoice>(std::move(device), clip, isLooping, gain);
}

}  // namespace lk
