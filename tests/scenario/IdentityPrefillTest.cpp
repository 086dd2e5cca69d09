// Pupils known by their login: where palimex-lanceur's settings ask for
// it, the identity entry after a graded training opens with the account's
// full name, from the system's user database, and the class already typed.
// The program runs as a command under a user database of the test's own
// (nss_wrapper), as it would under a school's directory.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/machine/Cp437.h"
#include "support/Commands.h"
#include "support/ResultRecords.h"
#include "support/Scenario.h"
#include "teacher/GradeEntry.h"

namespace palimex::testing {
namespace {

const std::string kGradedTraining = TrainingOpened('f') + R"(
    key "ab"
    wait 299
    key Esc
    wait 0.3
    screen
)";

class IdentityPrefillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    void* wrapper = ::dlopen("libnss_wrapper.so", RTLD_LAZY | RTLD_LOCAL);
    if (!wrapper)
      GTEST_SKIP() << "nss_wrapper (Debian's libnss-wrapper) is not installed: " << ::dlerror();
    ::dlclose(wrapper);
    WriteDefaultConfig(dir_.Path());
    WriteBytes(dir_.Path() / "PROVERBE.PLX", "ab\r\n");
  }

  // The program run by the account of full name `gecos`, with `settings`
  // as palimex-lanceur hands them down.
  ScenarioResult Run(const std::string& gecos, std::vector<std::string> settings,
                     std::string_view script) {
    const std::string uid = std::to_string(::getuid());
    const std::string gid = std::to_string(::getgid());
    WriteBytes(users_.Path() / "passwd",
               "eleve:x:" + uid + ":" + gid + ":" + gecos + ":/home/eleve:/bin/sh\n");
    WriteBytes(users_.Path() / "group", "eleves:x:" + gid + ":\n");
    settings.insert(settings.end(), {"LD_PRELOAD=libnss_wrapper.so",
                                     "NSS_WRAPPER_PASSWD=" + (users_.Path() / "passwd").string(),
                                     "NSS_WRAPPER_GROUP=" + (users_.Path() / "group").string(),
                                     SanitizersAfterPreload()});
    return RunReplayCommand(std::string(kGradedTraining) + std::string(script), dir_.Path(),
                            settings);
  }

  std::string Results() const { return ReadBytes(dir_.Path() / "PALIMEX.RES"); }

  TempDir dir_;
  TempDir users_;
};

const std::vector<std::string> kNameAndClass = {"PALIMEX_NOM_DU_COMPTE=oui", "PALIMEX_CLASSE=4b"};

// The three fields of the identity entry, each left as it stands by Enter.
constexpr std::string_view kEnterThrice = R"(
    key Enter
    wait 0.1
    screen
    key Enter
    wait 0.1
    screen
    key Enter
    wait 0.5
)";

TEST_F(IdentityPrefillTest, TheAccountsIdentityStandsTypedInTheFields) {
  // Each field shows what stands typed in it when its turn comes.
  const ScenarioResult result = Run("Élodie DUPONT-MARTIN,Salle 12,,", kNameAndClass, kEnterThrice);
  EXPECT_EQ(result.Get("screen", 0).Text(20, 13, 40), "│ Nom: DUPONT-MARTIN                   │")
      << result.Output << result.Errors;
  EXPECT_EQ(result.Get("screen", 1).Text(20, 14, 40), "│ Prénom: Élodie                       │");
  EXPECT_EQ(result.Get("screen", 2).Text(20, 15, 40), "│ Classe: 4b                           │");
}

TEST_F(IdentityPrefillTest, EnterConfirmsTheIdentityThatStandsTyped) {
  Run("Élodie DUPONT-MARTIN,Salle 12,,", kNameAndClass, kEnterThrice);
  EXPECT_EQ(Results(), RecordBytes("DUPONT-MARTIN Élodie", "4B", 10));
}

// The pupil at another's PC corrects the name as before: Esc clears the
// typed name, and the new one is recorded.
TEST_F(IdentityPrefillTest, TheTypedNameIsCorrectedAsAnyEntry) {
  const ScenarioResult result = Run("Marie Dupont", kNameAndClass, R"(
          key Esc "martin" Enter Backspace Backspace Backspace "c" Enter Enter
          wait 0.5
      )");
  EXPECT_EQ(result.Get("screen").Text(20, 13, 40), "│ Nom: Dupont                          │")
      << result.Output;
  EXPECT_EQ(Results(), RecordBytes("MARTIN Mac", "4B", 10));
}

// Off (the default), the entry opens empty and the record is byte for byte
// what the pupil typed, whatever the account's name.
TEST_F(IdentityPrefillTest, WithoutTheSettingsTheEntryOpensEmpty) {
  for (const std::vector<std::string>& settings :
       {std::vector<std::string>{}, std::vector<std::string>{"PALIMEX_NOM_DU_COMPTE=non"}}) {
    const ScenarioResult result = Run("Marie DUPONT", settings, R"(
        key "dupont" Enter "marie" Enter "3a" Enter
        wait 0.5
    )");
    const Block& entry = result.Get("screen");
    EXPECT_EQ(entry.Text(20, 13, 40), "│ Nom:                                 │") << result.Output;
    EXPECT_EQ(entry.Text(20, 15, 40), "│ Classe:                              │");
    EXPECT_EQ(Results(), RecordBytes("DUPONT Marie", "3A", 10));
    std::filesystem::remove(dir_.Path() / "PALIMEX.RES");
  }
}

struct SplitCase {
  std::string FullName, Name, FirstName;
};

TEST(SplitFullName, TheWordsInCapitalsAreTheNameElseTheFirstWordIsTheFirstName) {
  const SplitCase cases[] = {
      {"DUPONT Marie", "DUPONT", "Marie"},
      {"Marie DUPONT", "DUPONT", "Marie"},
      {"Jean-Pierre DE LA FONTAINE", "DE LA FONTAINE", "Jean-Pierre"},
      {"Élodie ÉMERY", "ÉMERY", "Élodie"},
      {"Marie Dupont", "Dupont", "Marie"},
      {"Anne Sophie  Martin ", "Sophie Martin", "Anne"},
      {"Paul", "Paul", ""},
      {"", "", ""},
      {"Chloé NUÑEZ", "NUÑEZ", "Chloé"},
  };
  for (const SplitCase& c : cases) {
    const teacher::NameParts parts = teacher::SplitFullName(platform::Utf8ToCp437(c.FullName));
    EXPECT_EQ(parts.Name, platform::Utf8ToCp437(c.Name)) << c.FullName;
    EXPECT_EQ(parts.FirstName, platform::Utf8ToCp437(c.FirstName)) << c.FullName;
  }
}

}  // namespace
}  // namespace palimex::testing
