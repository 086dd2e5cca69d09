// "LPT1", the first parallel printer, as the program writes to it: a text
// output of lines of code page 437 characters, each ended by a carriage
// return and a line feed. How a frontend provides it: the system's printing
// service or a device or file for the real frontends (host/printer/), a scripted
// printer for the headless one.
#pragma once

#include <memory>
#include <string_view>

namespace platform {

// One output, from its opening to its closing.
class PrintOutput {
 public:
  virtual ~PrintOutput() = default;
  // Writes one line (code page 437, without its line end) and the line end;
  // false when the printer did not take it.
  virtual bool WriteLine(std::string_view cp437) = 0;
  // Ends the output; false when what was written could not be handed over.
  // An output that is let go without Close is abandoned.
  virtual bool Close() = 0;
};

class Printer {
 public:
  virtual ~Printer() = default;
  // A new output; empty when the printer does not answer (there is none, it
  // is off line, or it cannot be written to).
  virtual std::unique_ptr<PrintOutput> Open() = 0;
};

// The line end that every printed line gets.
inline constexpr std::string_view kPrinterLineEnd = "\r\n";

}  // namespace platform
