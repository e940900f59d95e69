#pragma once
// The field encodings of the record files: little-endian 16- and 32-bit
// integers, IEEE singles, blank-padded texts and two-byte packed dates. The
// readers over a pointer read a field where it lies in a block of records.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "runtime/record_file.h"

namespace tallyup::codec {

inline std::int16_t int16At(const std::uint8_t* at) {
  return static_cast<std::int16_t>(at[0] | (at[1] << 8));
}
inline std::int32_t int32At(const std::uint8_t* at) {
  std::uint32_t u = 0;
  for (int i = 3; i >= 0; --i) u = (u << 8) | at[i];
  return static_cast<std::int32_t>(u);
}
// The stored bytes as they are, padding and zero bytes included.
inline std::string_view textAt(const std::uint8_t* at, std::size_t width) {
  return {reinterpret_cast<const char*>(at), width};
}
inline std::array<std::uint8_t, 2> dateAt(const std::uint8_t* at) {
  return {at[0], at[1]};
}

inline std::int16_t getInt16(const RecordBytes& r, std::size_t at) {
  return int16At(r.data() + at);
}
inline void putInt16(RecordBytes& r, std::size_t at, std::int16_t v) {
  const auto u = static_cast<std::uint16_t>(v);
  r[at] = static_cast<std::uint8_t>(u & 0xFF);
  r[at + 1] = static_cast<std::uint8_t>(u >> 8);
}

inline std::int32_t getInt32(const RecordBytes& r, std::size_t at) {
  return int32At(r.data() + at);
}
inline void putInt32(RecordBytes& r, std::size_t at, std::int32_t v) {
  auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i, u >>= 8) r[at + i] = static_cast<std::uint8_t>(u & 0xFF);
}

inline float getSingle(const RecordBytes& r, std::size_t at) {
  const auto bits = static_cast<std::uint32_t>(getInt32(r, at));
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}
inline void putSingle(RecordBytes& r, std::size_t at, float f) {
  std::uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  putInt32(r, at, static_cast<std::int32_t>(bits));
}

// The stored bytes as they are (padding and zero bytes included), into a
// text that keeps its storage from one record to the next.
inline void getText(const RecordBytes& r, std::size_t at, std::size_t width, std::string& text) {
  text.assign(textAt(r.data() + at, width));
}
inline std::string getText(const RecordBytes& r, std::size_t at, std::size_t width) {
  std::string text;
  getText(r, at, width, text);
  return text;
}
// Cut to the width or padded with blanks to it.
inline void putText(RecordBytes& r, std::size_t at, std::size_t width, const std::string& text) {
  for (std::size_t i = 0; i < width; ++i)
    r[at + i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : ' ';
}

inline std::array<std::uint8_t, 2> getDate(const RecordBytes& r, std::size_t at) {
  return dateAt(r.data() + at);
}
inline void putDate(RecordBytes& r, std::size_t at, const std::array<std::uint8_t, 2>& date) {
  r[at] = date[0];
  r[at + 1] = date[1];
}

}  // namespace tallyup::codec
