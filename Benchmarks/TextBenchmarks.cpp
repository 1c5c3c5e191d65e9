#include <benchmark/benchmark.h>

#include <string>

#include "Benchmarks/Allocations.h"
#include "Engine/Assets/Catalog.h"
#include "Engine/Assets/Scenes.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/Window.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIRect.h"
#include "Tests/Support/TemporaryFolder.h"

namespace lk {

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

/// A typed line that reaches ten letters not drawn before in each frame, as a long text in a script with thousands
/// of them does, and the frame that shows it.
void RevealTenNewGlyphs(benchmark::State& state) {
  const Application application({.Windowless = true});
  Catalog::Mount(Paths::ReadOnlyData());
  const Window window("bench", kWidth, kHeight, Window::Mode::Offscreen);
  Renderer renderer(window.Handle());
  TextLayout layout;
  layout.SetBox({{}, ToVec2({kWidth, kHeight})});
  DrawList list;
  char32_t next = U'\u4E00';
  const size_t before = renderer.UploadedBytes();
  for (auto _ : state) {
    std::u32string line;
    for (int count = 0; count < 10; ++count) {
      line += next;
      next = next == U'\u9FA5' ? U'\u4E00' : next + 1;
    }
    layout.SetText(Utf8::Encode(line));
    list.Begin({}, {{}, ToVec2({kWidth, kHeight})});
    layout.Draw(list, Palette::kText);
    renderer.Present(list, kHeight);
  }
  state.counters["uploaded"] = {static_cast<double>(renderer.UploadedBytes() - before),
                                benchmark::Counter::kAvgIterations, benchmark::Counter::OneK::kIs1024};
}

/// A label that shrinks its text to fit, in a box whose width changes in every frame.
void ShrinkToFitEveryFrame(benchmark::State& state) {
  Application application({.Windowless = true});
  Catalog::Mount(Paths::ReadOnlyData());
  const TemporaryFolder folder;
  folder.Write("scene.yaml", R"(!Scene
Children:
  - Name: Screen
    Canvas: {}
    Children:
      - Name: Label
        UIRect: {Size: [600, 120]}
        Label: {Text: "The keeper climbs the stair and lights the lamp against the fog on the moor.", FontSize: 48}
)");
  Catalog::Mount(folder.Path());
  Scenes::LoadFirst("scene");
  const Ref<Label> label = SceneGraph::MainScene().Find("Screen/Label")->GetComponent<Label>();
  application.Step(1.0F / 60);
  int frame = 0;
  const size_t before = AllocationsSoFar();
  for (auto _ : state) {
    label->Rectangle().SetSize({static_cast<float>(560 + frame++ % 80), 120});
    application.Step(1.0F / 60);
    benchmark::DoNotOptimize(label->Layout().Lines().size());
  }
  state.counters["allocations"] = {static_cast<double>(AllocationsSoFar() - before),
                                   benchmark::Counter::kAvgIterations};
}

/// A text of ten thousand characters that no face on the system has, each new to the fallback search: the private
/// use code points of plane 16, a fresh stretch of them each time.
void LayOutCharactersNoFaceHas(benchmark::State& state) {
  const Application application({.Windowless = true});
  Catalog::Mount(Paths::ReadOnlyData());
  TextLayout layout;
  layout.SetBox({{}, ToVec2({kWidth, kHeight})});
  char32_t next = U'\U00100000';
  for (auto _ : state) {
    std::u32string text;
    for (int count = 0; count < 10'000; ++count) text += next++;
    layout.SetText(Utf8::Encode(text));
    benchmark::DoNotOptimize(layout.Lines().size());
  }
}

/// One letter under sixteen thousand combining marks, as a damaged or hostile text can have: a Hebrew one, whose
/// marks the system's face places.
void LayOutALetterUnderThousandsOfMarks(benchmark::State& state) {
  const Application application({.Windowless = true});
  Catalog::Mount(Paths::ReadOnlyData());
  TextLayout layout;
  layout.SetBox({{}, ToVec2({kWidth, kHeight})});
  const std::string text = Utf8::Encode(U"\u05D0" + std::u32string(16'000, U'\u05B4'));
  int round = 0;
  for (auto _ : state) {
    // Each time another text, so that no layout is kept from before.
    layout.SetText(text + std::to_string(round++));
    benchmark::DoNotOptimize(layout.Lines().size());
  }
}

BENCHMARK(RevealTenNewGlyphs)->Unit(benchmark::kMicrosecond);
BENCHMARK(LayOutCharactersNoFaceHas)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LayOutALetterUnderThousandsOfMarks)->Unit(benchmark::kMillisecond);
BENCHMARK(ShrinkToFitEveryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace lk
