// Build-time generator: reads the UTF-8 interface-text sources of the fourteen languages
// and writes a C++ source holding them as code-page bytes (see lvInterfaceTexts.h).
//
// Usage: glyphora_text_table_gen OUTPUT.cpp EN.txt FR.txt ... NO.txt   (languages 1..14)
// Source lines: "id<TAB>text", "#" comment lines and empty lines. In the text "\n" is a
// line break, "\t" a tab and "\\" a backslash. The id must be n + 1000 * language with
// n in 0..199 (4..6 hold nothing). French, German and Spanish must hold every English id;
// the other languages take the English text for the ids they leave out.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/lvEditionCoding.h"
#include "platform/lvCodePage.h"

namespace glyphora {
namespace {

constexpr int kLanguages = 14;
constexpr int kFullTranslations = 4;  // English, French, German, Spanish

class TSourceError : public std::runtime_error {
 public:
  TSourceError(const std::string& file, int line, const std::string& what)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + what) {}
};

std::string Unescape(const std::string& text, const std::string& file, int line) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out.push_back(text[i]);
      continue;
    }
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (next == 'n') out.push_back('\n');
    else if (next == 't') out.push_back('\t');
    else if (next == '\\') out.push_back('\\');
    else throw TSourceError(file, line, "unknown escape \"\\" + std::string(1, next) + "\" (use \\n, \\t or \\\\)");
    ++i;
  }
  return out;
}

// n -> UTF-8 text of one language file.
std::map<int, std::string> ReadSource(const std::string& file, int language) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file + ": cannot open the text source");
  std::map<int, std::string> texts;
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) throw TSourceError(file, lineNo, "expected \"id<TAB>text\"");
    int id = 0;
    try {
      size_t used = 0;
      id = std::stoi(line.substr(0, tab), &used);
      if (used != tab) throw std::invalid_argument("trailing");
    } catch (const std::exception&) {
      throw TSourceError(file, lineNo, "id \"" + line.substr(0, tab) + "\" is not a number");
    }
    const int n = id - 1000 * language;
    if (n < 0 || n > 199) {
      throw TSourceError(file, lineNo, "id " + std::to_string(id) + " is outside " +
                                           std::to_string(1000 * language) + ".." +
                                           std::to_string(1000 * language + 199));
    }
    if (n >= 4 && n <= 6) throw TSourceError(file, lineNo, "ids n = 4..6 hold no text");
    if (texts.count(n)) throw TSourceError(file, lineNo, "id " + std::to_string(id) + " given twice");
    texts[n] = Unescape(line.substr(tab + 1), file, lineNo);
  }
  return texts;
}

// A C++ string literal; octal escapes stop after three digits, so no byte can run
// into the next one.
std::string Literal(const std::string& bytes) {
  std::string out = "\"";
  for (unsigned char b : bytes) {
    if (b >= 32 && b < 127 && b != '"' && b != '\\' && b != '?') {
      out.push_back(static_cast<char>(b));
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof(escaped), "\\%03o", b);
      out += escaped;
    }
  }
  return out + "\"sv";
}

int Run(int argc, char** argv) {
  if (argc != 2 + kLanguages) {
    std::cerr << "usage: glyphora_text_table_gen OUTPUT.cpp EN.txt FR.txt ... NO.txt (14 sources)\n";
    return 2;
  }
  std::map<int, std::string> english;
  std::ostringstream table;
  for (int language = 1; language <= kLanguages; ++language) {
    const std::string file = argv[1 + language];
    std::map<int, std::string> texts = ReadSource(file, language);
    if (language == 1) english = texts;
    for (const auto& [n, text] : english) {
      if (texts.count(n)) continue;
      if (language <= kFullTranslations) {
        throw std::runtime_error(file + ": id " + std::to_string(n + 1000 * language) +
                                 " is missing; this language needs every English text");
      }
      texts[n] = text;
    }
    const TlvCodePage codePage(EditionCodePageOf(language));
    for (const auto& [n, text] : texts) {
      const std::string bytes = codePage.FromUtf8(text, '\x01');
      if (codePage.ToUtf8(bytes) != text) {
        throw std::runtime_error(file + ": id " + std::to_string(n + 1000 * language) +
                                 " has a character outside code page " +
                                 std::to_string(codePage.Number()) + " or malformed UTF-8");
      }
      table << "    {" << n + 1000 * language << ", " << Literal(bytes) << "},\n";
    }
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << "// Generated by glyphora_text_table_gen from resources/texts/; edit those files.\n"
      << "#include \"engine/lvInterfaceTexts.h\"\n\n"
      << "namespace glyphora {\nnamespace {\n\n"
      << "using namespace std::string_view_literals;\n\n"
      << "constexpr TlvInterfaceTextEntry kTexts[] = {\n"
      << table.str() << "};\n\n}  // namespace\n\n"
      << "std::span<const TlvInterfaceTextEntry> BuiltInTextTable() { return kTexts; }\n\n"
      << "}  // namespace glyphora\n";
  if (!out) throw std::runtime_error(std::string(argv[1]) + ": cannot write the generated table");
  return 0;
}

}  // namespace
}  // namespace glyphora

int main(int argc, char** argv) {
  try {
    return glyphora::Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "glyphora_text_table_gen: " << e.what() << "\n";
    return 1;
  }
}
