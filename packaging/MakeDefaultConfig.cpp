// palimex-make-default-config OUT: the configuration file that the program
// writes when it finds none (its default phrase file, speed and no
// password), which the launcher puts in a new folder, so that the first
// start shows the main screen rather than the report of a missing file.
#include <fstream>
#include <iostream>

#include "config/ConfigFile.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: palimex-make-default-config OUT\n";
    return 2;
  }
  const config::ConfigBytes bytes =
      config::EncodeConfigRecord(config::RecordOf(config::Settings{}));
  std::ofstream out(argv[1], std::ios::binary);
  out.write(bytes.data(), bytes.size());
  if (!out.flush()) {
    std::cerr << "palimex-make-default-config: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
