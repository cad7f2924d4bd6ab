/*
 * Lets the player name blank tiles. Add collects them, SetActive(true) marks each with "?" and
 * lifts the first by 0.25. Keys, typed characters, buttons and the wheel move the highlight or set
 * the highlighted tile's letter. Finish ends entry only once no tile still shows "?", while Escape
 * clears every letter and ends it. Ending the entry drops the highlight and forgets the collected
 * tiles.
 */
#include "scene/lvGLBlankEntry.h"

#include <algorithm>

#include "engine/lvLanguageManager.h"
#include "platform/lvEvents.h"
#include "scene/lvGLTiles.h"

namespace glyphora {

namespace {

// Ctrl+1.. picks one of these digraphs in editions 4 and 9.
constexpr const char* kSpanishDigraphs[] = {"ch", "ll", "rr"};
constexpr const char* kHungarianDigraphs[] = {"cs", "gy", "ly", "ny", "sz", "ty", "zs"};

}  // namespace

void TGLBlankEntry::Add(TTile* tile) {
  // Null and repeated tiles are ignored.
  if (tile && std::find(Blanks.begin(), Blanks.end(), tile) == Blanks.end()) Blanks.push_back(tile);
}

void TGLBlankEntry::SetActive(bool value) {
  if (value == Active) return;
  // Activation with no blanks is refused, so Blanks[0] exists below.
  if (value && Blanks.empty()) return;
  Active = value;
  if (Active) {
    for (TTile* tile : Blanks) tile->Shared->SetLetter("?");
    Index = 0;
    Highlight(Blanks[0]);
  } else {
    Highlight(nullptr);
    // After deactivation the blanks must be added again.
    Blanks.clear();
  }
  if (OnActiveChange) OnActiveChange(Active);
}

void TGLBlankEntry::Highlight(TTile* tile) {
  // The previous tile is lowered before the new one is lifted, so lifts never pile up.
  if (Current) Current->Position.Y -= 0.25f;
  Current = tile;
  if (Current) Current->Position.Y += 0.25f;
}

void TGLBlankEntry::Select(int index) {
  if (index < 0 || index >= static_cast<int>(Blanks.size())) return;
  Index = index;
  Highlight(Blanks[Index]);
}

void TGLBlankEntry::Name(uint8_t code) {
  if (Current && code) Current->Shared->SetLetter(std::string(1, static_cast<char>(code)));
}

void TGLBlankEntry::Finish() {
  for (TTile* tile : Blanks)
    if (tile->Letter() == "?") return;
  SetActive(false);
}

void TGLBlankEntry::NextLetter() {
  if (!Current) return;
  const std::string& letters = Language.EditionLetters;
  if (letters.empty()) return;
  const size_t at = letters.find(static_cast<char>(LowCaseLetter(Current->Code())));
  size_t p = at == std::string::npos ? 0 : at + 1;
  // p is the 1-based position after the current letter and wraps to 1. With letters "abc" and
  // current 'c', p = 3 moves to 4 > 3 and wraps to 1, giving 'a'. An unknown letter gives the
  // first letter.
  p = p + 1 > letters.size() ? 1 : p + 1;
  Name(UpCaseLetter(static_cast<uint8_t>(letters[p - 1])));
}

void TGLBlankEntry::PreviousLetter() {
  if (!Current) return;
  const std::string& letters = Language.EditionLetters;
  if (letters.empty()) return;
  const size_t at = letters.find(static_cast<char>(LowCaseLetter(Current->Code())));
  long p = at == std::string::npos ? 0 : static_cast<long>(at) + 1;
  // With current 'a', p = 1 moves to 0 and becomes the size, giving the last letter. An unknown
  // letter also gives the last.
  p = p - 1 <= 0 ? static_cast<long>(letters.size()) : p - 1;
  Name(UpCaseLetter(static_cast<uint8_t>(letters[p - 1])));
}

bool TGLBlankEntry::KeyDown(int key, unsigned shift) {
  if (!Active) return false;
  if (shift & ssCtrl) {
    const int n = key - '1';
    if (Language.Edition == 4 && n >= 0 && n < 3) {
      // The first byte of the encoded digraph is its letter code.
      Name(UpCaseLetter(static_cast<uint8_t>(Language.EncodeWord(kSpanishDigraphs[n])[0])));
      return true;
    }
    if (Language.Edition == 9 && n >= 0 && n < 7) {
      Name(UpCaseLetter(static_cast<uint8_t>(Language.EncodeWord(kHungarianDigraphs[n])[0])));
      return true;
    }
  } else if (!Language.KeyboardSupported) {
    const uint8_t ch = Language.KeyToChar(key);
    if (ch && Language.DisplayLetterSet.test(Language.DisplayUpCase(ch))) {
      Name(UpCaseLetter(Language.CharToCode(ch)));
      return true;
    }
  }
  switch (key) {
    case vk::Return: Finish(); break;
    case vk::Escape:
      for (TTile* tile : Blanks) tile->Shared->SetLetter("");
      SetActive(false);
      break;
    case vk::Left:
      if (Index >= 1) Select(Index - 1);
      break;
    case vk::Right:
      if (Index < static_cast<int>(Blanks.size()) - 1) Select(Index + 1);
      break;
    case vk::Up: NextLetter(); break;
    case vk::Down: PreviousLetter(); break;
    default: break;
  }
  // Every key except F1..F8 counts as taken while active.
  return !(key >= vk::F(1) && key <= vk::F(8));
}

bool TGLBlankEntry::KeyUp(int key, unsigned) {
  if (!Active) return false;
  // Tab cycles forward, wrapping to the first blank.
  if (key == vk::Tab && !Blanks.empty()) Select((Index + 1) % static_cast<int>(Blanks.size()));
  return true;
}

bool TGLBlankEntry::Character(const std::string& utf8) {
  if (!Active || !Language.KeyboardSupported) return false;
  const std::string display = Language.Utf8ToDisplay(utf8);
  // Input that is not a single display character is ignored but still taken.
  if (display.size() != 1) return true;
  const uint8_t code = Language.CharToCode(static_cast<uint8_t>(display[0]));
  if (code && Language.EditionLetterSet.test(LowCaseLetter(code))) Name(UpCaseLetter(code));
  return true;
}

void TGLBlankEntry::MouseUp(int button) {
  if (!Active) return;
  // Left moves back, right moves forward and middle finishes.
  if (button == 0 && Index >= 1) Select(Index - 1);
  else if (button == 1 && Index < static_cast<int>(Blanks.size()) - 1) Select(Index + 1);
  else if (button == 2) Finish();
}

void TGLBlankEntry::Wheel(int delta) {
  if (!Active) return;
  if (delta > 0) NextLetter();
  else PreviousLetter();
}

}  // namespace glyphora
