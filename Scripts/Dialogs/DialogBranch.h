#pragma once

#include "Engine/Core/Vec2.h"
#include "Scripts/Dialogs/Phrase.h"

namespace lk {

class DialogLayer;

/// A run of phrases, and where it leads: to a branch, else to a menu, else to the dialog's end.
class IBranch : public virtual Object {
 public:
  virtual std::string_view Key() const = 0;
  virtual const std::vector<Phrase>& Phrases() const = 0;
  virtual const std::string& NextBranch() const = 0;
  virtual const Asset<DialogLayer>& NextLayer() const = 0;
  /// The branch's place in a drawing of the dialog. The game never asks.
  virtual Vec2 CanvasPosition() const = 0;
  virtual void SetCanvasPosition(Vec2 position) = 0;
};

/// The branch that a dialog starts with. It has no key, so nothing leads back to it.
class FirstBranch : public IBranch {
 public:
  std::string_view Key() const override { return {}; }
  const std::vector<Phrase>& Phrases() const final { return _phrases; }
  const std::string& NextBranch() const final { return _nextBranch; }
  const Asset<DialogLayer>& NextLayer() const final { return _nextLayer; }
  Vec2 CanvasPosition() const final { return _pos; }
  void SetCanvasPosition(Vec2 position) final { _pos = position; }

  void Describe(Fields& fields) override;

 protected:
  void DescribeFields(Fields& fields);
  /// The content checks of the branch's phrases and of where it leads. `isFirst` and `key` find it in its dialog.
  static void AddChecks(Fields& fields, const std::vector<Phrase>& phrases, bool isFirst, const std::string& key);

 private:
  std::vector<Phrase> _phrases;
  std::string _nextBranch;
  Asset<DialogLayer> _nextLayer;
  /// Not read in play: the branch's place in a drawing of the dialog.
  Vec2 _pos;
};

class DialogBranch final : public FirstBranch {
 public:
  std::string_view Key() const override { return _key; }

  void Describe(Fields& fields) override;

 private:
  std::string _key;
};

}  // namespace lk
