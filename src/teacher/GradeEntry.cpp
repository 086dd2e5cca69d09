#include "teacher/GradeEntry.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/host/Account.h"
#include "platform/machine/Cp437.h"
#include "program/Program.h"
#include "teacher/ResultsBoxes.h"
#include "ui/Clock.h"
#include "ui/ReadLine.h"
#include "ui/Screen.h"

namespace teacher {

using namespace results;

using namespace platform::literals;
using namespace ui::colour;

namespace {

// A field that cannot be left empty: Enter on an empty line asks again,
// `typed` standing in it at first only.
platform::String ReadField(ui::Toolkit& tk, int column, int row, std::string_view typed) {
  for (;;) {
    tk.Machine.GotoXY(column, row);
    const platform::String text = ui::ReadLine(tk, false, typed);
    if (!text.Empty()) return text;
    typed = {};
  }
}

// Code page 437's lower-case letters: a to z and the accented ones.
constexpr auto kAccentedLowerCase = "üéâäàåçêëèïîìæôöòûùÿáíóúñ"_cp;

bool IsLowerCase(char ch) {
  return (ch >= 'a' && ch <= 'z') || kAccentedLowerCase.View().find(ch) != std::string_view::npos;
}

bool IsInCapitals(std::string_view word) {
  return std::none_of(word.begin(), word.end(), IsLowerCase) &&
         std::any_of(word.begin(), word.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; });
}

void Join(std::string& text, std::string_view word) {
  if (!text.empty()) text += ' ';
  text += word;
}

}  // namespace

NameParts SplitFullName(std::string_view full_name) {
  std::vector<std::string_view> words;
  for (std::size_t start = 0; start < full_name.size();) {
    const std::size_t end = std::min(full_name.find(' ', start), full_name.size());
    if (end > start) words.push_back(full_name.substr(start, end - start));
    start = end + 1;
  }
  NameParts parts;
  if (words.size() == 1) {
    parts.Name = words.front();
  } else if (std::any_of(words.begin(), words.end(), IsInCapitals)) {
    for (const std::string_view word : words)
      Join(IsInCapitals(word) ? parts.Name : parts.FirstName, word);
  } else if (!words.empty()) {
    parts.FirstName = words.front();
    for (std::size_t i = 1; i < words.size(); ++i) Join(parts.Name, words[i]);
  }
  return parts;
}

std::optional<ResultRecord> RecordGrade(program::Program& program, ExerciseKind kind,
                                        std::uint8_t grade) {
  ui::SetColours(program, kLightGrey, kBlue);
  ui::HidePointer(program);
  program.Machine.GotoXY(1, 2);
  while (program.Machine.WhereY() < ui::kStatusRow)
    program.Machine.Write(program.Captions.ResultsWallpaper);
  ui::ShowStatus(program, " Saisissez scrupuleusement les informations demandées."_cp);
  ui::TickClock(program);
  ui::DrawFrame(program, ui::Rect{20, 7, 59, 17}, "Quitter");
  ui::SetColours(program, kBlack, kLightGrey);
  ui::WriteAt(program, 20, 11, "├──────────────────────────────────────┤"_cp);
  ui::WriteAt(program, 20, 13, "│ Nom:                                 │"_cp);
  ui::WriteAt(program, 20, 14, "│ Prénom:                              │"_cp);
  ui::WriteAt(program, 20, 15, "│ Classe:                              │"_cp);
  ui::WriteAt(program, 29, 9, "Votre note est: " + std::to_string(grade) + "/20");
  ui::ShowCursor(program);

  const platform::IdentityHints hints = platform::IdentityHintsFromEnvironment();
  const NameParts account = SplitFullName(platform::Utf8ToCp437(hints.FullName));
  const platform::String name = ReadField(program, 27, 13, account.Name);
  const platform::String first_name = ReadField(program, 30, 14, account.FirstName);
  const platform::String class_name =
      ReadField(program, 30, 15, platform::Utf8ToCp437(hints.ClassName));
  ui::ShowPointer(program);
  return AppendResult(program, name, first_name, class_name, grade, kind);
}

}  // namespace teacher
