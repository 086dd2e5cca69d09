/*
 * Keeps printed lines in memory, taking or refusing each by the behaviour of the moment. Outputs
 * refer back to the printer, so Behave reaches those already open, and none may outlive it.
 */
#include "platform/headless/ScriptedPrinter.h"

namespace platform {

class ScriptedPrinter::Output final : public PrintOutput {
 public:
  explicit Output(ScriptedPrinter& printer) : printer_(printer) {}
  bool WriteLine(std::string_view cp437) override { return printer_.Take(cp437); }
  bool Close() override { return true; }

 private:
  ScriptedPrinter& printer_;
};

std::unique_ptr<PrintOutput> ScriptedPrinter::Open() {
  if (behaviour_.What == PrinterBehaviour::Absent) return nullptr;
  return std::make_unique<Output>(*this);
}

bool ScriptedPrinter::Take(std::string_view cp437) {
  switch (behaviour_.What) {
    case PrinterBehaviour::Absent: return false;
    case PrinterBehaviour::FailsAfter:
      // Tested before the decrement, which would wrap an unsigned 0. With 2, two lines are taken
      // and the third fails.
      if (behaviour_.Lines == 0) return false;
      --behaviour_.Lines;
      break;
    case PrinterBehaviour::Ready: break;
  }
  printed_.emplace_back(cp437);
  return true;
}

std::vector<std::string> ScriptedPrinter::TakePrinted() {
  std::vector<std::string> taken;
  taken.swap(printed_);
  return taken;
}

}  // namespace platform
