/*
 * Steps the main loop by hand at a fixed frame time and mounts asset folders into the catalog, the
 * test's own files being written to its temporary folder first.
 */
#include "Tests/Support/EngineTest.h"

#include <thread>

#include "Engine/Assets/Catalog.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"
#include "Engine/Platform/MainLoop.h"

namespace lk {

EngineTest::EngineTest() {
  setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
  // The same maps, boards and battles in every run, so that a failure can be repeated.
  Random::Global() = Random(1);
}

// Runs while `log` still listens, so an error logged during shutdown also fails the test.
void EngineTest::TearDown() { MainLoop::Shutdown(); }

void EngineTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    MainLoop::Update(kFrameTime);
    MainLoop::EndFrame();
  }
}

// A part of a frame counts as a whole one: 0.11 seconds are 6.6 frames, so 7 run.
void EngineTest::RunSeconds(float seconds) { RunFrames(CeilToInt(seconds / kFrameTime)); }

void EngineTest::RunInRealTimeUntil(const std::function<bool()>& condition) {
  for (int frame = 0; !condition(); ++frame) {
    if (frame == 30'000) throw std::runtime_error("the condition never came true");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    RunFrames();
  }
}

void EngineTest::MountGameAssets() {
  const std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  Catalog::Mount(build / "Assets");
  Catalog::Mount(build / "Fixtures");
}

void EngineTest::MountFiles(std::initializer_list<std::pair<std::string_view, std::string_view>> files) {
  // A new number for each call, as in 1/Assets and then 2/Assets, keeps later files from
  // overwriting those of earlier mounts.
  const std::filesystem::path assets = std::filesystem::path(std::to_string(++_mounts)) / "Assets";
  for (const auto& [guid, yaml] : files) folder.Write(assets / Format("{}.yaml", guid), yaml);
  Catalog::Mount(folder.Path() / assets);
}

}  // namespace lk
