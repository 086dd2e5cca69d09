/*
 * Answers for POSIX builds that the tests are not on Windows.
 */
#include "support/System.h"

namespace palimex::testing {

bool OnWindows() {
  return false;
}

}  // namespace palimex::testing
