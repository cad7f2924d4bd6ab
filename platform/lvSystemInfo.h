#pragma once
// What this machine says about itself, for the system information page: the
// operating system's name and version and the physical memory. Each part is empty
// (or 0) when it cannot be read; the page then leaves its line out.

#include <cstdint>
#include <string>

namespace glyphora {

struct TlvSystemFacts {
  std::string OsName;        // PRETTY_NAME of os-release, e.g. "Debian GNU/Linux 12 (bookworm)"
  std::string OsVersion;     // the kernel release, e.g. "6.1.0-18-amd64"
  uint64_t TotalKB = 0;      // MemTotal of /proc/meminfo
  uint64_t AvailableKB = 0;  // MemAvailable of /proc/meminfo

  // From /etc/os-release (else /usr/lib/os-release), uname and /proc/meminfo.
  static TlvSystemFacts Read();
};

// The PRETTY_NAME of an os-release text, its quotes and backslashes undone:
// PRETTY_NAME="Ubuntu 24.04 LTS" gives Ubuntu 24.04 LTS; "" when missing.
std::string OsReleasePrettyName(const std::string& text);
// A value in kB of a /proc/meminfo text ("MemTotal:       16314200 kB"); 0 when missing.
uint64_t MemInfoKB(const std::string& text, const std::string& key);
// 16314200 gives "16,314,200".
std::string GroupThousands(uint64_t n);

}  // namespace glyphora
