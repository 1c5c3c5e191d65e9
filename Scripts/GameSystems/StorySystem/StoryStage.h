#pragma once

namespace lk {

/// How far a story or a task has come. It never goes back.
enum class StoryStage { None, Active, Success };

}  // namespace lk
