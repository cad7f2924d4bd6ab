/*
 * Decides where the game's data files are read from and written to: the program folder, or a
 * per-person folder when the program folder cannot be written. FindDataFolders sets both paths to
 * the program folder and changes User only on that failure, so Separate() is the one switch that
 * Read and Both test. MakeOwnCopy uses Writable and Write to move a shipped file into the person's
 * folder before it is changed.
 */
#include "platform/lvDataFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace glyphora {

namespace fs = std::filesystem;

fs::path TlvDataFolders::Read(const fs::path& relative) const {
  if (Separate()) {
    std::error_code ec;
    const fs::path own = User / relative;
    // An error from the existence check counts as absent, so the program's file is returned.
    if (fs::exists(own, ec)) return own;
  }
  return Program / relative;
}

std::vector<fs::path> TlvDataFolders::Both(const fs::path& relative) const {
  if (!Separate()) return {Program / relative};
  return {User / relative, Program / relative};
}

bool TlvDataFolders::Writable(const fs::path& file) const {
  std::error_code ec;
  // Both paths go through weakly_canonical, so links and ".." steps cannot hide a match; the
  // parent folder is compared, so the file itself need not exist yet.
  const fs::path folder = fs::weakly_canonical(fs::absolute(file, ec).parent_path(), ec);
  const fs::path user = fs::weakly_canonical(User, ec);
  // The file lies in the writing folder or below it.
  const auto [u, f] = std::mismatch(user.begin(), user.end(), folder.begin(), folder.end());
  return u == user.end();
}

fs::path UserDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data == '/') return fs::path(data) / "Glyphora3D";
  const char* home = std::getenv("HOME");
  std::string root = home && *home ? home : "";
  if (root.empty()) {
    if (const passwd* entry = getpwuid(getuid())) root = entry->pw_dir ? entry->pw_dir : "";
  }
  if (root.empty()) root = "/tmp";
  return fs::path(root) / ".local" / "share" / "Glyphora3D";
}

TlvDataFolders FindDataFolders(const fs::path& program) {
  TlvDataFolders folders{program, program};
  // access tests with the real user's rights.
  if (access(program.c_str(), W_OK) != 0) folders.User = UserDataFolder();
  return folders;
}

fs::path MakeOwnCopy(const TlvDataFolders& folders, const fs::path& file, const fs::path& relative,
                     std::string& error) {
  if (folders.Writable(file)) return file;
  const fs::path target = folders.Write(relative);
  // Writing to a side file and renaming it over the target means a failed copy never leaves a
  // half-written target.
  const fs::path temp = target.string() + ".copy";
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  if (!ec) fs::copy_file(file, temp, fs::copy_options::overwrite_existing, ec);
  // Owner read and write are added because the shipped file may be read-only, and the copy must be
  // editable.
  if (!ec) fs::permissions(temp, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
  if (!ec) fs::rename(temp, target, ec);
  if (ec) {
    error = "cannot copy " + file.string() + " to " + target.string() + ": " + ec.message();
    fs::remove(temp, ec);
    return {};
  }
  return target;
}

}  // namespace glyphora
