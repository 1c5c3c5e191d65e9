#pragma once

namespace lk {

/// The sign that a map point shows for its event.
enum class EventIconType { Battle, EliteBattle, BossBattle, Event, FinalEvent, Reward, Camp, SpecialEvent };

}  // namespace lk
