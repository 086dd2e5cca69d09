// The system that the tests run on, for the few tests of what only one
// system shows: Linux's permission bits, links, FIFOs and case-sensitive
// names, or Windows's own. Each such test says why it skips elsewhere.
#pragma once

namespace palimex::testing {

bool OnWindows();

}  // namespace palimex::testing
