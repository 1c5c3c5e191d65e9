#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Scripts/Cores/Updatable/IUpdatable.h"
#include "Scripts/Framework/PartSystem/IMonoOrigin.h"
#include "Scripts/Framework/UI/PanelWithData.h"
#include "Scripts/Framework/UI/PanelWithoutData.h"

namespace lk {

class AudioClip;
class InputItem;
class IPanelSaveState;
class MainCore;
class PagesSettings;

template <class TPanel>
concept IPanelWithoutData = std::derived_from<TPanel, PanelWithoutData>;
template <class TPanel>
concept IPanelWithData = std::derived_from<TPanel, PanelWithData<typename TPanel::DataType>>;

/// The origin of all panels and the stack of the open ones. It creates each panel once and keeps it for as long as it
/// lives. So that the first picture does not wait for every screen of the game, the panels are made in the order of
/// the list from the frame after the root is first enabled, one a frame, and at once wherever one that is not made yet
/// is asked for. The top panel alone is ticked and answers to the close key.
class UIRoot final : public AMonoPart<MainCore>, public IMonoOrigin<UIRoot>, public IUpdatable {
 public:
  /// Puts the panel on top, also when it is open already. Throws, and changes nothing, when no page provides it.
  template <IPanelWithoutData TPanel>
  void Open() {
    static_cast<PanelWithoutData&>(InsertPage(GetPart<TPanel>(), typeid(TPanel))).Activate();
  }
  template <IPanelWithData TPanel>
  void Open(std::shared_ptr<typename TPanel::DataType> data) {
    using Panel = PanelWithData<typename TPanel::DataType>;
    static_cast<Panel&>(InsertPage(GetPart<TPanel>(), typeid(TPanel))).Activate(std::move(data));
  }
  template <IPanelWithData TPanel>
  void Open(typename TPanel::DataType data) {
    Open<TPanel>(std::make_shared<typename TPanel::DataType>(std::move(data)));
  }

  /// Opens the panel only when no other is open.
  template <class TPanel, class... TData>
  void OpenIfIsSingle(TData&&... data) {
    if (!IsAnyOpen()) Open<TPanel>(std::forward<TData>(data)...);
  }

  /// Closing a panel that is not open does nothing.
  void Close(Ref<PanelBase> page);
  template <class TPanel>
  void Close() {
    Close(GetPart<TPanel>());
  }
  /// Top first. Gives up, with an error in the log, at a panel that stays open.
  void CloseAll();
  /// Cuts the running hide animations short, so that the closed panels are gone and have run their callbacks.
  void FinishHides();
  /// Closes and hides every panel now, those that the callbacks open included.
  void CloseAllAtOnce();

  /// False from the moment the close starts.
  template <class TPanel>
  bool IsOpened() const {
    const Ref<PanelBase> page = GetPart<TPanel>();
    return page && page->IsActive();
  }
  bool IsAnyOpen() const { return !_activePages.empty(); }
  bool IsOnTop(Ref<PanelBase> page) const { return IsAnyOpen() && _activePages.back() == page; }

  template <class TPanel>
  void SetVisible(bool value) {
    if (const Ref<PanelBase> page = GetPart<TPanel>()) page->SetVisible(value);
  }

  /// The states of the open panels that have something to save, from the back of the screen to the front.
  std::vector<std::shared_ptr<IPanelSaveState>> GetSaveState() const;

  TickOrder GetTickOrder() const override { return TickOrder::UI; }
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  void OnAwake() override { CreateHolder(); }
  void Enable() override;
  void Disable() override;

  /// Makes the next panel of the list. False when all are made, or while one is being made.
  bool CreateNextPage();
  PanelBase& InsertPage(Ref<PanelBase> page, const std::type_info& type);

  Asset<PagesSettings> _pages;
  Asset<InputItem> _closeAction;
  std::vector<Asset<AudioClip>> _openSounds;

  /// The top is the last.
  std::vector<Ref<PanelBase>> _activePages;
  size_t _createdPages = 0;
  bool _isCreatingPage = false;
  bool _wasEnabled = false;
  std::uint64_t _enabledFrame = 0;
};

}  // namespace lk
