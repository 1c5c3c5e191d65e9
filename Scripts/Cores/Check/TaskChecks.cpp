/*
 * Finds tasks that would keep a story from ending, in two passes over all sources. The first
 * gathers the tasks that something starts and those that a dialog offers for payment. The second
 * holds the resource tasks and the stories' required tasks against these two sets, and adds a slip
 * with file and line for each one that is absent.
 */
#include <set>

#include "Engine/Core/Format.h"
#include "Scripts/Cores/Check/Content.h"
#include "Scripts/Cores/Check/ContentCheck.h"
#include "Scripts/Dialogs/DialogItems.h"
#include "Scripts/GameSystems/ActionsSystem/ProgressActions.h"
#include "Scripts/GameSystems/StorySystem/Story.h"
#include "Scripts/GameSystems/StorySystem/StoryTask.h"

namespace lk::ContentCheck {
namespace {

/// A task ends only once it has begun, and a resource task only where a dialog asks its price.
void CheckTasks(const Content& content, Slips& slips) {
  std::set<std::string> started;
  std::set<std::string> offered;
  for (const Catalog::Source& source : content.sources) {
    ForEachNode(source.root, [&](const Node& node) {
      if (node.key == "_startTasks") {
        for (const Node& task : node.items) started.insert(task.text);
      }
      if (node.key == "_nextTask") started.insert(node.text);
      const Node* task = IsKind<TaskAction>(node) ? node.Find("_storyTask") : nullptr;
      if (task && EnumOf<TaskAction::Logic>(node.Find("_logic")) == TaskAction::Logic::Start) {
        started.insert(task->text);
      }
      if (const Node* paid = IsKind<ResourceQuestDialog>(node) ? node.Find("_task") : nullptr) {
        offered.insert(paid->text);
      }
    });
  }
  // This needs its own pass, since a file read late may start or offer a task that an earlier file
  // asks for.
  for (const Catalog::Source& source : content.sources) {
    // Null for other kinds and for a task that leaves out _type, so neither is reported here.
    const Node* type = IsKind<StoryTask>(source.root) ? source.root.Find("_type") : nullptr;
    if (type && EnumOf<StoryTask::Options>(type) == StoryTask::Options::ResourcesCost &&
        !offered.contains(source.guid)) {
      slips.push_back(
          Format("{}:{}: no ResourceQuestDialog offers this task, so its cost can never be paid and it never ends",
                 source.place, type->line));
    }
    const Node* required = IsKind<Story>(source.root) ? source.root.Find("_completeReq") : nullptr;
    // The conditional makes a temporary list, which the loop keeps alive; a source without
    // _completeReq gives an empty one.
    for (const Node& task : required ? required->items : std::vector<Node>{}) {
      if (started.contains(task.text)) continue;
      slips.push_back(
          Format("{}:{}: _completeReq: nothing starts \"{}\" (no _startTasks, _nextTask or starting TaskAction names "
                 "it), so the story never ends",
                 source.place, task.line, task.text));
    }
  }
}

const Listed kListed(&CheckTasks);

}  // namespace
}  // namespace lk::ContentCheck
