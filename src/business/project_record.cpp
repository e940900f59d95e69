/*
 * Converts a project between its fields and its 128 bytes. Both directions walk the one table of
 * text positions, so that reading and writing cannot disagree about where a text lies.
 */
#include "business/project_record.h"

#include "runtime/field_codec.h"

namespace tallyup {

namespace {
struct TextField {
  std::string ProjectRecord::*member;
  std::size_t at;
  std::size_t width;
};
constexpr TextField kTexts[] = {
    {&ProjectRecord::name, 0, 20},    {&ProjectRecord::company, 20, 30},
    {&ProjectRecord::street, 50, 30}, {&ProjectRecord::city, 80, 16},
    {&ProjectRecord::state, 96, 2},   {&ProjectRecord::zip, 98, 10},
    {&ProjectRecord::status, 112, 1},
};
// The ZIP code ends at byte 107 and the status is byte 112, which leaves two bytes for each date.
constexpr std::size_t kStarted = 108;
constexpr std::size_t kFinished = 110;
}  // namespace

ProjectRecord ProjectRecord::decode(const RecordBytes& r) {
  ProjectRecord record;
  for (const TextField& f : kTexts) codec::getText(r, f.at, f.width, record.*f.member);
  record.started = codec::getDate(r, kStarted);
  record.finished = codec::getDate(r, kFinished);
  return record;
}

RecordBytes ProjectRecord::encode() const {
  // Starting from zeros is what keeps bytes 113 to 127 zero.
  RecordBytes r(kProjectRecordLength, 0);
  for (const TextField& f : kTexts) codec::putText(r, f.at, f.width, this->*f.member);
  codec::putDate(r, kStarted, started);
  codec::putDate(r, kFinished, finished);
  return r;
}

}  // namespace tallyup
