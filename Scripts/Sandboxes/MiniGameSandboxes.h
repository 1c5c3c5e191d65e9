/*
 * Declares the sandboxes that lead to mini-games. Those with several levels share a base that
 * keeps the position in the list and the order of play, while they supply only the number of
 * levels and the way to open one. The path and match-three sandboxes have a single setting each
 * and make the jump themselves.
 */
#pragma once

#include <vector>

#include "Engine/Core/Callback.h"
#include "Scripts/Sandboxes/ASandbox.h"
#include "Scripts/UI/Magic/MagicDifficulty.h"

namespace lk {

class GameFieldSettings;
class PathGameLevel;
class PipeLevel;
class TubGameLevel;
class UIRoot;

/// Plays a list of levels one after another. The open panel keeps the set-up alive.
class ALevelRunSandbox : public ASandbox {
 protected:
  virtual int LevelCount() const = 0;
  // `index` runs from 0 to `LevelCount()` - 1. The panel must be given `next`, because the run
  // goes on only when that is called.
  virtual void OpenLevel(UIRoot& ui, int index, const Callback<void()>& next) const = 0;

 private:
  void Jump(GameCore& core) final { StartLevel(core); }
  void StartLevel(Ref<GameCore> core);

  // The level opened last. It starts at -1 because `StartLevel` adds one before it looks, which
  // makes the first level 0.
  int _index = -1;
};

class PipeSandbox final : public ALevelRunSandbox {
 public:
  void Describe(Fields& fields) override;

 private:
  int LevelCount() const override { return static_cast<int>(_level.size()); }
  void OpenLevel(UIRoot& ui, int index, const Callback<void()>& next) const override;

  std::vector<Template<PipeLevel>> _level;
};

class TubGameSandbox final : public ALevelRunSandbox {
 public:
  void Describe(Fields& fields) override;

 private:
  int LevelCount() const override { return static_cast<int>(_level.size()); }
  void OpenLevel(UIRoot& ui, int index, const Callback<void()>& next) const override;

  std::vector<Asset<TubGameLevel>> _level;
};

/// Moves on whether a row was won or lost.
class ArrowGameSandbox final : public ALevelRunSandbox {
 public:
  void Describe(Fields& fields) override;

 private:
  int LevelCount() const override { return static_cast<int>(_level.size()); }
  void OpenLevel(UIRoot& ui, int index, const Callback<void()>& next) const override;

  std::vector<MagicDifficulty> _level;
};

class PathGameSandbox final : public ASandbox {
 public:
  void Describe(Fields& fields) override;

 private:
  void Jump(GameCore& core) override;

  Asset<PathGameLevel> _level;
};

class Match3Sandbox final : public ASandbox {
 public:
  void Describe(Fields& fields) override;

 private:
  void Jump(GameCore& core) override;

  // The location is looked up by the identifier of these settings.
  Asset<GameFieldSettings> _settings;
};

}  // namespace lk
