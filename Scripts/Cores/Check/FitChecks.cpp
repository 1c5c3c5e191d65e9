#include "Engine/Core/Format.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Check/Content.h"
#include "Scripts/Cores/Check/ContentCheck.h"
#include "Scripts/Cores/Localization/LocalizableText.h"

namespace lk::ContentCheck {
namespace {

constexpr std::string_view kAnswerTemplate = "dialog.answer";

/// The keys of the texts that the answer list shows, with their places: answers, menu entries and the ways out.
std::vector<std::pair<std::string, std::string>> AnswerKeys(const Content& content) {
  std::vector<std::pair<std::string, std::string>> keys;
  for (const Catalog::Source& source : content.sources) {
    ForEachNode(source.root, [&](const Node& node) {
      const auto add = [&](const Node& key) { keys.emplace_back(key.text, Format("{}:{}", source.place, key.line)); };
      for (const Node& answer : node.key == "_answers" ? node.items : std::vector<Node>{}) {
        if (const Node* text = answer.Find("_text"); text && !text->text.empty()) add(*text);
      }
      if (node.key == "_startPhrase" || node.key == "_defaultQuitAnswer" || node.key == "_defaultBackAnswer") add(node);
    });
  }
  return keys;
}

std::string WouldBeCut(std::string_view place, std::string_view key, std::string_view box, std::string_view language,
                       std::string_view pack) {
  return Format("{}: {}: the {} text does not fit its {} and would end in \"…\"; shorten it in Localization/{}/{}",
                place, key, language, box, language, pack);
}

// An answer keeps its size whatever the player's font size, so it is laid out as the list lays it out, in its own
// template: one that the label has to cut would lose its end.
void CheckAnswersFit(const Content& content, Slips& slips) {
  const Template<SceneObject> answer(kAnswerTemplate);
  if (!answer) return;
  const auto stage = std::make_shared<SceneObject>("fitting");
  stage->AddComponent<Canvas>();
  const Ref<SceneObject> item = Instantiate(*answer, stage);
  Label& label = *item->GetComponentInChildren<Label>();
  const auto keys = AnswerKeys(content);
  for (const Language& language : content.languages) {
    for (const auto& [key, place] : keys) {
      std::string text;
      if (!language.texts.TryGetLoc(key, text)) continue;
      label.SetText(text);
      label.Rectangle().RebuildLayout();
      if (!label.Overflows()) continue;
      slips.push_back(WouldBeCut(place, key, "answer", language.name, PackOf(place)));
    }
  }
  stage->Destroy();
}

/// Where a label's key is written: in the template itself, or else in the one that it uses.
std::string PlaceOfKey(const Catalog::Source& own, const Content& content, std::string_view key) {
  std::string place;
  const auto find = [&](const Catalog::Source& source) {
    ForEachNode(source.root, [&](const Node& node) {
      if (place.empty() && node.key == "LocalizableUIText") {
        if (const Node* written = node.Find("_key"); written && written->text == key) {
          place = Format("{}:{}", source.place, written->line);
        }
      }
    });
  };
  find(own);
  for (const Catalog::Source& source : content.sources) {
    if (place.empty()) find(source);
  }
  return place.empty() ? own.place : place;
}

/// The labels of a template copy that would be cut in one language.
std::vector<std::string> CutKeys(UIRect& root, const std::vector<Ref<LocalizableUIText>>& bindings,
                                 const Language& language) {
  std::vector<std::pair<Ref<Label>, std::string>> shown;
  for (const Ref<LocalizableUIText>& binding : bindings) {
    const Ref<Label> label = binding->TextLabel().As<Label>();
    std::string text;
    if (!label || !language.texts.TryGetLoc(binding->Key(), text)) continue;
    label->SetText(text);
    shown.emplace_back(label, binding->Key());
  }
  // A height that follows from a width settles over a few passes, as it does over the game's first frames.
  std::vector<Rect> boxes;
  for (int pass = 0; pass < 8; ++pass) {
    root.RebuildLayout();
    std::vector<Rect> settled;
    for (const auto& [label, key] : shown) settled.push_back(label->Rectangle().LocalRect());
    if (settled == boxes) break;
    boxes = std::move(settled);
  }
  std::vector<std::string> cut;
  for (const auto& [label, key] : shown) {
    if (label->Overflows()) cut.push_back(key);
  }
  return cut;
}

// The interface's labels keep their size whatever the player's font size, and a template's copy can be laid out
// without a scene, where none of its parts wakes up: each label is given its text in each language and the whole
// template is laid out as the canvas lays it out, a label that shrinks to fit at its smallest size. Labels switched off
// in the template are left alone, since their box is only known once the code that shows them has run.
void CheckLabelsFit(const Content& content, Slips& slips) {
  for (const Catalog::Source& source : content.sources) {
    if (source.root.kind != "Template") continue;
    SceneObject* original = nullptr;
    try {
      original = dynamic_cast<SceneObject*>(Catalog::Find(source.guid, TypeFilter::Of<SceneObject>()));
    } catch (const DataError&) {
      // Named by the catalog's own check.
    }
    if (!original) continue;
    const std::shared_ptr<SceneObject> copy = CopyTree(*original);
    const auto bindings = copy->GetComponentsInChildren<LocalizableUIText>();
    if (bindings.empty()) continue;
    // A panel's root is a canvas, whose rectangle the game adds as it does here.
    UIRect& root = UIRect::Of(*copy);
    for (const Language& language : content.languages) {
      for (const std::string& key : CutKeys(root, bindings, language)) {
        slips.push_back(
            WouldBeCut(PlaceOfKey(source, content, key), key, "label", language.name, language.PackHolding(key)));
      }
    }
  }
}

const Listed kAnswers(&CheckAnswersFit);
const Listed kLabels(&CheckLabelsFit);

}  // namespace
}  // namespace lk::ContentCheck
