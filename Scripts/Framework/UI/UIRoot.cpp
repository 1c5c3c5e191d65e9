/*
 * Keeps the open panels as a stack whose back is the top one, and creates the panels from their
 * templates, one per frame or sooner when the holder asks for a part. Opening moves a panel to the
 * back through `InsertPage`; closing takes it out and lets it play its hide. `Tick` serves the top
 * panel alone, closing it on the close key or passing the tick on.
 */
#include "Scripts/Framework/UI/UIRoot.h"

#include <stdexcept>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ScopeExit.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Instantiate.h"
#include "Scripts/Cores/Audio/AudioCoreExtension.h"
#include "Scripts/Cores/Input/InputCoreShortcuts.h"
#include "Scripts/Cores/Updatable/UpdateCore.h"
#include "Scripts/Framework/Collections/RandomPickers.h"
#include "Scripts/Framework/UI/ISavablePage.h"
#include "Scripts/Framework/UI/PagesSettings.h"

namespace lk {

void UIRoot::Close(Ref<PanelBase> page) {
  // The panel leaves the list before it is deactivated, so code that runs during the close no
  // longer finds it open.
  if (page && page->IsActive() && std::erase(_activePages, page) > 0) page->Deactivate();
}

void UIRoot::CloseAll() {
  while (IsAnyOpen()) {
    const Ref<PanelBase> top = _activePages.back();
    Close(top);
    // The same panel on top means that the close had no effect, and the loop would never end.
    if (IsAnyOpen() && _activePages.back() == top) {
      Log::Error("Can't close all panels", top.Get());
      return;
    }
  }
}

void UIRoot::FinishHides() {
  for (const Ref<PanelBase> page : GetParts<PanelBase>()) page->FinishHide();
}

void UIRoot::CloseAllAtOnce() {
  constexpr int kMaxRounds = 16;
  // The first round runs even with nothing open, to finish hides under way. Further rounds are for
  // panels opened by `OnDeactivated`: if closing A opens B, the second round closes B. The limit
  // stops panels that keep opening each other.
  for (int round = 0; round < kMaxRounds && (round == 0 || IsAnyOpen()); ++round) {
    CloseAll();
    FinishHides();
  }
}

std::vector<std::shared_ptr<IPanelSaveState>> UIRoot::GetSaveState() const {
  auto pages = CacheList<Ref<PanelBase>>::Get(_activePages);
  // Orders the states from the lowest panel to the topmost, as the siblings are drawn; the sort
  // works on a copy and leaves the stack as it is.
  std::ranges::sort(pages, {}, [](const Ref<PanelBase>& page) { return page->Owner().SiblingIndex(); });
  std::vector<std::shared_ptr<IPanelSaveState>> states;
  for (const Ref<PanelBase>& page : pages) {
    const auto savable = page.As<ISavablePage>();
    if (auto state = savable ? savable->GetSaveState() : nullptr) states.push_back(std::move(state));
  }
  return states;
}

void UIRoot::Tick(float delta) {
  // Comes before the check for open panels, so pages are also created while none is open.
  if (Clock::Frame() > _enabledFrame) CreateNextPage();
  if (!IsAnyOpen()) return;
  const Ref<PanelBase> top = _activePages.back();
  // An error that got out would drop the root from the frame loop, and with it every panel for the rest of the game.
  Log::Guarded(top.Get(), [&] {
    if (InputCoreShortcuts::IsPressedThisFrame(_closeAction, this) && top->IsCloseByEscape()) {
      InputCoreShortcuts::Use(_closeAction, this);
      Close(top);
    } else {
      top->Tick(delta);
    }
  });
}

void UIRoot::Describe(Fields& fields) {
  fields("_pages", _pages);
  fields("_closeAction", _closeAction);
  fields("_openSounds", _openSounds);
}

void UIRoot::Enable() {
  // Only the first enabling sets the frame; `Tick` starts creating pages in the frame after it.
  if (!std::exchange(_wasEnabled, true)) _enabledFrame = Clock::Frame();
  Holder().Enable();
  // Set only now, or switching the holder on would walk to its end and make every page.
  Holder().SetSupplier(Bind(this, &UIRoot::CreateNextPage));
  UpdateCore::Add(this);
}

void UIRoot::Disable() {
  UpdateCore::Remove(this);
  Holder().SetSupplier(nullptr);
  Holder().Disable();
}

bool UIRoot::CreateNextPage() {
  const std::vector<Template<PanelBase>>& pages = _pages->Pages();
  // The flag refuses a nested call, which comes when a page being created asks the holder for a
  // part that does not exist yet.
  if (_isCreatingPage || _createdPages == pages.size()) return false;
  _isCreatingPage = true;
  const ScopeExit done([this] { _isCreatingPage = false; });
  // Counted before the attempt, so a page that fails is not tried again.
  const Template<PanelBase>& page = pages[_createdPages++];
  // A page that cannot be made is reported and left out, so that the others, the error panel among them, still work.
  Log::Guarded(this, [&] { Holder().AddAllIn(*Instantiate(page->Owner(), Owner())); });
  return true;
}

PanelBase& UIRoot::InsertPage(Ref<PanelBase> page, const std::type_info& type) {
  if (!page) throw std::invalid_argument("No page provides the panel " + TypeName(type));
  // A panel reopened during its hide gets its `OnDeactivated` here, before it is activated again.
  page->FinishHide();
  // Erased after the hide has ended, since that hook may itself have opened panels. Opening A in a
  // stack of A, B, C gives B, C, A, with no duplicate.
  std::erase(_activePages, page);
  _activePages.push_back(page);
  if (page->IsPlaySound()) AudioCoreExtension::PlayOneShot(GetRandomOrDefault(_openSounds), this);
  return *page;
}

}  // namespace lk
