// The journal's lines written with nlohmann-json. The reading is in
// JournalReader.cpp, so that the program, which only writes, does without
// the reader's library.
#include "results/Journal.h"

#include <nlohmann/json.hpp>

namespace results {

namespace {

using Json = nlohmann::ordered_json;

// An empty optional becomes an explicit null, so the member stays in the line; the reader's
// Nullable turns that null back into an empty optional.
template <typename T>
Json OrNull(const std::optional<T>& value) {
  return value ? Json(*value) : Json(nullptr);
}

// The reader refuses a grade object that lacks any of these three members, and with it the whole
// line.
Json GradeJson(const std::optional<JournalGrade>& grade) {
  if (!grade) return nullptr;
  Json json;
  json["value"] = grade->Value;
  json["class"] = grade->ClassName;
  json["name"] = grade->Name;
  return json;
}

// With one character this gives {"a":{"right":5,"wrong":2,"typed":{"z":2}}}. Both levels start as
// objects because an empty list must come out as {}: a null would make the reader refuse the line.
Json CharactersJson(const std::vector<CharacterCounts>& characters) {
  Json json = Json::object();
  for (const CharacterCounts& counts : characters) {
    Json typed = Json::object();
    for (const Confusion& confusion : counts.Typed) typed[confusion.Typed] = confusion.Count;
    Json& character = json[counts.Awaited];
    character["right"] = counts.Right;
    character["wrong"] = counts.Wrong;
    character["typed"] = std::move(typed);
  }
  return json;
}

}  // namespace

// The reader compares against these same names, so changing one makes lines already written
// unreadable.
std::string_view JournalKindName(ExerciseKind kind) {
  return kind == SpeedKind ? "vitesse" : "frappe";
}

std::string JournalLine(const JournalEntry& entry) {
  using M = JournalMember;
  const auto name = [](M member) { return std::string(MemberName(member)); };
  // The ordered type keeps members as first assigned, so the order of the statements below is the
  // order in the line.
  Json json;
  json[name(M::Start)] = entry.Start;
  json[name(M::Host)] = entry.Host;
  json[name(M::Login)] = entry.Login;
  json[name(M::Kind)] = JournalKindName(entry.Kind);
  // Two pairs that each begin with a string make an object, not an array. An empty title is still
  // written, since the reader requires both members.
  json[name(M::PhraseFile)] = {{"name", entry.PhraseFileName}, {"title", entry.PhraseFileTitle}};
  json[name(M::Seconds)] = entry.Seconds;
  json[name(M::Keystrokes)] = entry.Keystrokes;
  json[name(M::Errors)] = entry.Errors;
  json[name(M::Words)] = entry.Words;
  json[name(M::Letters)] = entry.Letters;
  json[name(M::SuccessRate)] = entry.SuccessRate;
  json[name(M::SpeedWpm)] = entry.SpeedWpm;
  json[name(M::SpeedSetting)] = OrNull(entry.SpeedSetting);
  json[name(M::Lost)] = OrNull(entry.Lost);
  json[name(M::Grade)] = GradeJson(entry.Grade);
  json[name(M::Characters)] = CharactersJson(entry.Characters);
  // A host or login name that is not UTF-8 must not cost the line.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace results
