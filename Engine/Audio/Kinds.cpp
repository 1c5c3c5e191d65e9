/*
 * Lists the audio types as kinds and has the catalog load .ogg files as clips, both through
 * objects built before main.
 */
#include "Engine/Serialization/Kinds.h"

#include "Engine/Assets/Catalog.h"
#include "Engine/Audio/AudioSource.h"

namespace lk {
namespace {

std::shared_ptr<DataAsset> LoadClip(const std::filesystem::path& file) { return std::make_shared<AudioClip>(file); }

const KindList<AudioGroup, AudioMixer, AudioSource> kKinds;
const Catalog::FileLoader kSounds(".ogg", &LoadClip);

}  // namespace
}  // namespace lk
