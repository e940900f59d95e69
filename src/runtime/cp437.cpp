/*
 * Maps code-page bytes to and from Unicode and encodes and decodes UTF-8. A byte becomes a code
 * point by a direct index into constant tables, and the way back searches those same tables, so an
 * edit to one entry changes both directions. The path conversions combine the two halves: one maps
 * each byte and encodes it, the other decodes a sequence and looks its code point up.
 */
#include "runtime/cp437.h"

#include <array>
#include <optional>

namespace tallyup {

namespace {

// Byte 0 shows as a blank in video memory; 1..31 and 127 are the glyphs the
// adapter draws for them.
constexpr std::array<char32_t, 32> kLow = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

constexpr std::array<char32_t, 128> kHigh = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  //
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  //
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  //
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  //
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  //
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  //
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  //
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// Stand-ins, 32 for bytes 0..31 and 128 for bytes 128..255.
constexpr char kLowAscii[] = " oo*****#o#mfdd*><|!PS-|^v><L-^v";
constexpr char kHighAscii[] =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--\?\?!<>"
    "###|++++++|+++++"
    "++++-++++++++=++"
    "+++++++++++#####"
    "aBGpSsutFOOd8fen"
    "=+><()/~o..vn2# ";
static_assert(sizeof(kLowAscii) == 32 + 1);
static_assert(sizeof(kHighAscii) == 128 + 1);

// Bytes 176..219: the shades, the lines and corners of both weights, the full block.
constexpr char kLineDrawing[] =
    "aaaxuuukkuxkjjjk"
    "mvwtqntt"
    "mlvwtqnv"
    "vwwmmllnnjl0";
static_assert(sizeof(kLineDrawing) == 219 - 176 + 1 + 1);

}  // namespace

void appendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    // 0xE9 becomes C3 A9: the top five bits go to the lead byte, the low six to the continuation
    // byte.
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

std::optional<char32_t> nextUtf8(std::string_view text, std::size_t& at) {
  // Needs at < text.size(). Advancing before any check means that a failed call still moves on one
  // byte, so the callers' loops end.
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  int length = 0;       // continuation bytes
  char32_t lowest = 0;  // below it the sequence is overlong
  // 0xC0 and 0xC1 could only begin overlong forms and 0xF5 upwards would pass 0x10FFFF, so these
  // fall to the last branch with stray continuation bytes.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 1;
    lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 2;
    lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 3;
    lowest = 0x10000;
  } else {
    return std::nullopt;
  }
  // Keeps the payload bits of the lead: the mask is 0x1F, 0x0F or 0x07 for one, two or three
  // continuation bytes.
  char32_t codePoint = lead & (0x3F >> length);
  // A copy, so that a sequence broken midway leaves at just past its lead and the following byte
  // is tried as a lead itself.
  std::size_t next = at;
  for (int k = 0; k < length; ++k, ++next) {
    if (next >= text.size()) return std::nullopt;
    const auto byte = static_cast<unsigned char>(text[next]);
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    codePoint = codePoint << 6 | (byte & 0x3F);
  }
  // E0 80 80 passes the loop but decodes to 0, below 0x800, and is refused here; so are
  // surrogates.
  if (codePoint < lowest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    return std::nullopt;
  at = next;
  return codePoint;
}
bool isUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();)
    if (!nextUtf8(text, at)) return false;
  return true;
}

char32_t cp437ToUnicode(std::uint8_t byte) {
  if (byte < 32) return kLow[byte];
  if (byte == 127) return 0x2302;
  if (byte < 128) return byte;
  return kHigh[byte - 128];
}

char cp437ToAscii(std::uint8_t byte) {
  if (byte < 32) return kLowAscii[byte];
  if (byte == 127) return '^';
  if (byte < 128) return static_cast<char>(byte);
  return kHighAscii[byte - 128];
}

char cp437ToLineDrawing(std::uint8_t byte) {
  if (byte < 176 || byte > 219) return 0;
  return kLineDrawing[byte - 176];
}

int unicodeToCp437(char32_t codePoint) {
  if (codePoint < 128) return static_cast<int>(codePoint);
  for (int byte = 128; byte < 256; ++byte)
    if (kHigh[byte - 128] == codePoint) return byte;
  // Reached for glyphs such as 0x00A7, which gives 21; entry 0 is left out because it is a blank,
  // and 32 has already answered for that.
  for (int byte = 1; byte < 32; ++byte)
    if (kLow[byte] == codePoint) return byte;
  if (codePoint == 0x2302) return 127;
  return -1;
}

std::string codePageToPath(std::string_view text) {
  std::string path;
  path.reserve(text.size());
  for (const char ch : text) {
    const auto byte = static_cast<std::uint8_t>(ch);
    // Below 128 the bytes are ASCII; control bytes stay themselves, not glyphs.
    appendUtf8(path, byte < 128 ? char32_t{byte} : cp437ToUnicode(byte));
  }
  return path;
}

std::string pathToCodePage(std::string_view path) {
  std::string text;
  text.reserve(path.size());
  for (std::size_t at = 0; at < path.size();) {
    const std::optional<char32_t> codePoint = nextUtf8(path, at);
    // A broken sequence costs a '?' for each byte retried: a path ending in E2 94 gives two, while
    // a valid character without a byte gives one.
    const int byte = codePoint ? unicodeToCp437(*codePoint) : -1;
    text += byte < 0 ? '?' : static_cast<char>(byte);
  }
  return text;
}

}  // namespace tallyup
