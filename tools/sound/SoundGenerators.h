#pragma once
// Our sounds: the nine effects of the table and the two pieces of music, made from
// nothing but the synthesiser of SoundSynth.h. Effects are mono, music is stereo.

#include "tools/sound/SoundSynth.h"

namespace glyphora::sound {

TTrack ButtonClick();
TTrack TileOnBoard();
TTrack BoardDown();
TTrack BookPageTurning();
TTrack TileInRack();
TTrack TileInBox();
TTrack TileCollide();
TTrack TileOnTable();
TTrack WatchTick();

// "Logo": D major, 84 beats a minute, eight bars - a celesta melody over warm strings,
// a soft electric piano and a bass (about 23 s).
TTrack LogoMusic();
// "Intro": G major, 76 beats a minute, sixteen bars - a flute-like tune over electric
// piano arpeggios, strings and bass (about 50 s).
TTrack IntroMusic();

}  // namespace glyphora::sound
