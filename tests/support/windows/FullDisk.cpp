/*
 * Reports that a full disk cannot be imitated on Windows; constructing one changes nothing.
 */
#include "support/FullDisk.h"

namespace palimex::testing {

bool FullDisk::Possible() {
  return false;
}

FullDisk::FullDisk(std::uint64_t) {}

FullDisk::~FullDisk() = default;

}  // namespace palimex::testing
