// The class's keyboard, each key coloured by its error rate: the errors
// over the times one of its characters was awaited.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "report/CharacterTally.h"
#include "report/Keyboard.h"

namespace report {

struct KeyboardFigures {
  std::vector<KeyCounts> ByKey;            // in the order of KeysOf(layout)
  std::vector<WeakCharacter> OffKeyboard;  // characters awaited that no key of the layout types
};

KeyboardFigures FiguresOf(Layout layout, const CharacterTally& tally, const CharacterNames& names);

// The steps of the colour scale, from the fewest errors to the most.
struct ErrorStep {
  double From;  // error rate, included
  std::string_view Fill;
  std::string_view Label;  // French, for the legend
  bool WhiteInk;           // the key's text in white, on the dark steps
};
const std::vector<ErrorStep>& ErrorScale();

// The keyboard as SVG, each key awaited showing its rate; a key never
// awaited stays white. The legend of the scale below it.
std::string KeyboardChart(Layout layout, const KeyboardFigures& figures, std::string_view title);

}  // namespace report
