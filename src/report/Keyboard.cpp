/*
 * Holds the two keyboards as tables of legends and turns them into lists of placed keys, then
 * finds which key types a character. Build works out each key's position and the characters it
 * types; KeysOf does this once per layout and keeps the result. A key is known elsewhere by its
 * index in that list, so the order of the tables fixes the indices that KeyTyping returns.
 */
#include "report/Keyboard.h"

#include <algorithm>
#include <array>

#include "platform/machine/Cp437.h"

namespace report {

namespace {

// One key: without Shift, with Shift, then what else it types (AltGr, Caps
// Lock's capitals, the letters made with it as a dead key).
struct KeyLegend {
  // UTF-8 text; a key without a second or third legend has an empty string there.
  std::string_view Base;
  std::string_view Shifted;
  std::string_view More;
};

// Keys follow one another from Column, each one key width wide, so a row needs only its starting
// point. The position in the table gives the row number, so rows must stay in order from top to
// bottom.
struct KeyRow {
  double Column;  // where its first key starts: the keys to its left are not drawn
  std::vector<KeyLegend> Keys;
};

// The French AZERTY keyboard of the schools' PCs, ISO shape.
const std::vector<KeyRow> kAzerty = {
    {0,
     {{"²", "", ""},
      {"&", "1", ""},
      {"é", "2", "É~"},
      {"\"", "3", "#"},
      {"'", "4", "{"},
      {"(", "5", "["},
      {"-", "6", "|"},
      {"è", "7", "È`"},
      {"_", "8", "\\"},
      {"ç", "9", "Ç"},
      {"à", "0", "À@"},
      {")", "°", "]"},
      {"=", "+", "}"}}},
    {1.5,
     {{"a", "A", ""},
      {"z", "Z", ""},
      {"e", "E", "€"},
      {"r", "R", ""},
      {"t", "T", ""},
      {"y", "Y", ""},
      {"u", "U", ""},
      {"i", "I", ""},
      {"o", "O", ""},
      {"p", "P", ""},
      {"^", "¨", "âêîôûäëïöüÿÂÊÎÔÛÄËÏÖÜ"},
      {"$", "£", "¤"}}},
    {1.75,
     {{"q", "Q", ""},
      {"s", "S", ""},
      {"d", "D", ""},
      {"f", "F", ""},
      {"g", "G", ""},
      {"h", "H", ""},
      {"j", "J", ""},
      {"k", "K", ""},
      {"l", "L", ""},
      {"m", "M", ""},
      {"ù", "%", "Ù"},
      {"*", "µ", ""}}},
    {1.25,
     {{"<", ">", ""},
      {"w", "W", ""},
      {"x", "X", ""},
      {"c", "C", ""},
      {"v", "V", ""},
      {"b", "B", ""},
      {"n", "N", ""},
      {",", "?", ""},
      {";", ".", ""},
      {":", "/", ""},
      {"!", "§", ""}}},
};

// The French bépo keyboard, ISO shape.
const std::vector<KeyRow> kBepo = {
    {0,
     {{"$", "#", ""},
      {"\"", "1", ""},
      {"«", "2", "<"},
      {"»", "3", ">"},
      {"(", "4", "["},
      {")", "5", "]"},
      {"@", "6", ""},
      {"+", "7", "±"},
      {"-", "8", ""},
      {"/", "9", "÷"},
      {"*", "0", ""},
      {"=", "°", "≠"},
      {"%", "`", ""}}},
    {1.5,
     {{"b", "B", "|"},
      {"é", "É", ""},
      {"p", "P", "&"},
      {"o", "O", "œ"},
      {"è", "È", ""},
      {"^", "!", "¡âîôûÂÎÔÛ"},
      {"v", "V", ""},
      {"d", "D", ""},
      {"l", "L", ""},
      {"j", "J", ""},
      {"z", "Z", ""},
      {"w", "W", ""}}},
    {1.75,
     {{"a", "A", "æ"},
      {"u", "U", "ùÙ"},
      {"i", "I", "¨äëïöüÿÄËÏÖÜ"},
      {"e", "E", "€"},
      {",", ";", ""},
      {"c", "C", ""},
      {"t", "T", ""},
      {"s", "S", "ß"},
      {"r", "R", ""},
      {"n", "N", ""},
      {"m", "M", ""},
      {"ç", "Ç", ""}}},
    {1.25,
     {{"ê", "Ê", ""},
      {"à", "À", "\\"},
      {"y", "Y", "{"},
      {"x", "X", "}"},
      {".", ":", "…"},
      {"k", "K", "~"},
      {"'", "?", "¿"},
      {"q", "Q", ""},
      {"g", "G", ""},
      {"h", "H", ""},
      {"f", "F", ""}}},
};

// The space bar, below the bottom row, as wide as on a real keyboard.
constexpr double kSpaceColumn = 3.75;
// The bar runs from column 3.75 to column 10.
constexpr double kSpaceWidth = 6.25;

// Splits UTF-8 text into its characters. A byte that does not decode is taken alone, which also
// makes sure that pos moves on and the loop ends.
std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> characters;
  for (std::size_t pos = 0; pos < text.size();) {
    const auto step = platform::DecodeUtf8(text, pos);
    const std::size_t next = step ? step->Next : pos + 1;
    characters.emplace_back(text.substr(pos, next - pos));
    pos = next;
  }
  return characters;
}

// Places the keys row by row. On AZERTY the second row starts at 1.5, so "a" lies at column 1.5,
// "z" at 2.5 and "e" at 3.5.
std::vector<KeyCap> Build(const std::vector<KeyRow>& rows) {
  std::vector<KeyCap> keys;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    double column = rows[row].Column;
    for (const KeyLegend& legend : rows[row].Keys) {
      KeyCap key{static_cast<int>(row),       column, 1, std::string(legend.Base),
                 std::string(legend.Shifted), {}};
      // The order of the three parts puts the unshifted character first in Types. Empty legends
      // add nothing.
      for (std::string_view part : {legend.Base, legend.Shifted, legend.More}) {
        for (std::string& character : Characters(part)) {
          // A character given by two legends of one key is kept once.
          if (std::find(key.Types.begin(), key.Types.end(), character) == key.Types.end()) {
            key.Types.push_back(std::move(character));
          }
        }
      }
      keys.push_back(std::move(key));
      column += 1;
    }
  }
  // The space bar takes the row number after the last one in the table: 4, as both layouts have
  // four rows. It comes last in the list, so it does not shift the other keys' indices.
  keys.push_back({static_cast<int>(rows.size()), kSpaceColumn, kSpaceWidth, " ", "", {" "}});
  return keys;
}

}  // namespace

// An unknown name gives nothing, not a default layout.
std::optional<Layout> LayoutNamed(std::string_view name) {
  std::string upper(name);
  // Works byte by byte, while é takes two bytes in UTF-8; hence the accented spelling compared
  // below has capitals around a small é.
  for (char& c : upper) c = platform::UpCase(c);
  if (upper == "AZERTY") return Layout::Azerty;
  if (upper == "BEPO" || upper == "BéPO") return Layout::Bepo;
  return std::nullopt;
}

std::string_view LayoutName(Layout layout) {
  return layout == Layout::Azerty ? "AZERTY" : "bépo";
}

// Each list is built at the first call and lives until the program ends, so references and indices
// into it stay valid. The tables above must be initialised by then: do not call this from the
// initialiser of a global in another source file.
const std::vector<KeyCap>& KeysOf(Layout layout) {
  static const std::vector<KeyCap> azerty = Build(kAzerty);
  static const std::vector<KeyCap> bepo = Build(kBepo);
  return layout == Layout::Azerty ? azerty : bepo;
}

// Returns an index into KeysOf(layout), meaningless for the other layout. Characters are compared
// as exact UTF-8 strings and the first key that has the character wins. On AZERTY "ê" gives 23:
// thirteen keys in the top row, indices 0 to 12, then the dead key is the eleventh of the next
// row.
std::optional<std::size_t> KeyTyping(Layout layout, std::string_view character) {
  const std::vector<KeyCap>& keys = KeysOf(layout);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (std::find(keys[i].Types.begin(), keys[i].Types.end(), character) != keys[i].Types.end())
      return i;
  }
  return std::nullopt;
}

}  // namespace report
