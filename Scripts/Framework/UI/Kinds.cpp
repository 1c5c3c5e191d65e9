/*
 * Lists the component, asset and action kinds of the UI framework in one static object, which is
 * constructed at program start without anyone calling it.
 */
#include "Engine/Serialization/Kinds.h"

#include "Scripts/Framework/UI/DecorationActions.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/FadeAnimations.h"
#include "Scripts/Framework/UI/PagesSettings.h"
#include "Scripts/Framework/UI/PointerHandler.h"
#include "Scripts/Framework/UI/UIRoot.h"

namespace lk {
namespace {

const KindList<UIRoot, PagesSettings, MoveAndFadeAnimation, ScaleAndFadeAnimation, DecorationButton, ButtonDecorator,
               PointerHandler, ChangeImgColor, ChangeSprite, ChangeFontColor, ChangeComponentActive>
    kKinds;

}  // namespace
}  // namespace lk
