#pragma once

#include <string>
#include <vector>

#include "Engine/Serialization/Serializer.h"
#include "Scripts/GameSystems/CharsCore/CharactersCore.h"
#include "Scripts/GameSystems/StorySystem/StoryCore.h"
#include "Tests/Play/GameTest.h"

namespace lk {

/// The fixture of dialog and story tests: a running game, and little assets whose text keys are the texts themselves.
class NarrativeTest : public GameTest {
 protected:
  using Texts = std::vector<std::string>;

  void SetUp() override;
  void TearDown() override;

  void Play(const std::string& dialog);
  /// Clicks the character of that NpcSettings.
  void TalkTo(const std::string& npc);
  /// Waits until the line is fully shown and the panel takes input.
  void Hear(const std::string& line);
  /// Hears the line and goes on.
  void Pass(const std::string& line);
  void WaitUntilClosed();
  /// Runs one authored action, and answers one authored condition.
  static void Do(const std::string& action);
  static bool Holds(const std::string& condition);

  static Texts Answers();
  /// The characters on stage, in line-up order; the one who speaks has a star.
  static Texts Stage();
  static std::string Line();
  static Ref<StoryCore> Stories() { return Game()->GetPart<StoryCore>(); }
  static Ref<CharacterState> Met(std::string_view character) {
    return Game()->GetPart<CharactersCore>()->GetCharacterStateOrDefault(character);
  }
};

}  // namespace lk
