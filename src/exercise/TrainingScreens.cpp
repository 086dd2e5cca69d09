// What frames a training: the screen's background, the instructions before
// it, and the grade after it.
#include "exercise/TrainingScreens.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "exercise/Statistics.h"
#include "exercise/TrainingJournal.h"
#include "platform/machine/Cp437.h"
#include "program/Program.h"
#include "teacher/GradeEntry.h"
#include "ui/MessageBox.h"
#include "ui/Numbers.h"
#include "ui/Screen.h"

namespace exercise {

using namespace platform::literals;
using namespace ui::colour;

namespace {

// A training shorter than this is not recorded.
constexpr std::int32_t kGradedSeconds = 300;

constexpr auto kTypingInstructions =
    " Vous verrez apparaître des phrases que vous devrez recopier exactement. Si vous faites une "
    "erreur, n'essayez pas de la corriger, mais passez à la lettre suivante. Au début, "
    "efforcez-vous de taper sans faute, la vitesse viendra ensuite.\r"
    " Quand vous taperez des phrases, vous pourrez utiliser les touches suivantes:\r"
    "  -[F1], pour faire une pause. Pressez [F1] pour redémarrer (Attention: vous n'avez droit "
    "qu'à deux utilisations!)\r"
    "  -[Esc], pour quitter le module."_cp;
constexpr auto kSpeedInstructions =
    " Ce module fonctionne de la même manière que l'entraînement à la frappe. Mais ici, vous avez "
    "un "
    "nouveau but: taper le plus vite possible (toujours sans faute, bien-sûr!).\r"
    " Le logiciel va afficher des phrases que vous devrez recopier. Elles s'effaceront "
    "progressivement. Attention à ne pas vous faire rattraper par la « gomme » !  Si cela arrive, "
    "vous aurez la possibilité de continuer l'exercice avec une vitesse plus lente ou de vous "
    "arrêter.\r"
    " Pour faire une pause, utilisez la touche [F1].\r"
    " Pour sortir, pressez sur [Esc]."_cp;

constexpr auto kEndTitle = "Fin de l'exercice"_cp;
// The five minutes named here are kGradedSeconds; the two must change together.
constexpr auto kTooShort =
    "L'exercice a duré moins de 5 minutes. Votre note ne sera pas enregistrée."_cp;
// The rounded grade goes between this text and kSoFar, as in "vous aviez 14/20 jusqu'à présent."
constexpr auto kIndicativeGrade = "A titre indicatif, vous aviez "_cp;
constexpr auto kSoFar = "/20 jusqu'à présent."_cp;
// Five minutes or more without a single judged key: there is nothing to grade.
constexpr auto kNoKeyJudged =
    "Aucune touche n'a été frappée pendant l'exercice. Aucune note ne sera enregistrée."_cp;

}  // namespace

// Speed and accuracy bring up to 10 points each. A success rate of 98 with 15 words a minute gives
// 7.5 + 6 = 13.5.
double GradeOf(std::int32_t keystrokes, std::int32_t errors, std::int32_t words,
               std::int32_t seconds) {
  // Real grades start at 0, so a negative value can stand for "no grade"; EndTraining tests for it
  // by sign.
  if (seconds == 0 || keystrokes == 0) return -1;
  // At 95 % or less accuracy brings nothing; without this floor further errors would eat into the
  // points for speed.
  const double success = std::max(SuccessRateOf(keystrokes, errors), 95.0);
  // Speed beyond 20 words a minute earns nothing more, which keeps the grade within 20.
  const double speed = std::min(WordsPerMinuteOf(words, seconds), 20.0);
  return speed / 2 + (success - 95) * 2;
}

void DrawTrainingHeader(program::Program& program, const TrainingState& training) {
  const bool typing = training.Mode == kTypingMode;
  const std::string_view mode_word = typing ? "frappe" : "vitesse";
  const platform::String& wallpaper =
      typing ? program.Captions.TypingWallpaper : program.Captions.SpeedWallpaper;
  ui::SetColours(program, kLightGrey, kBlue);
  // Writing starts under the title bar, and each copy of the wallpaper follows on from the last
  // until the cursor reaches the status row. The final copy may run into that row, so the row is
  // cleared after this loop and not before.
  program.Machine.GotoXY(1, 2);
  while (program.Machine.WhereY() < ui::kStatusRow) program.Machine.Write(wallpaper);

  ui::DrawTitleBar(program,
                   platform::String(" ") + program.Captions.ProductTitle +
                       " - Entraînement à la "_cp + mode_word,
                   program.Captions.HolderLine);
  // ClrEol fills with the current background, so the colour has to be set before the status row is
  // cleared.
  program.Machine.TextBackground(kCyan);
  program.Machine.GotoXY(1, ui::kStatusRow);
  program.Machine.ClrEol();
}

void ShowInstructions(ui::Toolkit& tk, const TrainingState& training) {
  ui::MessageBox(
      tk, "Avant de commencer",
      training.Mode == kTypingMode ? kTypingInstructions.View() : kSpeedInstructions.View(),
      ui::kMessageOk);
}

void EndTraining(program::Program& program, TrainingState& training) {
  // Read once, before any message box opens: the time spent reading the result is not counted, and
  // the grade, the five-minute test and the journal all use the same duration.
  const std::int32_t counted = CountedSeconds(program, training);
  training.Grade = GradeOf(training.Keystrokes, training.Errors, training.Words, counted);
  // Without a grade the two rates keep the values they had.
  if (training.Grade >= 0) {
    training.SuccessRate = SuccessRateOf(training.Keystrokes, training.Errors);
    training.WordsPerMinute = WordsPerMinuteOf(training.Words, counted);
  }
  std::optional<results::ResultRecord> recorded;
  // 299 seconds are too short, 300 are graded. A short training still shows its grade for
  // information when it has one, but nothing is recorded.
  if (counted < kGradedSeconds) {
    std::string text(kTooShort.View());
    if (training.Grade >= 0) {
      char grade[16];
      std::snprintf(grade, sizeof grade, "%2d", ui::RoundHalfAway(training.Grade));
      text += "\r" + std::string(kIndicativeGrade.View()) + grade + std::string(kSoFar.View());
    }
    ui::MessageBox(program, kEndTitle, text, ui::kMessageOk);
  } else if (training.Grade < 0) {
    // At least 300 seconds were counted here, so a missing grade can only mean that no key was
    // judged.
    ui::MessageBox(program, kEndTitle, kNoKeyJudged, ui::kMessageOk);
  } else {
    // GradeOf stays between 0 and 20, so the rounded value fits the byte: 13.5 is recorded as 14.
    recorded = teacher::RecordGrade(
        program, training.Mode == kTypingMode ? results::TypingKind : results::SpeedKind,
        static_cast<std::uint8_t>(ui::RoundHalfAway(training.Grade)));
  }
  // Reached from all three branches, so a training too short for a grade is journalled too;
  // "recorded" is then empty. It has to follow RecordGrade, whose record gives the journal the
  // grade, the class and the name.
  RecordInJournal(program, training, counted, recorded);
  ui::ShowPointer(program);
  ui::HideCursor(program);
}

}  // namespace exercise
