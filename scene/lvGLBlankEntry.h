#pragma once
// Naming the blanks of a word: while active it takes the keyboard and the mouse (the
// pointer is off) until every listed blank has a letter. The current blank is raised;
// Up/Down and the wheel step through the edition's letters, a typed letter names it,
// Left/Right/Tab and the mouse buttons move between blanks, Enter ends (when no blank
// still shows "?"), Escape takes every letter back and ends.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace glyphora {

class TTile;
class TlvLanguageManager;

class TGLBlankEntry {
 public:
  explicit TGLBlankEntry(const TlvLanguageManager& language) : Language(language) {}

  void Clear() { Blanks.clear(); }
  void Add(TTile* tile);
  void SetActive(bool value);
  void Highlight(TTile* tile);

  // Input while active; each returns true when it consumed the event.
  bool KeyDown(int key, unsigned shift);
  bool KeyUp(int key, unsigned shift);
  bool Character(const std::string& utf8);
  void MouseUp(int button);  // 1 left, 2 right, 3 middle
  void Wheel(int delta);

  void NextLetter();
  void PreviousLetter();
  void Name(uint8_t code);  // names the current blank with an upper-case code

  std::vector<TTile*> Blanks;
  bool Active = false;
  TTile* Current = nullptr;
  int Index = 0;
  // The pointer is on exactly when blank entry is off (set by the scene).
  std::function<void(bool active)> OnActiveChange;

 private:
  void Select(int index);
  void Finish();
  const TlvLanguageManager& Language;
};

}  // namespace glyphora
