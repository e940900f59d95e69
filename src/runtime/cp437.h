#pragma once
// The display code page of the PC: each character byte as a Unicode code
// point, and as a plain ASCII stand-in for a terminal that can show nothing
// else (line and block characters become + - | = #).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallyup {

char32_t cp437ToUnicode(std::uint8_t byte);
char cp437ToAscii(std::uint8_t byte);
// The letter of the VT100 line-drawing set that draws a line, corner or
// block character (double lines as single ones), or 0 for any other byte.
char cp437ToLineDrawing(std::uint8_t byte);

// The byte that shows the code point, or -1 when the code page lacks it.
// Control characters map to themselves, so typed keys keep their codes.
int unicodeToCp437(char32_t codePoint);

// Texts hold code-page bytes (as typed, as stored in records); the file system
// holds UTF-8. A text that names a file or folder goes through codePageToPath;
// a path shown on the screen through pathToCodePage, where "?" stands for what
// the code page lacks and for bytes that are not UTF-8.
std::string codePageToPath(std::string_view text);
std::string pathToCodePage(std::string_view path);

// The code point as UTF-8 at the end of out.
void appendUtf8(std::string& out, char32_t codePoint);
// The code point of the UTF-8 sequence at text[at], advancing at past it; none
// (at past the first byte only) for a byte that starts no well-formed sequence.
std::optional<char32_t> nextUtf8(std::string_view text, std::size_t& at);
// Whether every byte belongs to a well-formed UTF-8 sequence.
bool isUtf8(std::string_view text);

}  // namespace tallyup
