#pragma once
// A seat's rack at its side of the board: seven slots, the back plate with the
// player's name, a clock and the button plates, and the three buttons.
//
// In the rack's frame slot s holds its tile at ((s - 3) * 1.05, 0.6, 0.5), leaning back
// 45 degrees; button i stands at (1.265 + 1.12 i, 0.2, 1.15), turned (-60, 0, 0).

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <GL/gl.h>

#include "platform/lvBitmap.h"
#include "scene/lvGLButton.h"
#include "scene/lvGLTiles.h"

namespace glyphora {

struct TlvGameScene;
class TGLPlayer;
struct TGLHitItem;

class TGLRack : public TGLTileOwner {
 public:
  // Placed at its side's place and turn on the table.
  TGLRack(TlvGameScene& scene, TGLPlayer& player, int side);
  ~TGLRack() override;

  static TVector3 SlotPosition(int slot);  // in the rack's frame
  TVector3 SlotOrigin(int slot) const override;  // slot 10..16 as a tile's Slot, or 0..6
  // The resting pose of a carried tile over this side's rack, in scene terms.
  TVector3 CarriedRotation() const;

  // Slots.
  TTile* TileInSlot(int slot) const { return Slots[slot]; }
  TTile* TakeSlot(int slot);
  void PutInSlot(int slot, TTile* tile);
  void ReturnToRack(TTile* tile);
  std::string RackLetters() const;
  int32_t RackValue() const;
  int TileCount() const;
  TTile* TakeLetter(uint8_t code);
  void SetAsideSlot(int slot);
  void ChooseExchange();
  void RemoveTile(TTile* tile) override;
  void AcceptTile(TTile*& tile) override;
  TTile* TakeForCarry(int slot);
  void DropOnRack(TTile* tile);

  // Look.
  void SetActive(bool value);
  void SetName(const std::string& nameUtf8);
  // The seat's score beside its name on the back plate (-1: none shown).
  void SetScore(int score);
  void ShowClock(const std::string& text);
  void SetClockVisible(bool value);
  // One frame's countdown, pending computer exchange and release of waiting tiles.
  void StepActions();
  void Draw(bool picking);

  // Pointer.
  // A left press: may press a button, or return the rack tile the pointer now carries.
  TTile* PressHandler(const TGLHitItem* hit);
  // A left release: true when the carried tile was dropped onto this rack.
  bool ReleaseHandler(const TGLHitItem* hit, TTile* carried);
  void HoverHandler(const TGLHitItem* hit, TTile* carried, bool leftButtonDown);

  TGLPlayer& Player;
  int Side;
  std::array<TTile*, 7> Slots{};
  std::array<std::unique_ptr<TGLButton>, 3> Buttons;
  std::function<void(TGLRack& rack, int button)> OnButton;
  std::function<void(TGLButton& button)> OnButtonSound;  // the click, at the button
  bool ClockVisible = true;
  bool ExchangePending = false;
  bool Active = false;
  int ReleaseCountdown = 0;
  bool Instant = false;
  // Drawing: lists and plate texture are made by the scene when a window exists.
  GLuint DrawList = 0;
  GLuint PickList = 0;
  GLuint PlateTexture = 0;
  TlvBitmap Plate{256, 32, 24};
  // Repaints part of the plate and uploads it (set by the scene; none in tests).
  std::function<void(TGLRack& rack)> OnPlateChanged;
  std::function<void(TlvBitmap& plate, const std::string& nameUtf8, int score)> PaintName;
  std::string NameText;
  int ShownScore = -1;
  std::function<void(TlvBitmap& plate, const std::string& text)> PaintClock;
  std::function<void(TlvBitmap& plate, bool active)> PaintButtons;

  // A tile's arrival in its slot: the "TileInRack" sound, Speed 0.5, state tsOnRack.
  void Arrive(TTile& tile);

 private:
  void FlyToSlot(TTile& tile, int slot, float h1, float h2, bool thirds);
  TlvGameScene& Scene;
};

// One rack slot as the computer's exchange choice sees it.
struct TlvRackSlotView {
  bool Occupied = false;
  bool Blank = false;
  std::string Letter;
};
// The slots a computer sets aside when it found no move, in order: nothing with the box
// empty; above 10 tiles in the box a Q is kept with a U (or else a blank); S and blanks
// always stay; no more than the box holds. Q U S ? A E I with 50 in the box gives 4 5 6.
std::vector<int> ChooseExchangeSlots(const std::array<TlvRackSlotView, 7>& slots, int tilesInBox);

}  // namespace glyphora
