#pragma once
// Why a placement was refused, told to the person who made it. The placement check
// answers NotInOneLine, NotConnected or TooShort; this tells the cases apart:
//
//   tiles in two rows and two columns          NotInOneLine  -> NotInLine
//   tiles in one row with an empty square      NotInOneLine  -> Gap
//   a first word away from the start square    NotConnected  -> FirstNotOnStart
//   a later word touching no tile              NotConnected  -> Touching
//   one letter                                 TooShort      -> OneLetter
//
// Each reason has an interface text (150..154).

#include "game/lvPlacement.h"

namespace glyphora {

enum class TlvRefusalReason { None, NotInLine, Gap, FirstNotOnStart, Touching, OneLetter };

TlvRefusalReason ExplainRefusal(const TlvPlacementGrid& grid, TlvPlacementResult result);
// The interface text number of a reason; 0 for None.
int RefusalText(TlvRefusalReason reason);

}  // namespace glyphora
