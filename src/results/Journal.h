// The journal PALIMEX.JNL: one line for every training in which a key was
// judged, beside the results file, so that a teacher sees more than a grade:
// the figures of the panel, and which characters were missed and what was
// typed instead. UTF-8 text, one JSON object a line ending in "\n", members
// in the order of JournalEntry. A line cut short by a PC that stopped while
// writing, or that does not parse, is skipped by every reader; a line is read
// for the members it has (its start and kind at least: a dated training of
// a kind), those it does not know left aside.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "results/ResultRecord.h"
#include "results/SharedLock.h"

namespace results {

inline constexpr std::string_view kJournalFileName = "PALIMEX.JNL";

// A grade recorded in the results file, class and name as the record holds
// them, in UTF-8.
struct JournalGrade {
  std::int64_t Value = 0;
  std::string ClassName;
  std::string Name;
  bool operator==(const JournalGrade&) const = default;
};

// A character typed in place of an awaited one, and how often.
struct Confusion {
  std::string Typed;  // UTF-8
  std::int64_t Count = 0;
  bool operator==(const Confusion&) const = default;
};

// How an awaited character fared.
struct CharacterCounts {
  std::string Awaited;  // UTF-8
  std::int64_t Right = 0;
  std::int64_t Wrong = 0;
  std::vector<Confusion> Typed;  // what the wrong keys were
  bool operator==(const CharacterCounts&) const = default;
};

// The members of a line, in the order in which the writer writes them.
enum class JournalMember : unsigned {
  Start,
  Host,
  Login,
  Kind,
  PhraseFile,
  Seconds,
  Keystrokes,
  Errors,
  Words,
  Letters,
  SuccessRate,
  SpeedWpm,
  SpeedSetting,
  Lost,
  Grade,
  Characters,
  Count
};
inline constexpr std::uint32_t kEveryMember =
    (1u << static_cast<unsigned>(JournalMember::Count)) - 1;
// The members' names in a line, which the writer and the reader both take.
inline constexpr std::array<std::string_view, static_cast<std::size_t>(JournalMember::Count)>
    kJournalMemberNames = {"start",         "host",    "login",        "kind",
                           "phrase_file",   "seconds", "keystrokes",   "errors",
                           "words",         "letters", "success_rate", "speed_wpm",
                           "speed_setting", "lost",    "grade",        "characters"};
constexpr std::string_view MemberName(JournalMember member) {
  return kJournalMemberNames[static_cast<std::size_t>(member)];
}

struct JournalEntry {
  std::string Start;  // local time of the start with its offset: "2026-12-25T10:15:03+01:00"
  std::string Host;
  std::string Login;
  ExerciseKind Kind = TypingKind;
  std::string PhraseFileName;
  std::string PhraseFileTitle;  // "" for a file without a title
  std::int64_t Seconds = 0;     // counted time
  std::int64_t Keystrokes = 0;
  std::int64_t Errors = 0;
  std::int64_t Words = 0;
  std::int64_t Letters = 0;  // keystrokes that were right
  double SuccessRate = 0;    // as the panel shows it, to 2 decimals
  double SpeedWpm = 0;
  std::optional<double> SpeedSetting;  // letters a second; a speed training's alone
  std::optional<std::int64_t> Lost;    // times "Perdu !" came; a speed training's alone
  std::optional<JournalGrade> Grade;
  std::vector<CharacterCounts> Characters;
  // The members that the line held: every one for a line of the program's;
  // a line written otherwise, or by a later version, may lack some, whose
  // fields are then left at their defaults and the figures they make left out.
  std::uint32_t Members = kEveryMember;
  bool Has(JournalMember member) const {
    return (Members & (1u << static_cast<unsigned>(member))) != 0;
  }
  bool operator==(const JournalEntry&) const = default;
};

// The kind as the journal names it: "frappe" or "vitesse".
std::string_view JournalKindName(ExerciseKind kind);

// The entry as one line of the journal, "\n" included.
std::string JournalLine(const JournalEntry& entry);

// A local date and time as the journal writes it, with its offset from UTC:
// "2026-12-25T10:15:03+01:00".
std::string JournalTime(const std::tm& local, std::int32_t utc_offset_seconds);

// --- The file of the working directory -----------------------------------

// The journal that the program uses in `dir`, its name matched as the
// program matches it; `dir`/PALIMEX.JNL when there is none.
std::filesystem::path JournalFilePath(const std::filesystem::path& dir);

// Opens the journal `name` of `dir` (creating it when `create` and there is
// none) and locks it for this writer alone: Written once it is locked. A
// journal written anew meanwhile by a rename over it is opened and locked
// again, so that nothing is written into the file left behind.
AppendOutcome OpenJournalLocked(platform::RecordFile& file, const std::filesystem::path& dir,
                                std::string_view name, bool create, LockWait& wait);

// Appends the entry's line to the journal of `dir`, creating the file when
// there is none, under the lock of the shared folder's files, so that the
// PCs of a classroom may share it; all of the line or nothing of it. A line
// that a stopped PC left cut short is ended first, so that it costs no other
// line.
AppendOutcome AppendToJournal(const std::filesystem::path& dir, const JournalEntry& entry,
                              LockWait& wait);
// The same for whole lines ("\n" ended) already made, at once.
AppendOutcome AppendLinesToJournal(const std::filesystem::path& dir, std::string_view lines,
                                   LockWait& wait);

// Which entries are to go.
using JournalPick = std::function<bool(const JournalEntry& entry)>;

struct ForgetCounts {
  std::uint64_t Removed = 0;
  std::uint64_t Kept = 0;
  std::uint64_t Unreadable = 0;  // lines that are no entry, kept as they stand
  std::uint64_t CutShort = 0;    // a last line that a stopped PC left cut short, removed
  std::string CopyName;          // the dated copy of the removed lines; "" when none
};

// How the forgetting goes.
struct ForgetWay {
  bool DryRun = false;   // the counts of what would go; nothing is written
  bool KeepCopy = true;  // the removed lines kept in a dated copy beside the journal
  std::tm Now{};         // which names the copy
};

enum class ForgetOutcome {
  Forgotten,
  Missing,
  CannotOpen,
  GaveUp,
  NoLock,
  ReadFailed,
  WriteFailed
};

// Writes the journal `name` of `dir` anew without the entries that `forget`
// picks (a line that is no entry goes when the pupil of its grade is picked,
// whatever its other members hold). The rewrite is made from the journal as
// it is, without the lock; only then, under the writer's lock, are the lines
// appended meanwhile sorted the same way and the new journal renamed over
// the old one, so that a training's end waits a moment whatever the
// journal's size, and no PC's line is lost. Interrupted at any moment, the
// journal is the old one or the new one, never a part. The removed lines go
// first to a dated copy "PALIMEX-AAAAMMJJ-HHMMSS.JNL" unless told not to. A
// journal in which nothing is to go is left untouched.
ForgetOutcome ForgetInJournal(const std::filesystem::path& dir, std::string_view name,
                              const JournalPick& forget, const ForgetWay& way, LockWait& wait,
                              ForgetCounts& counts);

class LineParser;

// The journal's lines one after another, from a stream read in blocks, so
// that a year's journal is never held whole. Lines cut short at the end of
// the stream and lines that are no entry are skipped and counted.
class JournalReader {
 public:
  // Fills `bytes` with what comes next, as much of it as there is; 0 at the end.
  using BlockSource = std::function<std::size_t(std::span<char> bytes)>;

  explicit JournalReader(std::istream& in);
  explicit JournalReader(BlockSource source);
  ~JournalReader();
  JournalReader(const JournalReader&) = delete;
  JournalReader& operator=(const JournalReader&) = delete;

  // The next entry, into `entry` (whose storage is reused); false at the end
  // of the stream.
  bool Next(JournalEntry& entry);
  std::uint64_t SkippedLines() const { return skipped_; }

  // The same a line at a time, for whoever keeps the lines themselves: the
  // next line, its "\n" left out, valid until the next call; false at the
  // end. A last line without a line end is given too (LastLineUnended):
  // whole, it parses; cut short by a PC that stopped, it does not. A line
  // too long to be an entry is skipped. Parse reads such a line.
  bool NextLine(std::string_view& line);
  bool Parse(std::string_view line, JournalEntry& entry);
  // Of a line that Parse refused, its start and its grade's class and name
  // when it has them (entry's other members left empty): so that a pupil's
  // line is known as theirs whatever else it holds.
  bool ParseIdentity(std::string_view line, JournalEntry& entry);
  bool LastLineUnended() const { return last_unended_; }
  // How many bytes of the stream come before the next line.
  std::uint64_t Offset() const { return consumed_ - (end_ - begin_); }

 private:
  // Reads more of the stream after the unread bytes; false at its end.
  bool Fill();
  // Drops what is read up to the next line end; false at the stream's end.
  bool SkipPastLineEnd();

  BlockSource source_;
  std::unique_ptr<LineParser> parser_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;  // the unread bytes of the buffer
  std::size_t end_ = 0;
  std::uint64_t skipped_ = 0;
  std::uint64_t consumed_ = 0;  // the bytes that the source gave
  bool last_unended_ = false;
};

// One line, its "\n" left out; nothing when it is not a journal entry.
std::optional<JournalEntry> ParseJournalLine(std::string_view line);

}  // namespace results
