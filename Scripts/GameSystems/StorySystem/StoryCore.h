#pragma once

#include "Scripts/Cores/Game/SessionContracts.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Scripts/GameSystems/StorySystem/StoryState.h"
#include "Scripts/GameSystems/StorySystem/UpdateJournalMessage.h"

namespace lk {

class MainCore;

/// The stories and tasks of the running game. Changes are announced with UpdateJournalMessage; one that cannot be made
/// is refused with a warning. Whether the journal has news that the player has not opened it for is kept in the save.
class StoryCore final : public AMonoPart<GameCore>,
                        public ISavable,
                        public IDayDependenceCore,
                        public IMessageHandler<UpdateJournalMessage> {
 public:
  static constexpr const char* kCoreGuid = "StoryCore";

  struct Data {
    void Describe(Fields& fields) {
      fields("Stories", Stories);
      fields("HasJournalNews", HasJournalNews);
    }

    OrderedMap<std::string, std::shared_ptr<StoryState>> Stories;
    bool HasJournalNews = false;
  };

  /// A copy, in the order they began.
  std::vector<std::shared_ptr<StoryState>> Stories() const;

  void StoryBegin(const Asset<Story>& story);
  void CompleteStory(const Asset<Story>& story);
  /// Begins the task's story too, if it has not begun.
  void StartTask(const Asset<StoryTask>& task);
  /// First completes the other tasks of the story.
  void StartTaskSingle(GameCore& core, const Asset<StoryTask>& task);
  void CompleteTask(const Asset<StoryTask>& task);
  void CheckStoryEnd(StoryState& state);

  /// No GUID reads as Success: there is nothing to wait for.
  StoryStage GetStoryStage(std::string_view storyGuid) const;
  StoryStage GetStoryStage(const Asset<Story>& story) const;
  /// The smallest integer for no GUID, the largest for a story that is not complete.
  int GetCompleteDay(std::string_view storyGuid) const;
  StoryStage GetTaskStage(const Asset<StoryTask>& task) const;

  bool HasJournalNews() const { return _data.HasJournalNews; }
  void OnJournalRead() { _data.HasJournalNews = false; }
  void OnMessage(UpdateJournalMessage& /*message*/) override { _data.HasJournalNews = true; }

  int Today() const;
  /// The text of a task that is temporarily disabled.
  std::string TaskPlaceholder() const;

  void OnNewDay(int dayNum) override;
  std::string Guid() const override { return kCoreGuid; }
  Node GetDataObject() override;
  Task<> LoadData(Bytes data) override;
  void Describe(Fields& fields) override { fields("_placeholderTaskLoc", _placeholderTaskLoc); }

 private:
  void Enable() override { MessageSystem<UpdateJournalMessage>::AddListener(this); }
  void Disable() override { MessageSystem<UpdateJournalMessage>::RemoveListener(this); }
  std::shared_ptr<StoryState> StateOf(const Asset<Story>& story) const { return _data.Stories.ValueOr(story.Guid()); }
  std::shared_ptr<StoryState> AddState(const Asset<Story>& story, int day);
  void Complete(StoryState& state);

  std::string _placeholderTaskLoc;
  Data _data;
};

namespace StoryCoreShortcuts {

Ref<lk::StoryCore> StoryCore(Ref<GameCore> core);
Ref<lk::StoryCore> StoryCore(Ref<MainCore> core);

}  // namespace StoryCoreShortcuts

}  // namespace lk
