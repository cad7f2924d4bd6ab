// The dictionary spread: choosing the game's dictionary and what follows from it, the
// statistics, and adding, deleting and finding words.
#include <gtest/gtest.h>

#include "book/lvGLBookContents.h"
#include "book/lvGLBookDictionarySelect.h"
#include "book/lvGLBookDictionaryStatistics.h"
#include "book/lvGLBookWordsByLength.h"
#include "book/lvGLBookWordsByLetter.h"
#include "lexicon/lvLexiconFile.h"
#include "platform/lvEvents.h"
#include "platform/lvSettingsNames.h"
#include "render/lvGLCamera.h"
#include "tests/book/book_fixture.h"

namespace glyphora::test {
namespace {

class DictionarySpread : public ::testing::Test {
 protected:
  // The camera matches the book-item tests. Each test adds its dictionaries before calling
  // MakeBook.
  DictionarySpread() {
    Camera.SetPosition({0, 23.5f, 0});
    Camera.SetTarget({0, 0.6f, -20});
    Rig.Host.Camera = &Camera;
  }
  void Open(int spread = 0) {
    Rig.Book->OpenBook(spread);
    Rig.Settle();
  }
  TlvGLBookDictionarySelect& Select() { return *Rig.Book->DictionarySelect; }
  TlvGLBookDictionaryStatistics& Stats() { return *Rig.Book->Statistics; }
  // Throws when no row has that title, so a missing row fails the test with its name.
  const TLexiconInfoGUI& Row(const std::string& title) {
    for (const TLexiconInfoGUI& row : Select().Rows)
      if (row.Box->Caption == title) return row;
    throw std::runtime_error("no row " + title);
  }
  // Looks for a visible letter label whose caption is the letter. "(no slot)" means no visible
  // slot shows it.
  std::string CountOf(const std::string& letter) {
    for (int i = 0; i < TlvGLBookDictionaryStatistics::kLetterSlots; ++i)
      if (Stats().LetterLabels[i]->Visible && Stats().LetterLabels[i]->Caption == letter)
        return Stats().LetterCounts[i]->Caption;
    return "(no slot)";
  }
  // Clicks the field to start editing, clears it with Backspace, then types the text.
  void TypeWord(const std::string& text) {
    Rig.Click(*Stats().WordEdit);
    while (Stats().WordEdit->Length() > 0) Rig.Key(vk::Back);
    Rig.Type(text);
  }
  TGLCamera Camera;
  BookRig Rig;
};

TEST_F(DictionarySpread, EveryDictionaryIsListedWithFlagCountAndVersionAndTheRememberedOneApplied) {
  Rig.AddDictionary("fr.lex", "Aardvark", "2.1 (FR) MPL", {"abc", "bd"});
  Rig.AddDictionary("us.lex", "American", "SCOWL 7 (EN)/US", {"ab", "cd", "ef"});
  // A description without a parenthesised code: the version is the whole description, and no flag
  // code can come from it.
  Rig.AddDictionary("en.lex", "English", "no code here", ManyWords(1234));
  Rig.MakeBook();
  ASSERT_EQ(Select().Entries.size(), 3u);
  // English ones first with an English interface; the variant comes before the title
  // in the key (" AEnglish" < " AUSAmerican").
  EXPECT_EQ(Select().Rows[0].Box->Caption, "English");
  EXPECT_EQ(Select().Rows[1].Box->Caption, "American");
  EXPECT_EQ(Select().Rows[2].Box->Caption, "Aardvark") << "after the English ones, though its title sorts first";
  EXPECT_EQ(Row("American").Flag->ResourceName, "FlagENUS");
  EXPECT_EQ(Row("Aardvark").Flag->ResourceName, "FlagFR");
  // The version caption takes the description's text before the code, trailing space kept, so "2.1
  // (FR) MPL" gives "version 2.1 ".
  EXPECT_EQ(Row("Aardvark").Version->Caption, "version 2.1 ");
  EXPECT_EQ(Row("English").Version->Caption, "version no code here");
  // Counts are written with a thousands separator: 1234 words gives "1,234 words".
  EXPECT_EQ(Row("English").Count->Caption, "1,234 words");
  // Rows are indexed by letter, so the second row reads "b.".
  EXPECT_EQ(Select().Rows[1].Index->Caption, "b.");
  EXPECT_TRUE(Select().Rows[0].Box->Checked) << "nothing remembered: the first row's";
  EXPECT_EQ(Rig.Engine.Lexicon.LexTitle, "English");
  EXPECT_FALSE(Select().UpButton->Visible) << "three dictionaries fit on the page";
}

TEST_F(DictionarySpread, ChoosingADictionaryRemembersItSwitchesTheEditionAndTheStatisticsFollow) {
  Rig.AddDictionary("en.lex", "English", "v (EN)", {"ab", "abc", "cab"});
  Rig.AddTyped("fr.lex", "Français", 2, {"ete", "eau", "zoo", "ame"});
  Rig.MakeBook();
  int editionChanges = 0;
  Rig.Host.ApplyEdition = [&] { ++editionChanges; };
  Open();
  EXPECT_EQ(Rig.Language.Edition, 1);
  EXPECT_EQ(CountOf("A"), "2");
  Rig.Click(*Row("Français").Box);
  // Right after the click the row only says it is loading; the edition changes during a later
  // frame.
  EXPECT_EQ(Row("Français").Count->Caption, "Loading...") << "the page shows the dictionary is on its way";
  EXPECT_EQ(Rig.Language.Edition, 1) << "it loads once the mark has been drawn";
  Rig.Settle();
  EXPECT_EQ(Rig.Language.Edition, 2);
  // The engine's title is held in the edition's code page, while captions and the saved setting
  // hold UTF-8.
  EXPECT_EQ(Rig.Engine.Lexicon.LexTitle, "Fran\xE7" "ais");
  EXPECT_EQ(Rig.Setting("Lexicon"), "Français");
  EXPECT_TRUE(Row("Français").Box->Checked);
  EXPECT_FALSE(Row("English").Box->Checked);
  EXPECT_EQ(Stats().Heading->Caption, "Français");
  EXPECT_EQ(CountOf("E"), "2");
  EXPECT_EQ(CountOf("A"), "1");
  EXPECT_EQ(Stats().LengthCounts[3]->Caption, "4");
  EXPECT_EQ(Row("Français").Count->Caption, "4 words");
  // A new book remembers it.
  Rig.Book.reset();
  Rig.Language.SetEdition(1);
  Rig.MakeBook();
  EXPECT_EQ(Rig.Book->DictionaryTitle(), "Fran\xE7" "ais");
  EXPECT_EQ(Rig.Language.Edition, 2);
}

TEST_F(DictionarySpread, TheMachinesTitleServesWhenTheUserHasNoneAndAnUnknownOneGivesTheFirst) {
  Rig.AddDictionary("a.lex", "Alpha", "v (EN)", {"ab"});
  Rig.AddDictionary("b.lex", "Beta", "v (EN)", {"cd"});
  std::filesystem::create_directories(Rig.Settings.MachineFolder / "Quillmere Software");
  // Only the machine-wide settings name a dictionary; the user file does not exist.
  WriteFile((Rig.Settings.MachineFolder / "Quillmere Software" / "Glyphora3D.conf").string(),
            "[Glyphora3D]\nLexicon = str:Beta\n");
  Rig.MakeBook();
  EXPECT_EQ(Rig.Book->DictionaryTitle(), "Beta");
  // An unknown title falls back to the first dictionary in the book's order, and the choice is not
  // written to the user settings.
  Rig.Book->SelectDictionary("Gone");
  EXPECT_EQ(Rig.Book->DictionaryTitle(), "Alpha");
  EXPECT_EQ(Rig.Setting("Lexicon"), "") << "choices made for the program are not remembered";
}

TEST_F(DictionarySpread, ADamagedDictionaryIsMarkedAndToldOnceAndTheNextGoodOneOfItsEditionTaken) {
  Rig.AddDictionary("a.lex", "Alpha", "v (EN)", {"ab", "cd"});
  const std::string broken = Rig.AddDictionary("b.lex", "Broken", "v (EN)", {"ab", "cd", "ef"});
  std::string bytes = ReadFile(broken);
  // Cutting the last 4 bytes damages the file after it has been listed.
  WriteFile(broken, bytes.substr(0, bytes.size() - 4));
  Rig.AddDictionary("c.lex", "Charlie", "v (EN)", {"gh"});
  Rig.MakeBook();
  Open();
  Rig.Click(*Row("Broken").Box);
  Rig.Settle();
  // The damaged choice is replaced by the next dictionary of the same edition in the book's order,
  // here Charlie rather than Alpha.
  EXPECT_EQ(Rig.Book->DictionaryTitle(), "Charlie") << "the next of the edition, in the book's order";
  EXPECT_TRUE(Row("Charlie").Box->Checked);
  EXPECT_FALSE(Row("Broken").Box->Checked);
  EXPECT_EQ(Row("Broken").Version->Caption, "unusable");
  // The damaged file is reported by name in a single told line, and clicking it again adds none.
  ASSERT_EQ(Rig.Told.size(), 1u);
  EXPECT_NE(Rig.Told[0].find("b.lex"), std::string::npos) << Rig.Told[0];
  EXPECT_NE(Rig.Setting("Lexicon"), "Broken");
  Rig.Click(*Row("Broken").Box);
  Rig.Settle();
  EXPECT_EQ(Rig.Told.size(), 1u) << "told once";
}

TEST_F(DictionarySpread, MoreThanTenDictionariesScrollAndALetterKeyChoosesByItsIndex) {
  // Twelve dictionaries, D10 to D21, each indexed by a letter from a. to l.
  for (int i = 0; i < 12; ++i) Rig.AddDictionary("d" + std::to_string(i) + ".lex", "D" + std::to_string(10 + i), "v (EN)", {"ab"});
  Rig.MakeBook();
  Open();
  ASSERT_TRUE(Select().DownButton->Visible);
  EXPECT_FALSE(Select().UpButton->Enabled);
  Rig.Click(*Select().DownButton);
  Rig.Click(*Select().DownButton);
  Rig.Click(*Select().DownButton);
  // Ten rows show at a time, so with twelve entries the top index stops at 2: the third click
  // finds Down disabled.
  EXPECT_EQ(Select().TopIndex, 2) << "the last ten entries";
  EXPECT_FALSE(Select().DownButton->Enabled);
  EXPECT_EQ(Select().Rows[0].Index->Caption, "c.");
  // Keys go to the page under the pointer.
  Rig.Click(*Select().Rows[5].Index);
  // L, the twelfth index letter, picks D21. A is not shown after scrolling and does nothing.
  Rig.Key('L');
  Rig.Settle();
  EXPECT_EQ(Rig.Book->DictionaryTitle(), "D21");
  Rig.Key('A');
  Rig.Settle();
  EXPECT_EQ(Rig.Book->DictionaryTitle(), "D21") << "entry a. is not shown";
  // Up scrolls the list back by one row.
  Rig.Key(vk::Up);
  EXPECT_EQ(Select().TopIndex, 1);
}

TEST_F(DictionarySpread, WhileAGameRunsTheSelectionIsDisabled) {
  Rig.AddDictionary("a.lex", "Alpha", "v (EN)", {"ab"});
  Rig.AddDictionary("b.lex", "Beta", "v (EN)", {"cd"});
  Rig.MakeBook();
  Select().SetSelectEnabled(false);
  Open();
  Select().SetSelectEnabled(false);  // as OpenBook sets it during a game
  Rig.Click(*Row("Beta").Box);
  Rig.Settle();
  // With selection disabled, a click on another row leaves the dictionary as it was.
  EXPECT_EQ(Rig.Book->DictionaryTitle(), "Alpha");
}

TEST_F(DictionarySpread, InSpanishTheWordsOfChCountUnderCAndChHasNoSlotOfItsOwn) {
  // Edition 4 treats CH, LL and RR as single letters, so the chorro and chico words count under C
  // in the letter statistics.
  Rig.AddTyped("sp.lex", "Español", 4, {"casa", "chorro", "chico", "cama", "llama", "lado", "perro"});
  Rig.MakeBook();
  Open();
  EXPECT_EQ(CountOf("C"), "4");
  EXPECT_EQ(CountOf("L"), "2");
  EXPECT_EQ(CountOf("CH"), "(no slot)");
  EXPECT_EQ(Stats().LengthCounts[4]->Caption, "7") << "CH, LL and RR are one tile each: every word has four";
  // With every word four tiles long, the count for five is 0.
  EXPECT_EQ(Stats().LengthCounts[5]->Caption, "0");
}

TEST_F(DictionarySpread, AddDeleteAndFindTellWhatHappenedAndEveryPageSeesTheChange) {
  const std::string path = Rig.AddDictionary("en.lex", "English", "v (EN)", ManyWords(300));
  Rig.MakeBook();
  Open();
  // Of the 300 words, 60 begin with a.
  ASSERT_EQ(CountOf("A"), "60");
  const std::string before = ReadFile(path);
  // A word of one letter is refused by Add and by Delete, and the file is not touched.
  TypeWord("a");
  Rig.Click(*Stats().DeleteButton);
  EXPECT_EQ(Stats().Message->Caption, " Word must be 2-15 letters");
  TypeWord("a");
  Rig.Click(*Stats().AddButton);
  EXPECT_EQ(Stats().Message->Caption, " Word must be 2-15 letters");
  EXPECT_EQ(ReadFile(path), before);
  // A refused word leaves the file's bytes unchanged and makes no backup.
  EXPECT_FALSE(std::filesystem::exists(Rig.Dir.Path / "Lexicons" / "en.bak"));
  TypeWord("azz");
  Rig.Click(*Stats().AddButton);
  EXPECT_EQ(Stats().Message->Caption, " azz - added");
  Rig.Settle();
  EXPECT_EQ(CountOf("A"), "61");
  EXPECT_TRUE(LexiconHasWord(Rig.Engine.Lexicon, "azz"));
  // After an add the dictionary is applied again, which recounts the statistics and empties the
  // field.
  EXPECT_EQ(Stats().WordEdit->Text, "") << "the field is emptied when the dictionary is applied again";
  TypeWord("azz");
  Rig.Click(*Stats().AddButton);
  EXPECT_EQ(Stats().Message->Caption, " azz - exists");
  // Find turns to the words-by-letter spread and marks the word on both word-list spreads, at its
  // letter.
  Rig.Click(*Stats().FindButton);
  Rig.Settle();
  EXPECT_EQ(Rig.Book->CurrentSpread, 2);
  EXPECT_EQ(Rig.Book->WordsByLetter->MarkedWord, "azz");
  EXPECT_EQ(Rig.Book->WordsByLength->MarkedWord, "azz");
  EXPECT_EQ(Rig.Book->WordsByLetter->CurrentLetter(), 'a');
  Rig.Key(vk::Home);
  Rig.Settle();
  // The second contents entry leads back to the statistics spread.
  Rig.Click(*Rig.Book->Contents->Entries[1]);
  Rig.Settle();
  TypeWord("azz");
  Rig.Click(*Stats().DeleteButton);
  EXPECT_EQ(Stats().Message->Caption, " azz - deleted");
  Rig.Settle();
  EXPECT_EQ(CountOf("A"), "60");
  TypeWord("azz");
  Rig.Click(*Stats().DeleteButton);
  EXPECT_EQ(Stats().Message->Caption, " azz - not found");
  // After kMessageTicks frames the message is cleared.
  for (int i = 0; i < TlvGLBookDictionaryStatistics::kMessageTicks; ++i) Rig.Frame();
  EXPECT_EQ(Stats().Message->Caption, "") << "the message goes after 45 ticks";
  // Find (Return in the field) of a word the dictionary lacks shows its nearest word
  // once, in red.
  TypeWord("azzz");
  Rig.Key(vk::Return);
  // Return in the field acts as Find and starts the turn to spread 2 at once.
  EXPECT_EQ(Rig.Book->CurrentSpread, 2);
  Rig.Settle();
  EXPECT_EQ(Rig.Book->WordsByLength->MarkedWord, "");
  // A word the dictionary lacks leaves no mark once it has been shown.
  EXPECT_EQ(Rig.Book->WordsByLetter->MarkedWord, "") << "forgotten once shown";
}

TEST_F(DictionarySpread, AnAddThatCannotWriteTheFileSaysSoAndLeavesTheDictionaryAsItWas) {
  const std::string path = Rig.AddDictionary("en.lex", "English", "v (EN)", {"ab", "cd"});
  Rig.MakeBook();
  Open();
  const std::string before = ReadFile(path);
  // A folder where the backup would go: the edit cannot keep the old file aside.
  std::filesystem::create_directory(Rig.Dir.Path / "Lexicons" / "en.bak");
  TypeWord("ef");
  Rig.Click(*Stats().AddButton);
  EXPECT_EQ(Stats().Message->Caption, " ef - could not be saved");
  EXPECT_EQ(ReadFile(path), before);
  EXPECT_FALSE(LexiconHasWord(Rig.Engine.Lexicon, "ef"));
}

TEST_F(DictionarySpread, AMissingWordOpensTheBookOnTheStatisticsWithTheWordInTheField) {
  Rig.AddTyped("sp.lex", "Español", 4, {"casa", "chico", "perro"});
  Rig.MakeBook();
  // The missing word arrives in upper case and is put into the field in lower case; the book
  // starts to open on spread 0.
  Rig.Book->ShowMissingWord("CHORRO");
  EXPECT_EQ(Stats().WordEdit->Text, "chorro");
  EXPECT_FALSE(Rig.Book->AtRest);
  EXPECT_EQ(Rig.Book->CurrentSpread, 0);
  Rig.Settle();
  Rig.Click(*Stats().FindButton);
  Rig.Settle();
  // Find on that word then turns to the words-by-letter spread.
  EXPECT_EQ(Rig.Book->CurrentSpread, 2);
}

}  // namespace
}  // namespace glyphora::test
