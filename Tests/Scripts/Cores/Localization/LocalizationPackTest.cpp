/*
 * Checks how text tables are parsed, how a folder's files become one pack, how a language is
 * described to the player, and how the writers' cache answers. Most tests write small files into
 * the test's own folder, while one goes through the game's real assets. Faults in a table do not
 * stop the loading; they show up as log entries, which the tests count with Take.
 */
#include "Engine/Assets/Catalog.h"
#include "Engine/Platform/Files.h"
#include "Engine/Serialization/Serializer.h"
#include "Scripts/Cores/Localization/LocCash.h"
#include "Scripts/Cores/Localization/PackerCache.h"
#include "Tests/Support/EngineTest.h"

namespace lk {
namespace {

using LocalizationPackTest = EngineTest;

TEST_F(LocalizationPackTest, LinesAreSplitUnescapedAndReportedByTheirIndex) {
  // A line ends at \r\n, \n or a lone \r, and indexes count from 0 with blank lines included: 0 is
  // "a;b;c", 1 is blank and 2 is "no text". The byte order mark is not part of the first key. Text
  // after a second semicolon is dropped, and the spaces around a key are kept.
  const auto pack = LocalizationPack::FromLines(
      "\xEF\xBB\xBF"
      "a;b;c\r\n\nno text\r b ;one\\ntwo\\\n;nobody\na;again\nlast;");
  // The four are "a", " b ", "last" and the empty key of ";nobody", which is counted although a
  // lookup of it gives an empty text.
  EXPECT_EQ(pack.Count(), 4);
  EXPECT_EQ(pack.GetLoc("a"), "b");
  // A backslash followed by n becomes a line break, while a single backslash at the end stays as
  // it is.
  EXPECT_EQ(pack.GetLoc(" b "), "one\ntwo\\");
  EXPECT_EQ(pack.GetLoc("last"), "");
  EXPECT_EQ(pack.GetLoc(""), "");
  for (const char* warning :
       {"Can't parse line 1", "Can't parse line 2", "duplicate key a. Value0: b. Value1: again"}) {
    EXPECT_EQ(log.Take(warning), 1) << warning;
  }
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(LocalizationPackTest, AFolderGivesItsOwnPacksAndNamesTheFileAtFault) {
  folder.Write("a.csv", "one;1\n");
  folder.Write("b.csv", "two;2\nbroken\none;again\n");
  folder.Write("notes.txt", "three;3\n");
  folder.Write("old/c.csv", "four;4\n");
  // The pack holds "one" and "two". The second "one" is refused in favour of the first, and
  // neither the .txt file nor the subfolder adds a line.
  EXPECT_EQ(LocalizationPack::FromFolder(folder.Path()).Count(), 2);
  const std::string file = folder.Path() / "b.csv";
  EXPECT_EQ(log.Take("Can't parse line 1 in file " + file), 1);
  EXPECT_EQ(log.Take("duplicate key one in " + file + ". Value0: 1. Value1: again"), 1);
  EXPECT_EQ(LocCash::LangFilesInFolder(folder.Path()).size(), 3U);

  EXPECT_EQ(LocalizationPack::FromFolder(folder.Path() / "gone").Count(), 0);
  EXPECT_EQ(LocalizationPack::FromFile(folder.Path() / "gone.csv").Count(), 0);
  EXPECT_EQ(log.Take("Not exist pack"), 2);
}

TEST_F(LocalizationPackTest, ALanguageFolderIsDescribedWithItsCreditAndShare) {
  // These eight English lines are the whole against which a translation's share is measured.
  folder.Write("Texts/en.lines", "a;\nb;\nc;\nd;\ne;\nf;\ng;\nh;\n");
  Catalog::Mount(folder.Path() / "Texts");
  MountFiles({{"tables", "!LocCash\n_mobileLocs: [{_name: english, _lines: en}]"}});
  // The folder is described anew on each call, so files written in between are taken into account.
  const auto label = [&] { return Catalog::Load<LocCash>("tables").GetData(folder.Path() / "german")->GetLabel(); };

  folder.Write("german/ui.csv", "a;\nb;\nc;\nd;\ne;\n");
  EXPECT_EQ(label(), "german");
  folder.Write("german/meta.txt", R"({"_visibleName": "Deutsch", "_author": "Team", "_percent": 100})");
  // Five of eight lines are 62.5 percent, shown as 62. The share is counted from the lines, and
  // the 100 in the meta file has no say.
  EXPECT_EQ(label(), "Deutsch (by Team) 62%");
  folder.Write("german/items.csv", "f;\ng;\nh;\ni;\n");
  // Nine lines cover the eight English ones, so the percentage is left out and the brackets
  // change.
  EXPECT_EQ(label(), "Deutsch [by Team]");
  folder.Write("german/meta.txt", "{broken");
  // A meta file that can't be parsed is treated like a missing one, which leaves the folder's
  // name.
  EXPECT_EQ(label(), "german");
}

TEST_F(LocalizationPackTest, TheBuiltTablesHoldEveryLineOfEveryLanguageFolder) {
  MountGameAssets();
  auto& tables = Catalog::Load<LocCash>("text.tables");
  EXPECT_EQ(tables.AvailableLocs().size(), LocCash::GetLocalizationFolders().size());
  EXPECT_EQ(tables.DefaultPack().Count(), LocalizationPack::FromFolder(LocCash::EngFolder()).Count());
  for (const AvailableLoc& language : tables.AvailableLocs()) {
    const auto described = tables.GetData(language.PathToFolder());
    EXPECT_EQ(language.VisibleName(), described->VisibleName());
    EXPECT_NEAR(language.Percent(), described->Percent(), 1);
    // Switching to each language loads its table, so a fault in any of them ends up in the log
    // that is examined below.
    tables.ChangeLocalization(language.LocId());
  }
  for (const LogEntry& entry : log.Entries()) ADD_FAILURE() << entry.message;
}

TEST_F(LocalizationPackTest, TheWritersCacheAnswersWithTheFirstRussianText) {
  const auto cache = Serializer::FromYaml<PackerCache>(R"(
_newValues:
  - _localizations:
      - {_locName: english, _pair: [{_key: fog, _value: Fog}, {_key: moor, _value: Moor}]}
      - {_locName: russian, _pair: [{_key: fog, _value: Туман}, {_key: fog, _value: Мгла}]})");
  // The key is listed twice in Russian and the first entry wins. "moor" exists in English only,
  // and this cache gives back the key instead of falling back on English.
  EXPECT_EQ(cache.GetLoc("fog"), "Туман");
  EXPECT_EQ(cache.GetLoc("moor"), "moor");
}

}  // namespace
}  // namespace lk
