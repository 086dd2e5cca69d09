// The journal's lines written with nlohmann-json. The reading is in
// JournalReader.cpp, so that the program, which only writes, does without
// the reader's library.
#include "results/Journal.h"

#include <nlohmann/json.hpp>

namespace results {

namespace {

using Json = nlohmann::ordered_json;

template <typename T>
Json OrNull(const std::optional<T>& value) {
  return value ? Json(*value) : Json(nullptr);
}

Json GradeJson(const std::optional<JournalGrade>& grade) {
  if (!grade) return nullptr;
  Json json;
  json["value"] = grade->Value;
  json["class"] = grade->ClassName;
  json["name"] = grade->Name;
  return json;
}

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

std::string_view JournalKindName(ExerciseKind kind) {
  return kind == SpeedKind ? "vitesse" : "frappe";
}

std::string JournalLine(const JournalEntry& entry) {
  Json json;
  json["start"] = entry.Start;
  json["host"] = entry.Host;
  json["login"] = entry.Login;
  json["kind"] = JournalKindName(entry.Kind);
  json["phrase_file"] = {{"name", entry.PhraseFileName}, {"title", entry.PhraseFileTitle}};
  json["seconds"] = entry.Seconds;
  json["keystrokes"] = entry.Keystrokes;
  json["errors"] = entry.Errors;
  json["words"] = entry.Words;
  json["letters"] = entry.Letters;
  json["success_rate"] = entry.SuccessRate;
  json["speed_wpm"] = entry.SpeedWpm;
  json["speed_setting"] = OrNull(entry.SpeedSetting);
  json["lost"] = OrNull(entry.Lost);
  json["grade"] = GradeJson(entry.Grade);
  json["characters"] = CharactersJson(entry.Characters);
  // A host or login name that is not UTF-8 must not cost the line.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace results
