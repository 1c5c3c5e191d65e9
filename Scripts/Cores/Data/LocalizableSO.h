#pragma once

#include <string>
#include <string_view>

#include "Scripts/Cores/Data/CatalogSO.h"

namespace lk {

/// Something whose shown texts are keys of one text pack.
class ILocalizePacked : public virtual Object {
 public:
  /// The pack's file name, such as "ui.csv".
  virtual std::string_view LocalizationPackName() const = 0;
  virtual std::string AssetGuid() const { return {}; }

  /// Whether the text fields still hold texts that wait to be moved into the pack. The game itself never asks.
  bool IsLocalizationUnpack() const { return _isLocalizationUnpack; }
  void SetLocalizationUnpack(bool value) { _isLocalizationUnpack = value; }

 protected:
  bool _isLocalizationUnpack = true;
};

/// A data asset with shown texts.
class LocalizableSO : public CatalogSO, public ILocalizePacked {
 public:
  std::string AssetGuid() const final { return AssetGUID(); }

  void Describe(Fields& fields) override { fields("_isLocalizationUnpack", _isLocalizationUnpack); }
};

}  // namespace lk
