// "LPT1" on today's systems, for the window and the terminal: the system's
// printers through CUPS, or a device or file, as the environment variable
// PALIMEX_PRINTER says:
//   - unset or empty: the system's default printer;
//   - a path that starts with "/": a device (a printer on a parallel or USB
//     port, such as /dev/usb/lp0) or a file, which receives the code page
//     437 bytes that a text-mode printer expects; a missing file is created
//     (never one under /dev/) and every printout is added at its end. It is
//     opened without waiting (a FIFO that nobody reads does not answer), and
//     a line that it does not take within 5 seconds (PALIMEX_PRINTER_TIMEOUT,
//     1 to 600, for a slow printer) fails;
//   - any other value: the CUPS queue of that name ("queue/instance" for an
//     instance).
// A CUPS queue receives the lines as UTF-8 plain text, which any printer
// that CUPS drives can render. The CUPS client library is a module beside
// the program (palimex-printer.so), loaded the first time the program
// prints, so that a run that never prints never loads it and the libraries
// it brings.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/machine/Printer.h"

namespace platform {

inline constexpr const char* kPrinterVariable = "PALIMEX_PRINTER";
inline constexpr const char* kPrinterTimeoutVariable = "PALIMEX_PRINTER_TIMEOUT";
// How long a printer may leave a line waiting before it counts as not
// answering, as a parallel port gives up on a printer that stays busy.
inline constexpr std::chrono::seconds kDefaultLineTimeout{5};
inline constexpr const char* kPrinterModuleName = "palimex-printer.so";

class SystemPrinter final : public Printer {
 public:
  // `setting`: the variable's value, null when it is unset.
  explicit SystemPrinter(const char* setting,
                         std::chrono::seconds line_timeout = kDefaultLineTimeout)
      : setting_(setting == nullptr ? "" : setting), line_timeout_(line_timeout) {}
  static SystemPrinter FromEnvironment();

  std::unique_ptr<PrintOutput> Open() override;

 private:
  std::string setting_;
  std::chrono::seconds line_timeout_;
};

// A device or a file, as SystemPrinter opens it; empty when it cannot be
// opened for writing (a file without write bits counts as such, as the
// files of the working directory do).
std::unique_ptr<PrintOutput> OpenPrinterDevice(const std::string& path,
                                               std::chrono::seconds line_timeout);

}  // namespace platform
