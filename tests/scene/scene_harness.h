#pragma once
// The table's game objects without a window: every frame advances the motion of the
// items and the per-frame steps of box, racks and pile as drawing would, then ticks the
// sequencer. Nothing is drawn, so no OpenGL context is needed.

#include <memory>
#include <string>
#include <vector>

#include "engine/lvLanguageManager.h"
#include "engine/lvVexletEngine.h"
#include "lexicon/lvRandom.h"
#include "scene/lvBoardDesigner.h"
#include "scene/lvGLBoard.h"
#include "scene/lvGLPlayers.h"
#include "scene/lvGLStateEngine.h"
#include "scene/lvGLTable.h"
#include "scene/lvGLTileBox.h"
#include "scene/lvGameScene.h"
#include "tests/lexicon/lexicon_fixture.h"

namespace glyphora::test {

struct SceneRig {
  // An edition's scene on a dictionary of the given words (display text), seeded.
  SceneRig(const std::vector<std::string>& words, uint64_t seed, int edition = 1);
  // The same on a dictionary file (edition from its description line).
  SceneRig(const std::string& lexiconFile, uint64_t seed, int edition);
  ~SceneRig();

  void Build(const std::string& lexiconFile, int edition);
  void Frame();
  // Frames until the game ends or the limit passes; false when the limit passed.
  bool RunGame(int frameLimit);
  // Seats: one character each, 'h' human, 'c' computer, '-' not playing.
  void SetSeats(const std::string& spec);
  int TotalHistory() const;

  TempDir Dir;
  TlvLanguageManager Language;
  TlvRandom Random;
  std::unique_ptr<TlvVexletEngine> Engine;
  TlvGameScene Scene;
  std::unique_ptr<TTiles> Tiles;
  std::unique_ptr<TGLBoard> Board;
  std::unique_ptr<TlvBoardDesigner> Designer;
  std::unique_ptr<TGLTable> Table;
  std::unique_ptr<TGLTileBox> Box;
  std::unique_ptr<TGLPlayers> Players;
  std::unique_ptr<TGLStateEngine> State;
  std::vector<std::string> TileProblems;  // collected by RunGame after every turn
  int Turns = 0;
};

}  // namespace glyphora::test
