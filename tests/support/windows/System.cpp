/*
 * Answers for Windows builds that the tests are on Windows.
 */
#include "support/System.h"

namespace palimex::testing {

bool OnWindows() {
  return true;
}

}  // namespace palimex::testing
