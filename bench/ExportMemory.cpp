// palimex-export-memory [RECORDS]: the peak memory of "palimex-resultats
// exporter" on a results file of RECORDS pupils' records (200,000 by
// default) and on a sparse file of zeros of the same size, each beside the
// command's own floor (its --version) and read as bytes per record of the
// file, against the record's own 38 bytes.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "results/ResultRecord.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The peak resident memory, in bytes, of the command run with its output
// thrown away.
long PeakBytes(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return -1;
  return usage.ru_maxrss * 1024;
}

void WriteRecords(const fs::path& path, long records) {
  std::ofstream file(path, std::ios::binary);
  for (long i = 0; i < records; ++i) {
    results::ResultRecord record;
    record.Name = "ELEVE " + std::to_string(i) + " Prenom";
    record.ClassName = i % 2 ? "3A" : "6B";
    record.ResultCode = static_cast<std::uint8_t>(i % 42);
    const results::RecordBytes bytes = results::EncodeRecord(record);
    file.write(bytes.data(), bytes.size());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const long records = argc > 1 ? std::atol(argv[1]) : 200'000;
  const fs::path dir =
      fs::temp_directory_path() / ("palimex-export-memory-" + std::to_string(getpid()));
  fs::create_directories(dir);
  WriteRecords(dir / "PUPILS.RES", records);
  std::ofstream(dir / "ZEROS.RES").close();
  fs::resize_file(dir / "ZEROS.RES", static_cast<std::uintmax_t>(records) * results::kRecordSize);

  const std::string command = PALIMEX_RESULTATS_BINARY;
  const long floor = PeakBytes({command, "--version"});
  std::printf("palimex-resultats exporter, %ld records of %zu bytes (%.1f MiB); floor %.1f MiB\n",
              records, results::kRecordSize,
              static_cast<double>(records) * results::kRecordSize / (1 << 20),
              static_cast<double>(floor) / (1 << 20));
  for (const char* file : {"PUPILS.RES", "ZEROS.RES"}) {
    for (const char* format : {"csv", "json"}) {
      const long peak = PeakBytes({command, "exporter", "--format", format, (dir / file).string()});
      const double per_record = static_cast<double>(peak - floor) / static_cast<double>(records);
      std::printf(
          "  %-10s %-4s peak %7.1f MiB: %6.1f bytes a record over the floor, %.2f x the record\n",
          file, format, static_cast<double>(peak) / (1 << 20), per_record,
          per_record / static_cast<double>(results::kRecordSize));
    }
  }
  fs::remove_all(dir);
}
