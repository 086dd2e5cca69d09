// What a benchmark of the program's work runs on: a fresh toolkit on a
// headless machine, in a scratch folder of its own that is removed with it.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/headless/HeadlessFrontend.h"
#include "platform/machine/Machine.h"
#include "ui/Toolkit.h"

namespace bench {

class HeadlessRig {
 public:
  HeadlessRig()
      : frontend_(platform::HeadlessSettings{}), machine_(frontend_), tk_(machine_, Dir()) {
    std::filesystem::create_directories(Dir());
  }
  ~HeadlessRig() { std::filesystem::remove_all(Dir()); }
  HeadlessRig(const HeadlessRig&) = delete;
  HeadlessRig& operator=(const HeadlessRig&) = delete;

  ui::Toolkit& Tk() { return tk_; }
  static std::filesystem::path Dir() {
    return std::filesystem::temp_directory_path() / ("palimex-bench-" + std::to_string(::getpid()));
  }

 private:
  platform::HeadlessFrontend frontend_;
  platform::Machine machine_;
  ui::Toolkit tk_;
};

}  // namespace bench
