/*
 * Cuts long texts and paths from the front, counting one byte as one character, which is why a
 * path is turned into the code page before it is measured.
 */
#include "kit/shortened_text.h"

#include "runtime/cp437.h"

namespace tallyup {

namespace {
const std::string kLeftOut = "...";
}

std::string shortenedAtStart(const std::string& text, std::size_t room) {
  if (text.size() <= room) return text;
  if (room < kLeftOut.size()) return text.substr(text.size() - room);
  return kLeftOut + text.substr(text.size() - (room - kLeftOut.size()));
}

std::string shortenedPath(const std::string& path, std::size_t room) {
  const std::string name = pathToCodePage(path);
  const std::size_t slash = name.rfind('/');
  const std::size_t own = slash == std::string::npos ? name.size() : name.size() - slash - 1;
  // With room 10 and an 8-character file name, 10 < 8 + 3, so the name comes back alone.
  if (name.size() > room && room < own + kLeftOut.size()) return name.substr(name.size() - own);
  return shortenedAtStart(name, room);
}

}  // namespace tallyup
