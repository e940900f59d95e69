#include "commands/backup_archive.h"

#include <archive.h>
#include <archive_entry.h>
#include <locale.h>

#include <memory>
#include <set>

namespace tallyup {

namespace {
using Archive = std::unique_ptr<archive, int (*)(archive*)>;
using Entry = std::unique_ptr<archive_entry, decltype(&archive_entry_free)>;

la_ssize_t appendBytes(archive*, void* client, const void* buffer, size_t length) {
  static_cast<std::string*>(client)->append(static_cast<const char*>(buffer), length);
  return static_cast<la_ssize_t>(length);
}

std::string errorOf(archive* a) {
  const char* text = archive_error_string(a);
  return text != nullptr ? text : "it is damaged or cut short";
}

// libarchive converts the names through the locale's character set, and the
// programs run in the C locale, where no name outside ASCII converts (one set
// as UTF-8 crashed the writer): the archive calls run in a UTF-8 locale, so
// that the names, made in UTF-8, are kept as they are, and one that is not
// UTF-8 (a code page's name of an older setup) goes in as its bytes.
class Utf8Names {
 public:
  Utf8Names() : locale_(newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{})) {
    if (locale_ != locale_t{}) previous_ = uselocale(locale_);
  }
  ~Utf8Names() {
    if (locale_ == locale_t{}) return;
    uselocale(previous_);
    freelocale(locale_);
  }
  Utf8Names(const Utf8Names&) = delete;
  Utf8Names& operator=(const Utf8Names&) = delete;

 private:
  locale_t locale_;
  locale_t previous_ = LC_GLOBAL_LOCALE;
};

// A header written or read; a warning is a name kept as its bytes.
bool headerDone(int status) {
  return status == ARCHIVE_OK || status == ARCHIVE_WARN;
}

// The entry's bytes, when it holds no more than an archive may.
struct EntryRead {
  std::string bytes;
  std::string problem;
};
EntryRead entryBytes(archive* a, archive_entry* entry, const std::string& name) {
  const la_int64_t size = archive_entry_size(entry);
  if (size < 0 || size > kMostArchivedBytes) return {{}, name + " is too large"};
  EntryRead read;
  char buffer[65536];
  for (la_ssize_t got; (got = archive_read_data(a, buffer, sizeof buffer)) != 0;) {
    if (got < 0) return {{}, errorOf(a)};
    read.bytes.append(buffer, static_cast<std::size_t>(got));
    if (static_cast<la_int64_t>(read.bytes.size()) > size) return {{}, name + " is too large"};
  }
  return read;
}
}  // namespace

std::optional<std::string> backupArchive(const std::string& folder,
                                         const std::vector<ArchivedFile>& files) {
  const Utf8Names utf8Names;
  std::string bytes;
  Archive a(archive_write_new(), archive_write_free);
  if (!a || archive_write_add_filter_gzip(a.get()) != ARCHIVE_OK ||
      archive_write_set_format_pax_restricted(a.get()) != ARCHIVE_OK ||
      // Compressed output unpadded: the file ends where the gzip stream does.
      archive_write_set_bytes_in_last_block(a.get(), 1) != ARCHIVE_OK ||
      archive_write_open(a.get(), &bytes, nullptr, appendBytes, nullptr) != ARCHIVE_OK)
    return std::nullopt;
  for (const ArchivedFile& file : files) {
    Entry entry(archive_entry_new(), archive_entry_free);
    const std::string path = folder + "/" + file.file.name;
    archive_entry_copy_pathname(entry.get(), path.c_str());
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_perm(entry.get(), file.mode);
    archive_entry_set_size(entry.get(), static_cast<la_int64_t>(file.file.bytes.size()));
    archive_entry_set_mtime(entry.get(), static_cast<time_t>(file.modified), 0);
    if (!headerDone(archive_write_header(a.get(), entry.get())) ||
        archive_write_data(a.get(), file.file.bytes.data(), file.file.bytes.size()) !=
            static_cast<la_ssize_t>(file.file.bytes.size()))
      return std::nullopt;
  }
  if (archive_write_close(a.get()) != ARCHIVE_OK) return std::nullopt;
  return bytes;
}

std::variant<std::vector<NamedBytes>, std::string> readBackupArchive(const std::string& path) {
  const Utf8Names utf8Names;
  Archive a(archive_read_new(), archive_read_free);
  // Only the filters built in: another would run an outside program on the file.
  if (!a || archive_read_support_filter_gzip(a.get()) != ARCHIVE_OK ||
      archive_read_support_format_tar(a.get()) != ARCHIVE_OK)
    return std::string("cannot be read");
  if (archive_read_open_filename(a.get(), path.c_str(), 65536) != ARCHIVE_OK)
    return "is not a backup: " + errorOf(a.get());
  std::vector<NamedBytes> files;
  std::set<std::string> names;
  archive_entry* entry = nullptr;
  int status;
  while (headerDone(status = archive_read_next_header(a.get(), &entry))) {
    const char* pathname = archive_entry_pathname(entry);
    const std::string shown = pathname != nullptr ? pathname : "?";
    if (archive_entry_filetype(entry) == AE_IFDIR) continue;
    const std::optional<std::string> name =
        pathname != nullptr ? backupEntryName(pathname) : std::nullopt;
    if (archive_entry_filetype(entry) != AE_IFREG || !name)
      return "is not a backup: " + shown + " is not a file of a data folder";
    if (!names.insert(*name).second) return "is not a backup: " + *name + " is in it twice";
    EntryRead read = entryBytes(a.get(), entry, *name);
    if (!read.problem.empty()) return "is not a backup: " + read.problem;
    files.push_back({*name, std::move(read.bytes)});
  }
  if (status != ARCHIVE_EOF) return "is not a backup: " + errorOf(a.get());
  return files;
}

}  // namespace tallyup
