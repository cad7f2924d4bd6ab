#pragma once
// The tile set of the current edition. Every tile exists once, as a scene item, and is
// always in exactly one place: the tile box, a rack, the exchange pile on the table, the
// board, or carried by the pointer (then it stays with its owner, hidden, and the pointer
// draws it). Non-blank tiles of one letter share a letter record; every blank has its own.
//
// Slot numbers by owner: board square row * 15 + column; rack slot + 10 (10..16);
// tile box place row * 8 + column; pile tiles keep the rack slot they left.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <GL/gl.h>

#include "render/lvGLBase.h"

namespace glyphora {

class TlvLanguageManager;
class TGLTileOwner;

enum TTileState : int32_t { tsLoose = 0, tsInBox, tsOnRack, tsCarried, tsPlaced, tsCommitted };

// The letter record: one byte of letter code ("" for a blank without a letter).
class TTileShared {
 public:
  TTileShared(const std::string& letter, int32_t value) : Letter(letter), Value(value), IsBlank(letter.empty()) {}
  // Stores the text and raises OnChange, unless it is unchanged.
  void SetLetter(const std::string& text);
  uint8_t Code() const { return Letter.empty() ? 0 : static_cast<uint8_t>(Letter[0]); }

  std::string Letter;
  int32_t Value = 0;
  bool IsBlank = false;
  GLuint Texture = 0;
  std::function<void(TTileShared& sender)> OnChange;
};

// Drawing data every tile shares.
struct TTileCommon {
  GLuint BodyList = 0;
  GLuint PickList = 0;
  GLuint PlainTexture = 0;
  GLuint HighlightTexture = 0;  // the sphere-mapped chrome of a tile placed this turn
  bool Picking = false;
  int MovingCount = 0;  // tiles drawn while moving in the current frame
};

// Tiles in a container's frame: every owner says where its slots are in the scene.
class TGLTileOwner : public TGLItemBase {
 public:
  // Scene position of the slot's origin, and the yaw of the owner's frame (degrees).
  virtual TVector3 SlotOrigin(int slot) const = 0;
  virtual float FrameYaw() const { return Rotation.Y; }
  // A tile's position relative to its slot, and back.
  TVector3 SlotToScene(int slot, const TVector3& local) const;
  TVector3 SceneToSlot(int slot, const TVector3& scene) const;
};

class TTile : public TGLItemBase {
 public:
  TTile(TTileCommon& common, TTileShared& shared) : Common(&common), Shared(&shared) {}

  // Leaves the owner (its RemoveTile), clears state, slot, owner, previous owner,
  // lifted, hidden, concealed and the face fade; Speed 0.5; a blank loses its letter.
  void Reset() override;
  // When the new owner differs, the old one becomes PreviousOwner.
  void SetOwner(TGLTileOwner* owner);
  // Starts the turn-over fade when the flag changes.
  void SetConcealed(bool value);
  // Called by the owner inside its frame, translated to the slot (lvGLTiles_draw.cpp).
  void Draw();

  const std::string& Letter() const { return Shared->Letter; }
  uint8_t Code() const { return Shared->Code(); }
  bool IsBlank() const { return Shared->IsBlank; }
  // The tile's position in the scene (a hidden, carried tile is already in scene terms).
  TVector3 ScenePosition() const;
  // Moving or turning frames still to run.
  unsigned FramesLeft() const { return MoveFramesLeft > TurnFramesLeft ? MoveFramesLeft : TurnFramesLeft; }

  TGLTileOwner* Owner = nullptr;
  TGLTileOwner* PreviousOwner = nullptr;
  TTileCommon* Common;
  TTileShared* Shared;
  TTileState State = tsLoose;
  int32_t Slot = 0;
  bool Lifted = false;
  bool Hidden = false;
  bool Concealed = false;
  int32_t FadeCounter = 0;
  bool FadeToFaceUp = false;  // the direction of the running fade
};

// Draws a letter record's face texture (the scene supplies one; tests need none).
using TTileFacePainter = std::function<void(TTileShared& shared)>;

class TTiles {
 public:
  // The set of the language's current edition: per table row Count tiles of its Code and
  // Value, the row with an empty code giving blanks. Faces are painted at once.
  TTiles(const TlvLanguageManager& language, TTileFacePainter painter);
  ~TTiles();  // frees tiles and records, last first
  TTiles(const TTiles&) = delete;
  TTiles& operator=(const TTiles&) = delete;

  int Count() const { return static_cast<int>(All.size()); }
  TTile* TileAt(int i) const { return All.at(i).get(); }
  void ResetAll();
  // The first tile of the letter free for owner (owned by another, or, for none, by
  // nobody); it leaves its owner and gets the new one. "" finds an unnamed blank.
  TTile* FindTile(const std::string& letter, TGLTileOwner* owner);
  void RedrawFaces();
  // Every tile face up (end of a game).
  void ShowAllFaces();
  int SharedCount() const { return static_cast<int>(Shared.size()); }
  TTileShared& SharedAt(int i) const { return *Shared.at(i); }

  TTileCommon Common;
  TTileFacePainter Painter;

 private:
  TTileShared& NewShared(const std::string& letter, int32_t value);

  std::vector<std::unique_ptr<TTile>> All;
  std::vector<std::unique_ptr<TTileShared>> Shared;
};

}  // namespace glyphora
