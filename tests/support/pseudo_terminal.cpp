/*
 * Opens both ends of a pseudo-terminal: what type writes to master_ arrives on the input stream,
 * and what the output stream flushes comes back through read.
 */
#include "support/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace tallyup::testing {

PseudoTerminal::PseudoTerminal(int rows, int columns) {
  master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
  // The terminal side can be opened only after grantpt and unlockpt.
  if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
    throw std::runtime_error("no pseudo-terminal");
  terminal_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
  if (terminal_ < 0) throw std::runtime_error("cannot open the pseudo-terminal");
  resize(rows, columns);
  // Each stream gets its own duplicate, so closing it in the destructor leaves terminal_ open to
  // be closed separately.
  input_ = ::fdopen(::dup(terminal_), "r");
  output_ = ::fdopen(::dup(terminal_), "w");
}

PseudoTerminal::~PseudoTerminal() {
  if (input_) std::fclose(input_);
  if (output_) std::fclose(output_);
  if (terminal_ >= 0) ::close(terminal_);
  if (master_ >= 0) ::close(master_);
}

void PseudoTerminal::resize(int rows, int columns) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  ::ioctl(terminal_, TIOCSWINSZ, &size);
}

void PseudoTerminal::type(std::string_view bytes) {
  while (!bytes.empty()) {
    // write may take only part of the bytes, so the loop goes on with the rest.
    ssize_t written = ::write(master_, bytes.data(), bytes.size());
    if (written <= 0) throw std::runtime_error("cannot type into the pseudo-terminal");
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

std::string PseudoTerminal::read(int quietMs) {
  std::string bytes;
  pollfd ready{master_, POLLIN, 0};
  // The wait starts anew after each chunk, so quietMs limits the silence, not the total time.
  while (::poll(&ready, 1, quietMs) > 0 && (ready.revents & POLLIN)) {
    char buffer[4096];
    ssize_t count = ::read(master_, buffer, sizeof buffer);
    if (count <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
  return bytes;
}

}  // namespace tallyup::testing
