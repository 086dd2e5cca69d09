// palimex-resultats partage: whether the folder shared by the classroom's
// PCs passes the results file's lock from one PC to another. On a share
// that keeps each PC's lock to itself (an NFS mount with nolock, a CIFS
// mount with nobrl, a server without POSIX locking), two PCs appending at
// once can tear or lose a grade with nobody told; this is how a teacher or
// a technician finds out.
//
// Run first, the check takes the results file's writer's lock, makes sure
// that a second process of the same PC sees it, leaves a note beside the
// file (PALIMEX.VER: which PC holds the lock, and until when) and holds the
// lock for a while. Run meanwhile on another PC, it finds the note and
// tries the lock: held, the share passes locks; free, it does not.
#pragma once

#include <filesystem>
#include <iosfwd>

namespace results {

inline constexpr int kDefaultShareHoldSeconds = 120;
inline constexpr int kLongestShareHoldSeconds = 3600;

// The check in `dir`, telling `out` what it finds; answers the exit status
// (kCommandDone when the locks are passed, kCommandFailed when they are not
// or cannot be taken).
int CheckShare(const std::filesystem::path& dir, int hold_seconds, std::ostream& out,
               std::ostream& err);

}  // namespace results
