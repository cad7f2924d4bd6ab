#pragma once
// SAVE GAME, LOAD GAME, SAVE BOARD and LOAD BOARD: ten slot rows on lines 5, 7, .., 23,
// each a number ("3.", right-aligned at 40..80) and, from 90 to 450, the slot's
// description: an edit on the save pages, a button on the load pages. An empty slot
// shows "Empty save game slot" (1102) or "Empty save board slot" (1101).
//
//   SAVE GAME                          X
//      1.  Evening game with Ann
//      2.  Empty save game slot
//      ...
//   The game was not saved in slot 2: Game2.sav.tmp: No space left on device
//   < Return                 (Menu, on the board pages)
//
// Entering an edit that shows the empty-slot text empties it for a fresh description;
// leaving it saves the slot, and leaving it empty (the empty-slot text again) deletes
// the slot's file. A load button is enabled when the slot can be loaded (a game: its
// dictionary is installed). What went wrong shows on lines 25 to 27 until the page is
// shown again.

#include <array>
#include <string>

#include "game/lvSlotFile.h"
#include "notebook/lvGLNBPage.h"

namespace glyphora {

class TlvGLNBSlots;

class TlvGLNBSlotPage : public TlvGLNBPage {
 public:
  // The rows show what the slots hold now; the message goes.
  void Paint() override;
  void RefreshRows();
  void ShowMessage(const std::string& text);
  std::string Message() const;
  // The row's edit or button (slot 1..10).
  TlvGLNBGUI& SlotControl(int slot) const { return *Rows[slot - 1]; }

  const TlvSlotKind Kind;
  std::array<TlvGLNBLabel*, kSlotCount> Numbers{};
  std::array<TlvGLNBGUI*, kSlotCount> Rows{};
  std::array<TlvGLNBLabel*, 3> MessageLines{};
  TlvGLNBButton* ReturnButton = nullptr;
  TlvGLNBButton* MenuButton = nullptr;  // the board pages only
  TNotify OnReturn;
  TNotify OnMenu;

 protected:
  TlvGLNBSlotPage(TlvGLNBEnvironment& env, TlvGLNBSlots& slots, TlvSlotKind kind, int title);
  // Called once per row at creation, after its number.
  void AddRow(int slot, TlvGLNBGUI& control);
  virtual void ShowRow(int slot, bool exists, bool loadable, const std::string& description) = 0;

  TlvGLNBSlots& Slots;
};

// SAVE GAME (kind Game) and SAVE BOARD (kind Board).
class TlvGLNBSavePage : public TlvGLNBSlotPage {
 public:
  TlvGLNBSavePage(TlvGLNBEnvironment& env, TlvGLNBSlots& slots, TlvSlotKind kind);
  TlvGLNBEdit& Edit(int slot) const { return static_cast<TlvGLNBEdit&>(SlotControl(slot)); }

 protected:
  void ShowRow(int slot, bool exists, bool loadable, const std::string& description) override;

 private:
  void Leave(TlvGLNBEdit& edit);
};

// LOAD GAME (kind Game; OnLoaded after a game was loaded) and LOAD BOARD (kind Board).
class TlvGLNBLoadPage : public TlvGLNBSlotPage {
 public:
  TlvGLNBLoadPage(TlvGLNBEnvironment& env, TlvGLNBSlots& slots, TlvSlotKind kind);
  TlvGLNBButton& Button(int slot) const { return static_cast<TlvGLNBButton&>(SlotControl(slot)); }

  TNotify OnLoaded;

 protected:
  void ShowRow(int slot, bool exists, bool loadable, const std::string& description) override;
};

}  // namespace glyphora
