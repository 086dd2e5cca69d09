// The journal read with simdjson's on-demand parser, five times as fast as
// a tree of each line: a line is parsed in place in the reader's block.
#include <simdjson.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <istream>

#include "platform/machine/Cp437.h"
#include "results/Journal.h"

namespace results {

namespace od = simdjson::ondemand;

namespace {

// Calls `each` with the key and value of every member of the object
// `source`; false when it is no object or `each` refuses a member.
template <typename Source, typename Each>
bool ForEachMember(Source&& source, Each each) {
  od::object object;
  if (source.get_object().get(object)) return false;
  for (auto member : object) {
    od::field field;
    std::string_view key;
    if (std::move(member).get(field) || field.unescaped_key().get(key) || !each(key, field.value()))
      return false;
  }
  return true;
}

// Notes that the member `bit` of an object was met.
bool Met(unsigned& seen, unsigned bit) {
  seen |= 1u << bit;
  return true;
}
constexpr unsigned AllOf(unsigned members) {
  return (1u << members) - 1;
}

// Every text of the journal was written by some PC of the folder, or by a
// pupil: no control character of it reaches the teacher's terminal or files.
bool Text(od::value value, std::string& out) {
  std::string_view text;
  if (value.get_string().get(text)) return false;
  out = platform::PrintableUtf8(text);
  return true;
}
bool Whole(od::value value, std::int64_t& out) {
  return !value.get_int64().get(out);
}
bool Real(od::value value, double& out) {
  return !value.get_double().get(out);
}

// A null is read as such; true when `value` was one.
bool ReadNull(od::value value) {
  od::json_type type;
  return !value.type().get(type) && type == od::json_type::null && !value.is_null().error();
}

template <typename T, typename Read>
bool Nullable(od::value value, std::optional<T>& out, Read read) {
  if (ReadNull(value)) {
    out.reset();
    return true;
  }
  return read(value, out.emplace());
}

bool Kind(od::value value, ExerciseKind& out) {
  std::string_view text;
  if (value.get_string().get(text)) return false;
  const ExerciseKind kind = text == JournalKindName(SpeedKind) ? SpeedKind : TypingKind;
  if (text != JournalKindName(kind)) return false;
  out = kind;
  return true;
}

bool PhraseFile(od::value value, JournalEntry& entry) {
  unsigned seen = 0;
  return ForEachMember(value,
                       [&](std::string_view key, od::value member) {
                         if (key == "name")
                           return Met(seen, 0) && Text(member, entry.PhraseFileName);
                         if (key == "title")
                           return Met(seen, 1) && Text(member, entry.PhraseFileTitle);
                         return true;
                       }) &&
         seen == AllOf(2);
}

bool Grade(od::value value, JournalGrade& grade) {
  unsigned seen = 0;
  return ForEachMember(value,
                       [&](std::string_view key, od::value member) {
                         if (key == "value") return Met(seen, 0) && Whole(member, grade.Value);
                         if (key == "class") return Met(seen, 1) && Text(member, grade.ClassName);
                         if (key == "name") return Met(seen, 2) && Text(member, grade.Name);
                         return true;
                       }) &&
         seen == AllOf(3);
}

// The next element of `items`, which keeps the storage of an entry read
// before: reading a year's journal allocates next to nothing per line.
template <typename T>
T& NextItem(std::vector<T>& items, std::size_t& used) {
  if (used == items.size()) items.emplace_back();
  return items[used++];
}

bool Confusions(od::value value, std::vector<Confusion>& typed) {
  std::size_t used = 0;
  const bool read = ForEachMember(value, [&](std::string_view key, od::value member) {
    Confusion& confusion = NextItem(typed, used);
    confusion.Typed = platform::PrintableUtf8(key);
    return Whole(member, confusion.Count);
  });
  typed.resize(used);
  return read;
}

bool Counts(od::value value, CharacterCounts& counts) {
  unsigned seen = 0;
  return ForEachMember(value,
                       [&](std::string_view key, od::value member) {
                         if (key == "right") return Met(seen, 0) && Whole(member, counts.Right);
                         if (key == "wrong") return Met(seen, 1) && Whole(member, counts.Wrong);
                         if (key == "typed")
                           return Met(seen, 2) && Confusions(member, counts.Typed);
                         return true;
                       }) &&
         seen == AllOf(3);
}

bool Characters(od::value value, std::vector<CharacterCounts>& characters) {
  std::size_t used = 0;
  const bool read = ForEachMember(value, [&](std::string_view key, od::value member) {
    CharacterCounts& counts = NextItem(characters, used);
    counts.Awaited = platform::PrintableUtf8(key);
    return Counts(member, counts);
  });
  characters.resize(used);
  return read;
}

// The class and name of a grade, whatever its value holds.
bool GradeNames(od::value value, JournalGrade& grade) {
  unsigned seen = 0;
  return ForEachMember(value,
                       [&](std::string_view key, od::value member) {
                         if (key == "class") return Met(seen, 0) && Text(member, grade.ClassName);
                         if (key == "name") return Met(seen, 1) && Text(member, grade.Name);
                         return true;
                       }) &&
         seen == AllOf(2);
}

}  // namespace

// How each member is read into the entry, in the order of JournalMember.
using MemberReading = bool (*)(od::value value, JournalEntry& entry);
constexpr std::array<MemberReading, kJournalMemberNames.size()> kMemberReadings = {
    [](od::value v, JournalEntry& e) { return Text(v, e.Start); },
    [](od::value v, JournalEntry& e) { return Text(v, e.Host); },
    [](od::value v, JournalEntry& e) { return Text(v, e.Login); },
    [](od::value v, JournalEntry& e) { return Kind(v, e.Kind); },
    [](od::value v, JournalEntry& e) { return PhraseFile(v, e); },
    [](od::value v, JournalEntry& e) { return Whole(v, e.Seconds); },
    [](od::value v, JournalEntry& e) { return Whole(v, e.Keystrokes); },
    [](od::value v, JournalEntry& e) { return Whole(v, e.Errors); },
    [](od::value v, JournalEntry& e) { return Whole(v, e.Words); },
    [](od::value v, JournalEntry& e) { return Whole(v, e.Letters); },
    [](od::value v, JournalEntry& e) { return Real(v, e.SuccessRate); },
    [](od::value v, JournalEntry& e) { return Real(v, e.SpeedWpm); },
    [](od::value v, JournalEntry& e) { return Nullable(v, e.SpeedSetting, Real); },
    [](od::value v, JournalEntry& e) { return Nullable(v, e.Lost, Whole); },
    [](od::value v, JournalEntry& e) { return Nullable(v, e.Grade, Grade); },
    [](od::value v, JournalEntry& e) { return Characters(v, e.Characters); },
};

// The fields of the members that a line lacked, at their defaults: the
// entry's storage is reused from line to line.
void LeaveAbsentAtDefaults(unsigned seen, JournalEntry& entry) {
  entry.Members = seen & kEveryMember;
  const JournalEntry defaults;
  using M = JournalMember;
  const auto lacks = [&](M member) { return !entry.Has(member); };
  if (lacks(M::Host)) entry.Host.clear();
  if (lacks(M::Login)) entry.Login.clear();
  if (lacks(M::PhraseFile)) {
    entry.PhraseFileName.clear();
    entry.PhraseFileTitle.clear();
  }
  if (lacks(M::Seconds)) entry.Seconds = defaults.Seconds;
  if (lacks(M::Keystrokes)) entry.Keystrokes = defaults.Keystrokes;
  if (lacks(M::Errors)) entry.Errors = defaults.Errors;
  if (lacks(M::Words)) entry.Words = defaults.Words;
  if (lacks(M::Letters)) entry.Letters = defaults.Letters;
  if (lacks(M::SuccessRate)) entry.SuccessRate = defaults.SuccessRate;
  if (lacks(M::SpeedWpm)) entry.SpeedWpm = defaults.SpeedWpm;
  if (lacks(M::SpeedSetting)) entry.SpeedSetting.reset();
  if (lacks(M::Lost)) entry.Lost.reset();
  if (lacks(M::Grade)) entry.Grade.reset();
  if (lacks(M::Characters)) entry.Characters.clear();
}

// The reading of one line: its start and kind are required, any other
// member may be missing, in any order; one of another type, or a line with
// more after its object, is no entry.
class LineParser {
 public:
  // `capacity` bytes from `line.data()` must be readable, at least
  // simdjson::SIMDJSON_PADDING past the line.
  bool Parse(std::string_view line, std::size_t capacity, JournalEntry& entry) {
    od::document document;
    if (parser_.iterate(simdjson::padded_string_view(line.data(), line.size(), capacity))
            .get(document)) {
      return false;
    }
    unsigned seen = 0;
    const bool read = ForEachMember(document, [&](std::string_view key, od::value value) {
      const auto* const member =
          std::find(kJournalMemberNames.begin(), kJournalMemberNames.end(), key);
      if (member == kJournalMemberNames.end()) return true;  // a member of a later version
      const auto index = static_cast<std::size_t>(member - kJournalMemberNames.begin());
      return Met(seen, static_cast<unsigned>(index)) && kMemberReadings[index](value, entry);
    });
    using M = JournalMember;
    constexpr unsigned kRequired =
        1u << static_cast<unsigned>(M::Start) | 1u << static_cast<unsigned>(M::Kind);
    // Nothing may follow the object.
    if (!read || (seen & kRequired) != kRequired ||
        document.current_location().error() != simdjson::OUT_OF_BOUNDS) {
      return false;
    }
    LeaveAbsentAtDefaults(seen, entry);
    return true;
  }

  // Of a line that is no entry, whom and when it names: its start and its
  // grade's class and name, whatever its other members hold.
  bool ParseIdentity(std::string_view line, std::size_t capacity, JournalEntry& entry) {
    entry = JournalEntry{};
    od::document document;
    if (parser_.iterate(simdjson::padded_string_view(line.data(), line.size(), capacity))
            .get(document)) {
      return false;
    }
    ForEachMember(document, [&](std::string_view key, od::value value) {
      if (key == MemberName(JournalMember::Start)) Text(value, entry.Start);
      if (key == MemberName(JournalMember::Grade)) {
        JournalGrade grade;
        if (GradeNames(value, grade)) entry.Grade = std::move(grade);
      }
      return true;
    });
    return entry.Grade.has_value();
  }

 private:
  od::parser parser_;
};

std::optional<JournalEntry> ParseJournalLine(std::string_view line) {
  std::string padded(line);
  padded.resize(line.size() + simdjson::SIMDJSON_PADDING, ' ');
  JournalEntry entry;
  LineParser parser;
  if (!parser.Parse(line, padded.size(), entry)) return std::nullopt;
  return entry;
}

namespace {

// The reader's block: lines longer than this grow it.
constexpr std::size_t kBlockBytes = 1 << 20;
// A line of the program is some kilobytes. A longer one than this is no
// entry, written by hand: skipped without being held, so that what the
// reader holds does not grow with it.
constexpr std::size_t kMaxLineBytes = std::size_t{8} << 20;

}  // namespace

JournalReader::JournalReader(std::istream& in)
    : JournalReader([&in](std::span<char> bytes) {
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return static_cast<std::size_t>(in.gcount());
      }) {}

JournalReader::JournalReader(BlockSource source)
    : source_(std::move(source)),
      parser_(std::make_unique<LineParser>()),
      buffer_(kBlockBytes + simdjson::SIMDJSON_PADDING) {}

JournalReader::~JournalReader() = default;

bool JournalReader::Fill() {
  std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
  end_ -= begin_;
  begin_ = 0;
  if (buffer_.size() - end_ < kBlockBytes / 2 + simdjson::SIMDJSON_PADDING)
    buffer_.resize(buffer_.size() * 2);
  const std::size_t room = buffer_.size() - simdjson::SIMDJSON_PADDING - end_;
  const std::size_t got = source_(std::span(buffer_.data() + end_, room));
  end_ += got;
  consumed_ += got;
  return got > 0;
}

bool JournalReader::NextLine(std::string_view& line) {
  last_unended_ = false;
  for (;;) {
    const char* first = buffer_.data() + begin_;
    const auto* newline = static_cast<const char*>(std::memchr(first, '\n', end_ - begin_));
    if (newline != nullptr) {
      line = std::string_view(first, static_cast<std::size_t>(newline - first));
      begin_ += line.size() + 1;
      return true;
    }
    if (end_ - begin_ > kMaxLineBytes) {
      ++skipped_;
      if (!SkipPastLineEnd()) return false;
      continue;
    }
    if (!Fill()) {
      // What is left has no line end: a whole last line, or one cut short
      // by its writer, which the parsing tells apart.
      if (end_ == begin_) return false;
      line = std::string_view(first, end_ - begin_);
      begin_ = end_;
      last_unended_ = true;
      return true;
    }
  }
}

bool JournalReader::SkipPastLineEnd() {
  for (;;) {
    begin_ = end_ = 0;
    const std::size_t got = source_(std::span(buffer_.data(), kBlockBytes));
    if (got == 0) return false;
    end_ = got;
    consumed_ += got;
    const auto* newline = static_cast<const char*>(std::memchr(buffer_.data(), '\n', end_));
    if (newline != nullptr) {
      begin_ = static_cast<std::size_t>(newline - buffer_.data()) + 1;
      return true;
    }
  }
}

bool JournalReader::Parse(std::string_view line, JournalEntry& entry) {
  const std::size_t capacity =
      buffer_.size() - static_cast<std::size_t>(line.data() - buffer_.data());
  return parser_->Parse(line, capacity, entry);
}

bool JournalReader::ParseIdentity(std::string_view line, JournalEntry& entry) {
  const std::size_t capacity =
      buffer_.size() - static_cast<std::size_t>(line.data() - buffer_.data());
  return parser_->ParseIdentity(line, capacity, entry);
}

bool JournalReader::Next(JournalEntry& entry) {
  std::string_view line;
  while (NextLine(line)) {
    if (Parse(line, entry)) return true;
    ++skipped_;
  }
  return false;
}

}  // namespace results
