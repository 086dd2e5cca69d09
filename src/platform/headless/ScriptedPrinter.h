// The printer of the headless frontend: it takes every line, does not
// answer, or takes a number of lines more and then fails on every write, as
// its script says from moment to moment; it keeps the lines it took.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/machine/Printer.h"

namespace platform {

struct PrinterBehaviour {
  enum Kind : std::uint8_t { Ready, Absent, FailsAfter };
  Kind What = Ready;
  std::uint32_t Lines = 0;  // FailsAfter: the lines that it takes still
};

class ScriptedPrinter final : public Printer {
 public:
  explicit ScriptedPrinter(PrinterBehaviour behaviour = {}) : behaviour_(behaviour) {}

  // From now on.
  void Behave(PrinterBehaviour behaviour) { behaviour_ = behaviour; }
  std::unique_ptr<PrintOutput> Open() override;

  // The lines taken since the last call, code page 437, without line ends.
  std::vector<std::string> TakePrinted();

 private:
  class Output;
  bool Take(std::string_view cp437);

  PrinterBehaviour behaviour_;
  std::vector<std::string> printed_;
};

}  // namespace platform
