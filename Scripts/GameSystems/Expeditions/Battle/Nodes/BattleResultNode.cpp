/*
 * Plays the end of a battle as one coroutine: it lets the queued visuals run out, offers a win's
 * loot and then its cards, and swaps the battle for the map behind a fade. Each reward step opens
 * a panel and polls `_isAnswered`, which the panel's callback sets, so the two steps share that
 * flag and must run one after the other. The swap reports back whether a panel still holds the map
 * point open; if so, the point ends once the UI is empty.
 */
#include "Scripts/GameSystems/Expeditions/Battle/Nodes/BattleResultNode.h"

#include "Engine/Tasks/Waits.h"
#include "Scripts/Cores/Cameras/CameraController.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Cores/Messages/MessageCore.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleRandom.h"
#include "Scripts/GameSystems/Expeditions/Battle/ExpeditionBattleSettings.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleView.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/UI/Expeditions/Inventory/InventoryPanel.h"
#include "Scripts/UI/Expeditions/Rewards/RewardCardPanel.h"
#include "Scripts/UI/Fader/FadePanel.h"

namespace lk {

namespace {

constexpr float kPauseBeforeResult = 0.3F;
constexpr size_t kOfferedCards = 3;

}  // namespace

// Fills the members that the other methods read, so none of them can run before this has begun.
Task<> BattleResultNode::Execute(Ref<VisualCore> core, CancellationToken token) {
  _token = token;
  _view = BattleView::Of(*core);
  _expedition = _view->Origin()->Expedition();
  _ui = _view->GetPartUpwards<UIRoot>();

  co_await WaitUntil([this] { return _view->Player().AllDone(); }, token);
  co_await Delay(kPauseBeforeResult, token);
  _expedition->BattleCore()->DisablePart();
  if (_data->Result == BattleResult::PlayerWin) {
    co_await ShowRewardItems();
    co_await ShowRewardCards();
  }
  co_await CompleteBattle();
}

Task<> BattleResultNode::ShowRewardItems() {
  if (!_data->Loot || _data->Loot->empty()) co_return;
  // Cleared before the panel opens, so that an answer given from then on is not lost.
  _isAnswered = false;
  _ui->Open<InventoryPanel>(InventoryPanelData::ForLoot(_expedition->GetPlayerState(), *_data->Loot,
                                                        Bind(this, [this] { _isAnswered = true; })));
  co_await WaitUntil([this] { return _isAnswered; }, _token);
}

Task<> BattleResultNode::ShowRewardCards() {
  const auto& group = _data->Battle->CardsReward();
  if (!group || group->Cards().empty()) co_return;
  // A copy, because the shuffle and the cut below would otherwise change the reward group itself.
  auto cards = group->Cards();
  OrderByDraws(cards, _expedition->BattleCore()->GetRandom());
  // Five shuffled cards are cut to three, while a group of two keeps both, as the size is never
  // raised.
  cards.resize(std::min(cards.size(), kOfferedCards));

  RewardCardPanelData offer{.Type = RewardType::BattleWin};
  for (const auto& card : CardAdapter::Of(cards)) offer.Variants.push_back({LocShortcuts::LocCoreOf(_view), card});
  offer.CompleteCallback = Bind(this, [this](const CardInfo& pick) {
    // A pick without card info adds nothing to the player's cards, but still sets the flag below
    // and so ends the wait.
    if (pick.Info)
      _expedition->GetPlayerState()->EquipAbilities.push_back(
          std::make_shared<CardEntity>(pick.Info->JourneyItem.As<CardSettings>()));
    _isAnswered = true;
  });
  // Showing the loot leaves the flag true. Without this reset the wait below would end at once and
  // the battle would close behind the open card choice.
  _isAnswered = false;
  _ui->Open<RewardCardPanel>(std::move(offer));
  co_await WaitUntil([this] { return _isAnswered; }, _token);
}

Task<> BattleResultNode::CompleteBattle() {
  const auto fader = FadePanelShortcuts::FadePanel(_view);
  co_await fader->Open();
  bool isPointOpen = false;
  // The flag starts as false and takes a value only when `LeaveScene` returns, so a cancelled run
  // skips the wait below and leaves the point alone.
  if (!_token.IsCancelled()) Log::Guarded(this, [&] { isPointOpen = LeaveScene(); });
  co_await fader->Close();
  if (!isPointOpen) co_return;

  // Waits after the fader has closed, since the player has to see the panel to deal with it.
  co_await WaitUntil([this] { return !_ui->IsAnyOpen(); }, _token);
  _expedition->PointEventEnd();
}

/// True when an after-battle action has opened a panel, for which the point's end has to wait.
bool BattleResultNode::LeaveScene() {
  // Clearing drops the view's model, but `_data` is held here too, so the result and the settings
  // can still be read below.
  _view->ClearAfterBattle();
  _view->GetPartUpwards<CameraController>()->SetState(CameraState::Expedition);
  if (_data->Result == BattleResult::AIWin) {
    ReportDefeat();
    // A defeat doesn't end the point: the message's callback ends the whole expedition instead.
    return false;
  }
  SafeExtensions::SafeInvoke(_data->Battle->AfterBattleActions(), *_expedition->GetGameCore(), _data->Battle.Get());
  // An after-battle action may itself have cancelled this run, and then the point must not be
  // ended from here.
  if (_token.IsCancelled()) return false;
  if (_ui->IsAnyOpen()) return true;
  _expedition->PointEventEnd();
  return false;
}

void BattleResultNode::ReportDefeat() const {
  const auto messages = _view->GetPartUpwards<MessageCore>();
  messages->JourneyExitDie().ShowMessage(messages->Origin(), Bind(_view->Origin().Get(), &ExpeditionsCore::EndByUI));
}

}  // namespace lk
