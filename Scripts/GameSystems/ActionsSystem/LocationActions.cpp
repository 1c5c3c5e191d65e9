/*
 * Changes the day or the location through DaysCore and LocationManager. Changes to the time come
 * before the reload, and the follow-up scene is passed along as a callback made by PlayLater, so
 * it plays only if the session still lasts.
 */
#include "Scripts/GameSystems/ActionsSystem/LocationActions.h"

#include "Scripts/Cores/Days/DaysCore.h"
#include "Scripts/Cores/Location/LocationManager.h"
#include "Scripts/GameSystems/ActionsSystem/PlayLater.h"

namespace lk {

void DoNextDay::Invoke(GameCore& core) {
  // The day moves on first, so the location is reloaded with the new day already in place.
  core.GetPart<DaysCore>()->NextDay();
  core.GetPart<LocationManager>()->ReloadLocation(_intro, PlayLater(_newLocationScene, core));
}

void DoNextDay::Describe(Fields& fields) {
  fields("_intro", _intro);
  fields("_newLocationScene", _newLocationScene);
}

void ReloadLocation::Invoke(GameCore& core) {
  const Ref<DaysCore> days = core.GetPart<DaysCore>();
  const bool isMorning = days->GetPartOfDay() == PartOfDay::Morning;
  // SetEvening is a single step too, not a jump, so it relies on evening being the part that
  // follows morning. With None the time stays as it is.
  if (_changePartOfDay == Logic::Next || (_changePartOfDay == Logic::SetEvening && isMorning)) days->NextPartOfDay();
  core.GetPart<LocationManager>()->ReloadLocation(_text, PlayLater(_newLocationScene, core));
}

void ReloadLocation::Describe(Fields& fields) {
  fields("_changePartOfDay", _changePartOfDay);
  fields("_newLocationScene", _newLocationScene);
  fields("_text", _text);
}

void DoTransfer::Invoke(GameCore& core) {
  // Starts empty and takes only the flagged fields. With options 5, Intro and StartDialog, the
  // intro and the scene are passed on and _zoomInTarget is ignored even if it is set.
  SwapOptions swap;
  if (HasFlag(_options, Options::Intro)) swap.Intro = _intro;
  if (HasFlag(_options, Options::ZoomIn)) swap.ZoomInTarget = _zoomInTarget;
  if (HasFlag(_options, Options::StartDialog)) swap.BeforeUnFade = PlayLater(_newLocationScene, core);
  core.GetPart<LocationManager>()->Swap(_targetLocation.Guid(), std::move(swap));
}

void DoTransfer::Describe(Fields& fields) {
  fields("_targetLocation", _targetLocation);
  fields("_options", _options);
  fields("_intro", _intro);
  fields("_newLocationScene", _newLocationScene);
  fields("_zoomInTarget", _zoomInTarget);
}

void TriggerTransfer::Invoke(GameCore& core) {
  // Saves before the swap is requested, while the old location is still the current one.
  core.AutoSave();
  // The qualified name calls the base version. A plain Invoke(core) would call this override again
  // without end.
  DoTransfer::Invoke(core);
}

}  // namespace lk
