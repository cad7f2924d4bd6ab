#pragma once
// The table the scene stands on, and the pile of tiles set aside for an exchange: they
// lie face down in front of their rack until the box takes them back. Pile tiles keep
// positions relative to the table's origin and the rack slot (10..16) they left.

#include <vector>

#include <GL/gl.h>

#include "render/lvGLCulling.h"
#include "scene/lvGLTiles.h"

namespace glyphora {

struct TlvGameScene;
struct TGLHitItem;

class TGLTable : public TGLTileOwner {
 public:
  explicit TGLTable(TlvGameScene& scene);  // at (0, -1, -20)

  TVector3 SlotOrigin(int) const override { return Position; }
  float FrameYaw() const override { return 0; }

  int PileCount() const { return static_cast<int>(Pile.size()); }
  TTile* PileAt(int i) const { return Pile[i]; }
  // Onto the pile, flying (made to wait) to the target pose given in scene terms.
  void SetAside(TTile* tile, const TVector3& target, const TVector3& rotation);
  void ReturnAllToRacks();
  // A click on a pile tile of the active human rack sends it back.
  void ReturnOne(const TGLHitItem* hit);
  // The first tile, handed over with its position in scene terms; none when empty.
  TTile* TakeFirst();
  void RemoveTile(TTile* tile) override;
  void AcceptTile(TTile*& tile) override;
  void StepActions();  // one frame's release of waiting tiles
  void Draw(bool picking);
  // The top's upper face in scene coordinates (the table does not turn).
  TlvSlab TopSlab() const;

  GLuint DrawList = 0;  // built by the scene
  int ReleaseCountdown = 0;

 private:
  void SendBack(TTile* tile, bool wait);
  TlvGameScene& Scene;
  std::vector<TTile*> Pile;
};

}  // namespace glyphora
