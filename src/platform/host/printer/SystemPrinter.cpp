/*
 * Builds a SystemPrinter from two environment variables, with the default line timeout unless a
 * usable one is given.
 */
#include "platform/host/printer/SystemPrinter.h"

#include <cstdlib>

namespace platform {

namespace {

// The most seconds that PALIMEX_PRINTER_TIMEOUT may give.
constexpr int kLongestLineTimeoutS = 600;

}  // namespace

SystemPrinter SystemPrinter::FromEnvironment() {
  const char* timeout = std::getenv(kPrinterTimeoutVariable);
  // Text without a leading number gives 0, which the range check turns into the default; "30s"
  // counts as 30.
  const int seconds = timeout == nullptr ? 0 : std::atoi(timeout);
  return SystemPrinter(std::getenv(kPrinterVariable),
                       seconds >= 1 && seconds <= kLongestLineTimeoutS
                           ? std::chrono::seconds(seconds)
                           : kDefaultLineTimeout);
}

}  // namespace platform
