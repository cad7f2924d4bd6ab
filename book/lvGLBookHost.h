#pragma once
// What the dictionary book acts on, filled in by the main window as it creates the
// program's objects (tests fill in what they use). The book is made early in start-up,
// before the table: Scene, Camera and Arrow arrive later, and the book leaves out what
// is missing until then.

#include <functional>
#include <string>

#include "book/lvPrintBoard.h"
#include "render/lvGLVector.h"

namespace glyphora {

struct TlvGameScene;
class TGLCamera;
class TGLArrow;
class TlvVexletEngine;
class TlvLanguageManager;

struct TlvBookHost {
  TlvLanguageManager* Language = nullptr;
  TlvVexletEngine* Engine = nullptr;  // its lexicon is the dictionary the book applies
  TlvGameScene* Scene = nullptr;      // the players, the tile box, the board
  TGLCamera* Camera = nullptr;
  TGLArrow* Arrow = nullptr;

  // The table takes the new edition: board cells and a new tile set in the box.
  std::function<void()> ApplyEdition;
  // F5 in the book: the notebook comes once the book is on its way back.
  std::function<void()> OpenNotebook;
  // Effect 3 is "BookPageTurning"; at a scene position.
  std::function<void(int effect, const TVector3& at)> PlayEffect;
  // Where the solver's Print sends the sheet: the default printer, or a file.
  TlvPrintTarget PrintTarget;
  // A dictionary the book passes over, one line (the main window writes it to stderr).
  std::function<void(const std::string& line)> Tell;
};

}  // namespace glyphora
