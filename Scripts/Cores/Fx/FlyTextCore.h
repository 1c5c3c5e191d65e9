#pragma once

#include <deque>
#include <string>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/OrderedSet.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class FlyTextItem;
class GameCore;

/// Shows floating texts in the world while the session runs, and takes them all down when it stops.
class FlyTextCore final : public AMonoPart<GameCore> {
 public:
  void Play(std::string_view text, Vec2 position, Color color, CancellationToken token = {});
  /// These notes wait for each other, so that they appear some time apart.
  void PlayDialogRemembered(std::string text, Vec2 position);

  void Describe(Fields& fields) override;

 private:
  void Disable() override;

  Task<> PlayUIText(CancellationToken token);
  void Track(Ref<FlyTextItem> item);

  Template<FlyTextItem> _baseText;
  Template<FlyTextItem> _dialogRememberedItem;
  float _uiTextDelay = 1;

  OrderedSet<Ref<FlyTextItem>> _text;
  std::deque<std::pair<std::string, Vec2>> _uiTextQueue;
  double _lastUITime = -std::numeric_limits<double>::infinity();
  CancellationSource _notes{*this};
};

namespace FlyTextExt {

/// `origin` is the session or any origin under it, such as the battle view.
inline void FlyText(Ref<const IOrigin> origin, std::string_view text, Vec2 position, Color color,
                    CancellationToken token = {}) {
  origin->GetPartUpwards<FlyTextCore>()->Play(text, position, color, token);
}

}  // namespace FlyTextExt

}  // namespace lk
