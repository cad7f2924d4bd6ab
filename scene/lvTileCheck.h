#pragma once
// The tile check run after every turn of an automated game: every tile has exactly one
// owner that holds it in exactly its slot; box + racks + board + pile count the whole
// set; the box's counter matches its places; and the logical board's letters are the
// letters of the tiles on the scene board (a blank as the lower-case code of its letter).

#include <string>
#include <vector>

namespace glyphora {

struct TlvGameScene;

// Problems found, one line each; empty when everything holds.
std::vector<std::string> CheckTiles(const TlvGameScene& scene);

}  // namespace glyphora
