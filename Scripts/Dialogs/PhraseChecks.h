#pragma once

#include <string>

namespace lk {

class DialogSettings;
class IBranch;

/// The content checks of one phrase of a dialog that need to know where it stands in its branch. Each gives the
/// problem in a writer's words, or empty.
namespace PhraseChecks {

/// Every answer may be hidden by its conditions at once, and nothing follows the phrase: the dialog would end there.
std::string CheckAnswersLeft(const DialogSettings& dialog, const IBranch& branch, size_t index);
/// A phrase with neither a text nor answers hides the text box and still waits for a click.
std::string CheckSaysSomething(const IBranch& branch, size_t index);

}  // namespace PhraseChecks
}  // namespace lk
