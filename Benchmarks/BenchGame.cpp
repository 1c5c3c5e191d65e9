/*
 * Brings the game to a known screen for the other benchmarks: a start scene is entered first, and
 * then clicks and stepped frames carry it on.
 */
#include "Benchmarks/BenchGame.h"

#include <stdexcept>

#include "Engine/Platform/Application.h"
#include "Engine/Scene/SceneGraph.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/UI/Fader/FadePanel.h"
#include "Scripts/UI/Menu/MainMenuPanel.h"
#include "Scripts/UI/Shared/MessagePanel.h"

namespace lk {

Ref<MainCore> BenchGame::App() { return SceneGraph::MainScene().GetComponentInChildren<MainCore>(); }

void BenchGame::StartToMenu() {
  Start("launcher");
  const Ref<UIRoot> ui = App()->GetPart<UIRoot>();
  if (ui->IsOpened<MessagePanel>()) Click("MessagePanel/Confirm");
  HurryUntil([&] { return ui->IsOpened<MainMenuPanel>(); });
}

void BenchGame::Launch(const std::string& name) {
  Start("launch." + name);
  Seconds(5);
}

// The condition is tested before each step, so one that already holds runs no frame. Each step
// passes 1 to the application, and a condition still false after kDefaultBudget steps ends in an
// exception, not an endless loop.
void BenchGame::HurryUntil(const std::function<bool()>& condition) {
  for (int frame = 0; !condition(); ++frame) {
    if (frame == kDefaultBudget) throw std::runtime_error("the game did not get there");
    Application::Current().Step(1);
  }
}

}  // namespace lk
