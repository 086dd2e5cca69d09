// Whole reads and writes on a host file descriptor, through interruptions and
// short transfers, and the flush of a directory's entries, for the files of
// the working directory.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// All of `bytes`, or false.
bool WriteAll(int fd, std::string_view bytes);
// Exactly `bytes.size()` bytes, or false (the end of the file included).
bool ReadAll(int fd, std::span<char> bytes);
// What follows the current position up to the end of the file, at most
// `max_bytes` of it (`more` tells whether the file went on), or false.
bool ReadAtMost(int fd, std::size_t max_bytes, std::string& bytes, bool& more);
// Puts the directory's entries on the disk: a file just created or renamed
// there survives a power cut.
bool FlushDirectory(const std::filesystem::path& dir);

// Opens the existing file `path` of a folder that other users may write in
// (`flags` O_RDONLY or O_RDWR): a link planted by someone else is not
// followed (IsPlantedLink), and anything but a regular file is refused at
// once, a FIFO never waited on. The descriptor, or -1.
int OpenSharedFile(const std::filesystem::path& path, int flags);

// A new file at the host path `path` holding `bytes`, put on the disk with
// its directory's entry. Fails when a file of that name is there already
// (none is ever replaced) and in a directory without any write permission
// bit, as the program's files do, and leaves no file when the writing fails.
bool CreateFileWith(const std::filesystem::path& path, std::string_view bytes);

}  // namespace platform
