#pragma once

#include <string>
#include <vector>

#include "Scripts/Cores/Data/Checks/AuthoredSource.h"

namespace lk::ContentCheck {

/// The checks that need several files at once. Each adds one "file:line: message" to `mistakes` for each slip.
using Mistakes = std::vector<std::string>;

/// Stories and tasks that can never end, tasks kept under another story, payments that do not end their task, and
/// conditions on tasks and tags that nothing can make true.
void CheckQuestLogic(const std::vector<Source>& sources, Mistakes& mistakes);
/// Dialogs whose _nextDialog leads round to themselves with no way out.
void CheckDialogCircles(const std::vector<Source>& sources, Mistakes& mistakes);
/// Expedition events that no map or location ever plays.
void CheckEventsPlayed(const std::vector<Source>& sources, Mistakes& mistakes);
/// Portraits that lack a picture that one of their emotions shows.
void CheckPortraitFaces(const std::vector<Source>& sources, Mistakes& mistakes);

}  // namespace lk::ContentCheck
