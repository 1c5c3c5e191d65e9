/*
 * Supplies a small root and three panels for testing a panel stack without the rest of the game.
 * BareRoot collects the parts, enables them on the first frame and passes frame time on to
 * UpdateCore. DeskPanel reports through callbacks and a tick counter, NotePanel through a string
 * of its activations and deactivations, and ChartPanel adds nothing to its base.
 */
#pragma once

#include <string>

#include "Engine/UI/Label.h"
#include "Scripts/Cores/Updatable/UpdateCore.h"
#include "Scripts/Framework/UI/ISavablePage.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/UI/Lists/SelectItemModule.h"
#include "Tests/Play/PlayTest.h"

// The kinds of the scene "fixture.panels": a panel stack with input, and nothing else of the game.
namespace lk {

class BareRoot final : public Component, public IMonoOrigin<MainCore> {
  void OnCreated() override { Holder().Collect(Owner()); }
  void OnFirstFrame() override {
    // The state is set before the parts are enabled, so that they begin in regular gameplay.
    UpdateCore::ChangeGameState(GameState::RegularGameplay);
    Holder().Enable();
  }
  void OnFrame(float delta) override { UpdateCore::Tick(delta); }
};

struct WordRow final : SelectedUIItem<WordRow, std::string> {
  using SelectedUIItem::Fill;
  void Fill() override { Owner().GetComponentInChildren<Label>()->SetText(Item()); }
  bool operator<(const WordRow& other) const { return Item() < other.Item(); }
};

struct NamedState final : IPanelSaveState {
  explicit NamedState(std::string name) : name(std::move(name)) {}
  Task<> LoadState(Ref<GameCore> /*core*/) override { return {}; }
  std::string DebugName() const override { return name; }

  std::string name;
};

/// Has no animator and ignores the close key.
struct DeskPanel final : PanelWithoutData, ISavablePage {
  void Tick(float /*delta*/) override {
    // Counted before the callback, so a tick that throws is counted too.
    ++ticks;
    onTick();
  }
  void OnActivated() override { onActivated(); }
  void OnDeactivated() override { onDeactivated(); }
  std::shared_ptr<IPanelSaveState> GetSaveState() override { return std::make_shared<NamedState>("desk"); }
  void Describe(Fields& fields) override {
    PanelBase::Describe(fields);
    fields("_rows", rows);
  }

  SelectItemModule<WordRow, std::string> rows;
  Callback<void()> onTick;
  Callback<void()> onActivated;
  Callback<void()> onDeactivated;
  int ticks = 0;
};

struct NoteData : APanelData {
  std::string Name;
  Callback<void()> OnClose;
};

struct NotePanel final : PanelWithData<NoteData>, ISavablePage {
  void OnActivated() override { history += "+" + Data()->Name; }
  void OnDeactivated() override {
    // Holds on to the closing note's data, because OnClose may open the note again with new data,
    // and the name added afterwards must still be the old one.
    const auto data = Data();
    data->OnClose();
    history += "-" + data->Name;
  }
  std::shared_ptr<IPanelSaveState> GetSaveState() override {
    // A note without a name has no state to save, which lets a test leave an open panel out of the
    // saved list.
    return Data()->Name.empty() ? nullptr : std::make_shared<NamedState>(Data()->Name);
  }

  std::string history;
};

struct ChartPanel final : PanelWithoutData {};

/// Starts with the desk open.
class PanelFixture : public PlayTest {
 protected:
  void SetUp() override;

  Ref<UIRoot> ui;
  Ref<DeskPanel> desk;
  Ref<NotePanel> note;
};

}  // namespace lk
