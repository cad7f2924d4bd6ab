// Interface texts of the installed language.
#include "engine/lvInterfaceTexts.h"
#include "engine/lvLanguageManager.h"

namespace glyphora {

std::string TlvLanguageManager::LoadText(int n) const {
  if (n < 0 || n >= 1000) return {};
  return std::string(BuiltInText(n + 1000 * InstalledLanguage));
}

std::string TlvLanguageManager::LoadTextUtf8(int n) const { return TextToUtf8(LoadText(n)); }

}  // namespace glyphora
