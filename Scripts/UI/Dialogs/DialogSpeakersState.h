#pragma once

#include <string>
#include <vector>

#include "Engine/Serialization/Fields.h"

namespace lk {

enum class EBodyPart { Body, Face, Add };

struct SpeakerBodyState {
  void Describe(Fields& fields) {
    fields("Part", Part);
    fields("Anim", Anim);
  }

  EBodyPart Part = EBodyPart::Body;
  /// The variant that the part shows.
  std::string Anim;
};

/// One portrait on the stage, as a save keeps it.
struct DialogSpeakersState {
  void Describe(Fields& fields) {
    fields("SpeakerGuid", SpeakerGuid);
    fields("IsSpeak", IsSpeak);
    fields("BodyStates", BodyStates);
  }

  std::string SpeakerGuid;
  bool IsSpeak = false;
  std::vector<SpeakerBodyState> BodyStates;
};

}  // namespace lk
