// Music: tracks with cross-fades, the play list of the Music folder.
#include <algorithm>
#include <set>

#include "lexicon/lvRandom.h"
#include "shell/lv3DSound.h"

namespace glyphora {

namespace {

// The extension is compared in lower case, so "Song.MP3" counts. The cast to unsigned char keeps
// std::tolower defined for bytes above 127.
bool IsMusicFile(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".mp3" || ext == ".ogg" || ext == ".opus" || ext == ".flac";
}

}  // namespace

void Tlv3DSound::SetMusicEnabled(bool value) {
  // Setting the same value again does nothing. Enabling starts no track by itself; disabling fades
  // out what plays.
  if (value == MusicEnabled) return;
  MusicEnabled = value;
  if (!value) FadeOutAll();
}

bool Tlv3DSound::IsMusicPlaying() const {
  return std::any_of(MusicChannels.begin(), MusicChannels.end(), [](const auto& c) { return c->Playing; });
}

// The tracks playing fade out over 2 s (or stop) while the new one fades in; channels
// already silent are freed.
void Tlv3DSound::StartTrack(std::unique_ptr<TMP3Channel> channel, const std::string& caption) {
  TrackCaption = caption;
  bool anyPlaying = false;
  // Walking from the end lets erase remove index i without shifting the channels still to be
  // visited.
  for (size_t i = MusicChannels.size(); i-- > 0;) {
    if (MusicChannels[i]->Playing) {
      // With FadeMusic off, the playing channels get a fade of 0.
      MusicChannels[i]->FadeOut(FadeMusic ? TMP3Channel::kFadeMs : 0);
      anyPlaying = true;
    } else {
      MusicChannels.erase(MusicChannels.begin() + static_cast<long>(i));
    }
  }
  // The new channel takes the current global gain before it plays.
  channel->SetGlobalGain(MusicGain);
  // Play gets false when nothing was playing or fading is off.
  channel->Play(anyPlaying && FadeMusic);
  MusicChannels.push_back(std::move(channel));
}

void Tlv3DSound::PlayFile(const std::filesystem::path& path) {
  if (!Initialised || !MusicEnabled) return;
  auto channel = std::make_unique<TMP3Channel>(path, MusicVolume);
  // A played file hands over to the next play-list entry when it ends, so the list goes on from
  // there.
  channel->OnEnded = [this](TMP3Channel&) { NextTrack(); };
  StartTrack(std::move(channel), path.string());
}

void Tlv3DSound::PlayResource(const std::string& name, bool continueWithPlayList) {
  if (!Initialised || !MusicEnabled) return;
  auto channel = std::make_unique<TMP3Channel>(Resources.Get("MPEG", name), name, MusicVolume);
  if (continueWithPlayList) {
    channel->OnEnded = [this](TMP3Channel&) { NextTrack(); };
  } else {
    // A piece that does not continue leaves the caption empty, or NoMusicText when the play list
    // has nothing.
    channel->OnEnded = [this](TMP3Channel&) { TrackCaption = PlayList.empty() ? NoMusicText : std::string(); };
  }
  StartTrack(std::move(channel), name);
}

bool Tlv3DSound::FadeOutAll() {
  // With FadeMusic off, nothing is faded and true comes back, so the destructor does not wait.
  if (!Initialised || !FadeMusic) return true;
  bool any = false;
  for (auto& channel : MusicChannels) {
    if (!channel->Playing) continue;
    channel->FadeOut(TMP3Channel::kFadeMs);
    any = true;
  }
  // False means at least one fade is running.
  return !any;
}

void Tlv3DSound::PauseMusic() {
  for (auto& channel : MusicChannels) channel->Pause();
}

void Tlv3DSound::ResumeMusic() {
  for (auto& channel : MusicChannels) channel->Resume();
}

void Tlv3DSound::LoadPlayList(const std::vector<std::filesystem::path>& folders) {
  // TrackIndex restarts at the first entry of the new list.
  TrackIndex = 0;
  PlayList.clear();
  std::set<std::filesystem::path> names;  // a file of an earlier folder hides its namesake
  for (const std::filesystem::path& folder : folders) {
    std::error_code ec;
    // An unreadable folder sets ec and its loop ends at once; the later folders are still read.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
      if (IsMusicFile(it->path()) && !it->is_directory(ec) && names.insert(it->path().filename()).second)
        PlayList.push_back(it->path());
  }
  std::sort(PlayList.begin(), PlayList.end());  // the shuffle alone decides the order
  const int count = TrackCount();
  // With one track no second, distinct index exists, so the do-while below could not end.
  if (count < 2) return;
  // The shuffle makes 5 × count swaps of two different places: 15 swaps for three tracks.
  for (int n = 0; n < count * 5; ++n) {
    int a = Random.Below(count), b;
    do b = Random.Below(count);
    while (b == a);
    std::swap(PlayList[static_cast<size_t>(a)], PlayList[static_cast<size_t>(b)]);
  }
}

void Tlv3DSound::PlayTrack(int index) {
  if (Initialised && MusicEnabled && !PlayList.empty()) {
    // Indexes wrap round: with three tracks, -1 becomes 2 and 3 becomes 0, so PreviousTrack and
    // NextTrack cycle through the list.
    if (index < 0) index = TrackCount() - 1;
    if (index > TrackCount() - 1) index = 0;
    TrackIndex = index;
    PlayFile(PlayList[static_cast<size_t>(index)]);
  } else {
    // Without a device, with music off or with an empty list, what plays fades out and the caption
    // shows NoMusicText.
    FadeOutAll();
    TrackCaption = NoMusicText;
  }
}

}  // namespace glyphora
