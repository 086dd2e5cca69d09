// Any bytes as a text file: line reading must end, give lines no longer than
// asked that hold no line end, and never read past a Ctrl-Z.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/host/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t max_length = data[0];
  std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  platform::TextFile text;
  text.OpenBytes(bytes);
  platform::String line;
  std::size_t lines = 0;
  while (!text.Eof()) {
    if (!text.ReadLine(line, max_length) || line.Length() > max_length) std::abort();
    if (line.View().find_first_of("\r\n\x1A") != std::string_view::npos) std::abort();
    if (++lines > bytes.size()) std::abort();
  }
  return 0;
}
