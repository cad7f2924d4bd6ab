#pragma once
// Where the game's own files live. The game keeps its data beside its executable
// (Lexicons/, Music/, Saved Games/, Saved Boards/, Default.brd). When that folder cannot
// be written, as when the game is installed for every user, what a person makes goes to
// their own data folder instead ($XDG_DATA_HOME/Glyphora3D, by default
// ~/.local/share/Glyphora3D), and reading looks there first: a dictionary a person edited
// is their copy, and the one shipped stays as it was.

#include <filesystem>
#include <string>
#include <vector>

namespace glyphora {

struct TlvDataFolders {
  std::filesystem::path Program;  // the folder of the executable
  std::filesystem::path User;     // where writes go: Program itself when it can be written

  bool Separate() const { return User != Program; }
  // A file or folder by its name under the data root: the person's copy when there is
  // one, else the program's.
  std::filesystem::path Read(const std::filesystem::path& relative) const;
  // Where it is written. The folders on the way are not made here.
  std::filesystem::path Write(const std::filesystem::path& relative) const { return User / relative; }
  // The folders to list for a folder of the data root, the person's first.
  std::vector<std::filesystem::path> Both(const std::filesystem::path& relative) const;
  // True when `file` lies in the folder where writes go.
  bool Writable(const std::filesystem::path& file) const;
};

// The person's data folder from the environment: $XDG_DATA_HOME/Glyphora3D when that is
// an absolute path, else $HOME/.local/share/Glyphora3D (HOME from the password database
// when unset).
std::filesystem::path UserDataFolder();

// The data folders of a program in `program`: both the same when the folder can be
// written by this process.
TlvDataFolders FindDataFolders(const std::filesystem::path& program);

// Copies `file` into the person's data folder under `relative` (written beside and
// renamed over, its folders made) unless it already lies there; returns the path to use,
// or an empty path with `error` set.
std::filesystem::path MakeOwnCopy(const TlvDataFolders& folders, const std::filesystem::path& file,
                                  const std::filesystem::path& relative, std::string& error);

}  // namespace glyphora
