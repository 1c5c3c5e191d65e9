/*
 * Holds text keys with built-in defaults and offers each to Fields under an underscored name.
 */
#pragma once

#include <string>

#include "Engine/Serialization/Fields.h"

namespace lk {

/// The text keys that describe what an expedition event's answer will do.
struct DescriptionCodes {
  // The quoted names are independent of the members: renaming a member leaves them as they are,
  // while changing a quoted name changes the field that is described.
  void Describe(Fields& fields) {
    fields("_startBattle", StartBattle);
    fields("_rndAction", RndAction);
    fields("_rndActionNone", RndActionNone);
    fields("_changeTurnsUp", ChangeTurnsUp);
    fields("_changeTurnsDown", ChangeTurnsDown);
    fields("_loot", Loot);
    fields("_heal", Heal);
    fields("_damage", Damage);
  }

  std::string StartBattle = "envt_start_battle";
  std::string RndAction = "envt_rnd_action";
  // The one default with a ui_ prefix; the others begin with envt_.
  std::string RndActionNone = "ui_rnd_none";
  std::string ChangeTurnsUp = "envt_turns_up";
  std::string ChangeTurnsDown = "envt_turns_down";
  std::string Loot = "envt_loot";
  std::string Heal = "envt_heal";
  std::string Damage = "envt_damage";
};

}  // namespace lk
