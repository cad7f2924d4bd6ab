// The sound system in the main window: made at stage -4, then linked to what makes
// sounds (the table's objects, the watch, the book, the volume sliders of the notebook)
// and to the camera, whose listener it follows.
#include <iostream>

#include "scene/lvGLBoard.h"
#include "shell/lvGLVexlet.h"

namespace glyphora {

void TfrmGLVexlet::CreateSound() {
  const TlvCommandLine& o = Context.Options;
  MusicRandom.Seed((o.SeedGiven ? o.Seed : static_cast<uint64_t>(TickCount())) ^ 0x6D75736963ull);
  Sound = std::make_unique<Tlv3DSound>(Context.Resources, MusicRandom, LanguageManager->LoadTextUtf8(148),
                                       [](const std::string& line) { std::cerr << "Glyphora3D: " << line << "\n"; });
  if (!o.SoundOnly.empty()) Sound->OnlyEffect = SoundEffectIndex(o.SoundOnly);
}

// After the notebook, the book, the camera and the watch exist.
void TfrmGLVexlet::LinkSound() {
  Tlv3DSound* sound = Sound.get();
  Camera->OnListener = [sound](const TVector3& at, const TVector3& back, const TVector3& up) {
    sound->SetListener(at, back, up);
  };
  Watch->OnTick = [sound](bool play, const TVector3& at) {
    if (play) sound->PlayEffect(8, at);
    else sound->StopEffect(8);
  };
  TableScene->Scene.PlaySound = [sound](const char* effect, const TVector3& at) {
    sound->PlayEffect(SoundEffectIndex(effect), at);
  };
  BookHost.PlayEffect = [sound](int effect, const TVector3& at) { sound->PlayEffect(effect, at); };
}

void TfrmGLVexlet::StartSoundWithoutIntro() {
  Sound->SetEffectsEnabled(true);
  Sound->LoadPlayList(Context.Folders.Both("Music"));
  Sound->PlayTrack(0);
}

}  // namespace glyphora
