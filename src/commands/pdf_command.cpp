/*
 * Makes a PDF of the data folder's printer file and, if asked, empties that file afterwards. The
 * text flows in pieces from the reader to the page stream, from there as whole pages to the PDF
 * document, and on as bytes to the rewrite of the target. Nothing is committed before the reading,
 * the last page and the end of the PDF have all succeeded. Emptying comes after the commit, so a
 * PDF that fails leaves the printer file as it was.
 */
#include "commands/pdf_command.h"

#include <cstdint>
#include <filesystem>
#include <ostream>

#include "commands/command_start.h"
#include "commands/data_folder.h"
#include "commands/pdf_document.h"
#include "commands/printed_pages.h"
#include "kit/printer_file.h"
#include "runtime/atomic_rewrite.h"
#include "runtime/text_file.h"

namespace tallyup {

namespace {
const char* const kName = "pdf";
const char* const kPdfName = "PRINTER.PDF";
const OptionSpec kOptions[] = {kDataOption, {"--out", true}, {"--clear", false}};
const char* const kUsage =
    "Usage: tallyup pdf [--data DIR] [--out FILE.pdf] [--clear]\n"
    "The printer file PRINTER.TXT of the data folder as PDF pages, to view, mail or\n"
    "print on a real printer: a form feed starts a new page, and so does a full\n"
    "page (the printer's lines per page of the settings); the portfolio program's\n"
    "laser printer reports come out in landscape.\n\n"
    "  --data DIR   the folder of the data files (default: the current folder)\n"
    "  --out FILE   the PDF to write (default: PRINTER.PDF in the data folder)\n"
    "  --clear      empty PRINTER.TXT once the PDF is written and on the disk\n"
    "  --help       show this text and exit\n";

// Empties the printer file, unless a report was printed to it since it was
// read: those lines are in no PDF yet.
std::string clearPrinterFile(const std::string& path, std::int64_t printed,
                             const FileCalls& calls) {
  // The value printed is what the reading of the file returned; the emptying compares the file
  // with it to notice lines added since.
  const FileProblem problem = emptyTextFile(path, printed, calls);
  if (problem == FileProblem::None) return "";
  if (problem == FileProblem::Changed)
    return path + " changed while the PDF was made; it was not emptied.";
  return fileProblemText(path, problem);
}

// The order of the members matters: checkedOptions fills them by position and runPdfCommand
// unpacks them by position.
struct PdfOptions {
  std::filesystem::path folder;
  std::string target;
  bool clear = false;
};

std::variant<PdfOptions, std::string> checkedOptions(const CommandOptions& given) {
  PdfOptions options{given.dataFolder(), "", given.has("--clear")};
  const std::optional<std::string> out = given.value("--out");
  // Leaving --out away gives the default name, but an empty name is a mistake and is refused.
  if (out && out->empty()) return std::string("--out needs a file name");
  options.target = out ? *out : (options.folder / kPdfName).string();
  // Keeps the PDF from replacing one of the data files; the default target passes through the same
  // test.
  if (isExistingDataFile(options.target)) return "--out names a data file: " + options.target;
  return options;
}

const CommandSpec kCommand{kName, kOptions, kUsage};

}  // namespace

int runPdfCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                  const FileCalls& calls) {
  const auto started = startCommand(kCommand, arguments, out, err, checkedOptions);
  // A status instead of options means the command is already over, and it becomes the exit status.
  if (const int* status = std::get_if<int>(&started)) return *status;
  const auto& [folder, target, clear] = std::get<PdfOptions>(started);

  const std::string printerPath = dataFilePath(folder, kPrinterFileName);
  if (!std::filesystem::exists(printerPath))
    return commandFileError(err, kName, printerPath + " not found: nothing printed.");
  // The printer file a block at a time, each page into the PDF as it is
  // complete; the PDF takes the target's name only once it is whole. A
  // report another program is printing is waited for, never taken in half.
  const int linesPerPage = readDataSettings(folder).linesPerPage;
  // The order of these objects matters: pdf writes through rewrite, and pages calls into pdf and
  // made, so each must be declared after what it refers to.
  FileRewrite rewrite(target, calls);
  PdfDocument pdf([&rewrite](std::string_view piece) { return rewrite.write(piece); }, linesPerPage,
                  calls);
  bool made = true;
  PrintedPageStream pages(linesPerPage,
                          [&](PrintedPage&& page) { made = pdf.addPage(page) && made; });
  FileProblem why = FileProblem::None;
  const std::optional<std::int64_t> printed = readTextFileInPieces(
      printerPath, [&pages](std::string_view piece) { pages.add(piece); }, &why);
  if (!printed) return commandFileError(err, kName, unreadFileText(printerPath, why));
  // Must come before the page count is tested and the PDF is ended, as the text's last page may be
  // handed over only now.
  pages.finish();
  if (pdf.pages() == 0)
    return commandFileError(err, kName, printerPath + " is empty: nothing printed.");
  // finish() stands before the && so that it runs in any case, while an earlier failure still
  // keeps made false.
  made = pdf.finish() && made;
  // Without a file problem in the rewrite, the failure lay in making the PDF itself: a page that
  // could not be compressed, or object places that could not be read back.
  if (!made && rewrite.problem() == FileProblem::None)
    return commandFileError(err, kName, "the PDF could not be made.");
  // The commit is tried only for a whole PDF; otherwise the problem that stopped the writing is
  // reported.
  if (const FileProblem problem = made ? rewrite.commit() : rewrite.problem();
      problem != FileProblem::None)
    return commandFileError(err, kName, fileProblemText(target, problem));
  // Printed before the emptying, so the user learns of the finished PDF even if that fails.
  out << target << ": " << pdf.pages() << (pdf.pages() == 1 ? " page" : " pages") << "\n";
  if (clear) {
    if (const std::string problem = clearPrinterFile(printerPath, *printed, calls);
        !problem.empty())
      return commandFileError(err, kName, problem);
  }
  return 0;
}

int runPdfCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  return runPdfCommand(arguments, out, err, systemFileCalls());
}

}  // namespace tallyup
