/*
 * Forwards the scene's random draws to its one shared random source.
 */
#include "scene/lvGameScene.h"

#include "lexicon/lvRandom.h"

namespace glyphora {

int TlvGameScene::Below(int n) const { return Random.Below(n); }

}  // namespace glyphora
