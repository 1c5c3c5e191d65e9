/*
 * Holds one text key for each kind of progression improvement as plain strings. The class only
 * stores them: Describe hands the private fields to the serializer, and the getters give read
 * access without copying.
 */
#pragma once

#include <string>

namespace lk {

class Fields;

/// The text keys that name what an expedition's progression improves.
class ProgressionKeys {
 public:
  // Like the other getters, this returns a reference into the object, so it must not outlive it.
  const std::string& Buff() const { return _buff; }
  const std::string& Camp() const { return _camp; }
  const std::string& Health() const { return _health; }
  const std::string& DeckSize() const { return _deckSize; }
  const std::string& DeckCost() const { return _deckCost; }
  const std::string& MaxMana() const { return _maxMana; }
  const std::string& StartMana() const { return _startMana; }
  const std::string& Inventory() const { return _inventory; }
  const std::string& HandSize() const { return _handSize; }
  const std::string& StartHandSize() const { return _startHandSize; }

  void Describe(Fields& fields);

 private:
  std::string _buff;
  std::string _camp;
  std::string _health;
  std::string _deckSize;
  std::string _deckCost;
  std::string _maxMana;
  std::string _startMana;
  std::string _inventory;
  std::string _handSize;
  std::string _startHandSize;
};

}  // namespace lk
