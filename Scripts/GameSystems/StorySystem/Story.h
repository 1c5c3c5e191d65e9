#pragma once

#include "Scripts/Cores/Data/LocalizableSO.h"
#include "Scripts/Cores/Game/SafeExtensions.h"

namespace lk {

class StoryTask;

/// A quest: the tasks it starts with, those that finish it, and what happens then.
class Story final : public LocalizableSO {
 public:
  /// Both are text keys.
  const std::string& StoryName() const { return _storyName; }
  const std::string& Description() const { return _description; }
  const std::vector<Asset<StoryTask>>& StartTasks() const { return _startTasks; }
  std::vector<std::string> CompleteReqGuids() const;
  Authored<IStoryAction> CompleteActions() const;

  std::string_view LocalizationPackName() const override { return "stories.csv"; }
  void Describe(Fields& fields) override;

 private:
  std::string _storyName;
  std::string _description;
  std::vector<Asset<StoryTask>> _startTasks;
  std::vector<Asset<StoryTask>> _completeReq;
  Authored<IStoryAction> _completeActions;
};

}  // namespace lk
