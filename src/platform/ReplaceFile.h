// The whole content of a file of the working directory written anew, so that
// the old content stays whole until the new one is safely on the disk.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// Writes `bytes` as the whole new content of the file `name`: a temporary
// file in the same directory, given the old file's mode, flushed, closed and
// checked, renamed over the old one, and the directory flushed. Fails, and
// leaves everything as it was, for a read-only file or directory (rename
// itself would not look at the file's permission bits, nor root's creation
// at the directory's), for a file that cannot be used (see KindOf), in a
// folder that cannot be read, and on any failure of the disk.
bool ReplaceFile(const std::filesystem::path& dir, std::string_view name, std::string_view bytes);

}  // namespace platform
