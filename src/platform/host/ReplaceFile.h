// The whole content of a file of the working directory written anew, so that
// the old content stays whole until the new one is safely on the disk, and a
// kill at any moment leaves either the old content or the new one.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>

#include "platform/host/FileStreams.h"

namespace platform {

// Where the new content waits until it is whole on the disk: a file without
// a name (Linux's unnamed temporary files), which a kill leaves nowhere, or,
// on a file system that has none (network shares among them), a hidden file
// ".NAME.XXXXXXXX.tmp" of the same directory.
enum class TemporaryFile { Unnamed, Named };

// Writes `bytes` as the whole new content of the file `name`: the new file,
// given the old file's mode, written, flushed and checked, takes the name,
// renamed over the old file, and the directory is flushed. Fails, and leaves
// everything as it was, for a read-only file or directory (rename itself
// would not look at the file's permission bits, nor root's creation at the
// directory's), for a file that cannot be used (see KindOf), in a folder
// that cannot be read, and on any failure of the disk. `way` Named takes the
// named file at once, as where the file system has no unnamed ones.
bool ReplaceFile(const std::filesystem::path& dir, std::string_view name, std::string_view bytes,
                 TemporaryFile way = TemporaryFile::Unnamed);

// A file that a command writes for its user at a host path of their
// choosing, in a folder that others may write in: written as a new file
// beside the name (".NAME.XXXXXXXX.tmp") and renamed over it once whole, so
// that a link planted at the name is replaced, never its target, and a kill
// leaves the old file or the new one. A name that is a folder, a FIFO or a
// device, or a read-only file (ReadOnly), is refused.
class OutputFile {
 public:
  OutputFile();
  ~OutputFile();  // the new file goes unless committed
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  bool Begin(const std::filesystem::path& path);
  // Where the content is written: the stream, or the new file by its name
  // for a library that opens it itself.
  std::ostream& Stream() { return stream_; }
  const std::filesystem::path& TemporaryPath() const { return temporary_; }
  // Puts what was written so far on the disk, so that Commit, which does it
  // again, has only the rest to wait for.
  bool Sync();
  // The content, put on the disk, takes the name.
  bool Commit();

 private:
  std::unique_ptr<DescriptorBuffer> buffer_;
  std::ostream stream_;
  std::filesystem::path path_;
  std::filesystem::path temporary_;
  std::optional<unsigned> old_permissions_;
  int fd_ = -1;
};

enum class NewFileOutcome { Written, NameTaken, Failed };

// Writes `bytes` as a new file `name`, never over an existing one (a name
// matched as the working directory matches it is taken): under a named
// temporary file of the pattern above, flushed, and given `name` only once
// whole, so that a kill never leaves a part of the content under `name`.
// Fails, leaving no file, in a read-only or unreadable directory and on any
// failure of the disk.
NewFileOutcome WriteNewFile(const std::filesystem::path& dir, std::string_view name,
                            std::string_view bytes);

// Removes what a replacing or a new file cut short by a kill or a power cut left in `dir`:
// files of the pattern of the named temporary files older than a minute, so
// that a save still going on at another PC of a shared folder keeps its own.
// Run at start-up.
void RemoveStaleTemporaryFiles(const std::filesystem::path& dir);

}  // namespace platform
