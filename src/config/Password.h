// The guard of the teacher's modules: the password of CurrentConfig, asked
// in a masked entry, and for a wrong one an alarm that only the teacher's
// Ctrl+Alt chord stops.
#pragma once

namespace program {
struct Program;
}

namespace config {

// Refused: false when the module may open (no password set, or the right one
// typed), true after a wrong password and its alarm.
bool CheckAccess(program::Program& program);

}  // namespace config
