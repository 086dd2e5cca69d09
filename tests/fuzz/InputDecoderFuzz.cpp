// The terminal's input decoder fed whatever arrives, cut anywhere, with time
// passing between the pieces: it must neither fail nor keep bytes for ever.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/terminal/InputDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::terminal::InputDecoder decoder;
  std::vector<platform::terminal::InputEvent> events;
  std::uint64_t now_ms = 0;
  std::size_t pos = 0;
  // Each piece starts with a byte that says its length and the time before it.
  while (pos < size) {
    const std::uint8_t control = data[pos++];
    const std::size_t length = std::min<std::size_t>(control % 16, size - pos);
    now_ms += (control / 16) * 5;
    decoder.Feed(std::string_view(reinterpret_cast<const char*>(data + pos), length), now_ms,
                 events);
    decoder.Expire(now_ms, events);
    pos += length;
  }
  decoder.Expire(now_ms + 1000, events);
  if (decoder.Deadline()) std::abort();
  return 0;
}
