#include <map>
#include <set>

#include "Engine/Core/Format.h"
#include "Scripts/Cores/Check/Content.h"
#include "Scripts/Cores/Check/ContentCheck.h"
#include "Scripts/Dialogs/DialogItems.h"
#include "Scripts/Framework/MathClass.h"
#include "Scripts/Framework/Tags/ScriptableTag.h"
#include "Scripts/GameSystems/ActionsSystem/Conditions.h"
#include "Scripts/GameSystems/ActionsSystem/ProgressActions.h"
#include "Scripts/GameSystems/StorySystem/Story.h"
#include "Scripts/GameSystems/StorySystem/StoryStage.h"
#include "Scripts/GameSystems/StorySystem/StoryTask.h"

namespace lk::ContentCheck {
namespace {

struct TaskFile {
  const Catalog::Source* source = nullptr;
  std::string parent;
  StoryTask::Options type = StoryTask::Options::Base;
};

/// What the whole data can ever do to stories, tasks and tags.
struct QuestFacts {
  std::map<std::string, TaskFile> tasks;
  std::set<std::string> started;
  std::set<std::string> completed;
  /// Tasks that a menu offers to pay for.
  std::set<std::string> offered;
  /// Stories that an action or a preset completes, and with them every task of theirs.
  std::set<std::string> completedStories;
  /// Stories some of whose tasks start with _completeOtherTasksInQuest, which completes the rest.
  std::set<std::string> closedByASibling;
  std::set<std::string> setTags;
  std::map<std::string, std::string> tagParents;

  std::string ParentOf(const std::string& task) const {
    const auto found = tasks.find(task);
    return found == tasks.end() ? std::string() : found->second.parent;
  }
  bool CanComplete(const std::string& task) const {
    const auto found = tasks.find(task);
    if (found != tasks.end() && found->second.type == StoryTask::Options::DayTimer) return true;
    const std::string parent = ParentOf(task);
    return completed.contains(task) || completedStories.contains(parent) || closedByASibling.contains(parent);
  }
};

/// The text of an entry of a map, or empty.
std::string TextOf(const Node& map, std::string_view key) {
  const Node* entry = map.Find(key);
  return entry ? entry->text : std::string();
}

bool IsTrue(const Node& map, std::string_view key) { return TextOf(map, key) == "true"; }

/// An enumeration's entry as the game reads it; `fallback` also where the game would refuse it, as the catalog says.
template <class E>
E ValueOf(const Node& map, std::string_view key, E fallback) {
  return EnumOf(map.Find(key), fallback).value_or(fallback);
}

void NoteTaskAction(const Node& node, QuestFacts& facts) {
  const std::string task = TextOf(node, "_storyTask");
  if (ValueOf(node, "_logic", TaskAction::Logic::Start) == TaskAction::Logic::Complete) {
    facts.completed.insert(task);
    return;
  }
  facts.started.insert(task);
  if (IsTrue(node, "_completeOtherTasksInQuest")) facts.closedByASibling.insert(facts.ParentOf(task));
}

/// A preset's story or task stands where it says as a new game starts.
void NotePreset(const Node& node, QuestFacts& facts) {
  const StoryStage stage = ValueOf(node, "_stage", StoryStage::None);
  if (const Node* task = node.Find("_task"); task && stage != StoryStage::None) {
    facts.started.insert(task->text);
    if (stage == StoryStage::Success) facts.completed.insert(task->text);
  }
  if (const Node* story = node.Find("_story"); story && stage == StoryStage::Success) {
    facts.completedStories.insert(story->text);
  }
}

void NoteNode(const Catalog::Source& source, const Node& node, QuestFacts& facts) {
  if (node.key == "_startTasks" && IsKind<Story>(source.root)) {
    for (const Node& task : node.items) facts.started.insert(task.text);
  }
  if (node.key == "_nextTask") facts.started.insert(node.text);
  // A click on the character completes a task scene's task.
  if (node.key == "_sceneTask") facts.completed.insert(node.text);
  if (IsKind<TaskAction>(node)) NoteTaskAction(node, facts);
  if (IsKind<ResourceQuestDialog>(node)) facts.offered.insert(TextOf(node, "_task"));
  if (IsKind<StoryAction>(node) &&
      ValueOf(node, "_action", StoryAction::Action::Begin) == StoryAction::Action::Complete) {
    facts.completedStories.insert(TextOf(node, "_story"));
  }
  if (node.kind.empty() && node.Find("_stage") && (node.Find("_task") || node.Find("_story"))) NotePreset(node, facts);
  // A tag is set by an action, a preset, or the answers' style of play, whose tags the dialog panel names.
  if (IsKind<TagAction>(node) && ValueOf(node, "_logic", TagLogic::Add) != TagLogic::Remove) {
    facts.setTags.insert(TextOf(node, "_tag"));
  }
  if (node.kind.empty() && node.key != "_parent" && node.key.ends_with("Tag")) facts.setTags.insert(node.text);
  if (node.kind.empty() && node.type == Node::Type::Map && node.Find("_tag") && node.Find("_value")) {
    facts.setTags.insert(TextOf(node, "_tag"));
  }
}

QuestFacts Gather(const Content& content) {
  QuestFacts facts;
  for (const Catalog::Source& source : content.sources) {
    if (IsKind<StoryTask>(source.root)) {
      facts.tasks[source.guid] = {&source, TextOf(source.root, "_parent"),
                                  ValueOf(source.root, "_type", StoryTask::Options::Base)};
    }
    if (IsKind<ScriptableTag>(source.root)) facts.tagParents[source.guid] = TextOf(source.root, "_parent");
  }
  // A task's parent is known before the actions that close its siblings are read.
  for (const Catalog::Source& source : content.sources)
    ForEachNode(source.root, [&](const Node& node) { NoteNode(source, node, facts); });
  // Setting a tag sets its parents too.
  for (std::vector<std::string> open(facts.setTags.begin(), facts.setTags.end()); !open.empty();) {
    const std::string parent = facts.tagParents[open.back()];
    open.pop_back();
    if (!parent.empty() && facts.setTags.insert(parent).second) open.push_back(parent);
  }
  return facts;
}

void Add(Slips& slips, const Catalog::Source& source, int line, const std::string& message) {
  slips.push_back(Format("{}:{}: {}", source.place, line, message));
}

/// A task that can begin but never end stays on the quest bar for good, and so does its story.
void CheckTasksEnd(const QuestFacts& facts, Slips& slips) {
  for (const auto& [guid, task] : facts.tasks) {
    // A payment ends a resource task, and the checks of payments say where none can.
    if (!facts.started.contains(guid) || facts.CanComplete(guid) || task.type == StoryTask::Options::ResourcesCost ||
        IsTrue(task.source->root, "_temporaryDisabled")) {
      continue;
    }
    Add(slips, *task.source, task.source->root.line,
        Format("nothing completes \"{}\" (no !TaskAction {{_storyTask: {}, _logic: Complete}} and no _taskScenes "
               "entry names it), so once begun it stays on the quest bar for good",
               guid, guid));
  }
}

/// The game keeps a task under the story that begins it and looks it up under its _parent: where the two differ, the
/// menu never offers its payment, nothing completes it and its story waits for it in vain.
void CheckParents(const Content& content, const QuestFacts& facts, Slips& slips) {
  std::map<std::string, std::set<std::string>> holders;
  for (const Catalog::Source& source : content.sources) {
    const Node& root = source.root;
    for (const char* list : {"_startTasks", "_completeReq"}) {
      const Node* tasks = IsKind<Story>(root) ? root.Find(list) : nullptr;
      for (const Node& task : tasks ? tasks->items : std::vector<Node>{}) holders[task.text].insert(source.guid);
    }
    if (IsKind<StoryTask>(root) && !TextOf(root, "_nextTask").empty()) {
      holders[TextOf(root, "_nextTask")].insert(TextOf(root, "_parent"));
    }
  }
  for (const auto& [guid, task] : facts.tasks) {
    const Node* parent = task.source->root.Find("_parent");
    if (!parent || parent->text.empty()) {
      if (facts.started.contains(guid) || facts.offered.contains(guid)) {
        Add(slips, *task.source, task.source->root.line,
            "the task has no _parent, so the game can neither begin nor find it");
      }
      continue;
    }
    for (const std::string& story : holders[guid]) {
      if (story == parent->text) continue;
      Add(slips, *task.source, parent->line,
          Format("_parent: \"{}\" begins this task or waits for it, but the game looks for it under \"{}\": the "
                 "menu never offers its payment, nothing completes it, and \"{}\" never ends",
                 story, parent->text, story));
      break;
    }
  }
}

/// A story with no required task never ends by its tasks: its name stays on the quest bar with nothing under it.
void CheckStoriesEnd(const Content& content, const QuestFacts& facts, Slips& slips) {
  for (const Catalog::Source& source : content.sources) {
    if (!IsKind<Story>(source.root) || facts.completedStories.contains(source.guid)) continue;
    const Node* required = source.root.Find("_completeReq");
    if (required && !required->items.empty()) continue;
    Add(slips, source, required ? required->line : source.root.line,
        Format("_completeReq names no task, so the story never ends by its tasks and its name stays on the quest bar "
               "for good; list the task that ends it, or end it with !StoryAction {{_story: {}, _action: Complete}}",
               source.guid));
  }
}

/// Whether playing `dialog`, or a scene that follows it by _nextDialog, completes `task`.
bool Completes(const std::map<std::string, const Catalog::Source*>& files, const QuestFacts& facts, std::string dialog,
               const std::string& task) {
  const std::string story = facts.ParentOf(task);
  for (std::set<std::string> seen; files.contains(dialog) && seen.insert(dialog).second;) {
    bool completes = false;
    std::string next;
    ForEachNode(files.at(dialog)->root, [&](const Node& node) {
      const bool isTaskAction = IsKind<TaskAction>(node);
      const TaskAction::Logic logic = ValueOf(node, "_logic", TaskAction::Logic::Start);
      const std::string target = TextOf(node, "_storyTask");
      completes |= isTaskAction && logic == TaskAction::Logic::Complete && target == task;
      completes |= isTaskAction && logic == TaskAction::Logic::Start && target != task &&
                   IsTrue(node, "_completeOtherTasksInQuest") && facts.ParentOf(target) == story;
      completes |= IsKind<StoryAction>(node) && TextOf(node, "_story") == story &&
                   ValueOf(node, "_action", StoryAction::Action::Begin) == StoryAction::Action::Complete;
      if (node.key == "_nextDialog" && node.type == Node::Type::Text) next = node.text;
    });
    if (completes) return true;
    dialog = next;
  }
  return false;
}

/// A payment takes the cost and plays its dialog; unless that dialog completes the task, the menu offers it again.
void CheckPayments(const Content& content, const QuestFacts& facts, Slips& slips) {
  std::map<std::string, const Catalog::Source*> files;
  for (const Catalog::Source& source : content.sources) files[source.guid] = &source;
  for (const Catalog::Source& source : content.sources) {
    ForEachNode(source.root, [&](const Node& node) {
      const Node* dialog = IsKind<ResourceQuestDialog>(node) ? node.Find("_dialog") : nullptr;
      const std::string task = TextOf(node, "_task");
      if (!dialog || task.empty() || !files.contains(dialog->text) || Completes(files, facts, dialog->text, task)) {
        return;
      }
      Add(slips, source, dialog->line,
          Format("_dialog: \"{}\" never completes \"{}\" (it has no !TaskAction {{_storyTask: {}, _logic: Complete}}), "
                 "so the player pays and the task stays open, to be paid for again",
                 dialog->text, task, task));
    });
  }
}

/// A condition that asks for a task or a tag that nothing in the data can ever begin or set never passes.
void CheckConditions(const Content& content, const QuestFacts& facts, Slips& slips) {
  for (const Catalog::Source& source : content.sources) {
    ForEachNode(source.root, [&](const Node& node) {
      if (IsKind<TagCondition>(node)) {
        const Node* tag = node.Find("_tag");
        const int value = std::atoi(TextOf(node, "_value").c_str());
        if (!tag || !facts.tagParents.contains(tag->text) || facts.setTags.contains(tag->text) ||
            MathClass::IsPass(ValueOf(node, "_logic", MathEqualityLogic::Has), value, 0)) {
          return;
        }
        Add(slips, source, tag->line,
            Format("_tag: nothing sets \"{}\" (no !TagAction adds it, nor a preset), so this condition never passes",
                   tag->text));
      }
      const bool asksStage = IsKind<IsTaskState>(node);
      const std::string task = asksStage ? TextOf(node, "_task") : TextOf(node, "_storyTask");
      const bool completes =
          IsKind<TaskAction>(node) && ValueOf(node, "_logic", TaskAction::Logic::Start) == TaskAction::Logic::Complete;
      if ((!asksStage && !completes) || !facts.tasks.contains(task) || facts.started.contains(task)) return;
      const StoryStage stage = ValueOf(node, "_stage", StoryStage::None);
      const bool isStage = ValueOf(node, "_logic", IsTaskState::Logic::IsStage) == IsTaskState::Logic::IsStage;
      if (asksStage && isStage == (stage == StoryStage::None)) return;
      Add(slips, source, node.line,
          Format("nothing begins \"{}\" (no _startTasks, _nextTask or starting TaskAction names it), so {}", task,
                 completes ? "completing it does nothing" : "this condition never passes"));
    });
  }
}

void CheckQuestLogic(const Content& content, Slips& slips) {
  const QuestFacts facts = Gather(content);
  CheckTasksEnd(facts, slips);
  CheckParents(content, facts, slips);
  CheckStoriesEnd(content, facts, slips);
  CheckPayments(content, facts, slips);
  CheckConditions(content, facts, slips);
}

const Listed kListed(&CheckQuestLogic);

}  // namespace
}  // namespace lk::ContentCheck
