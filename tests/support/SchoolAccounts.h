// Real accounts of a school for the tests of rights: a teacher and a pupil
// of the group of pupils, made as root the first time a test asks, and a
// class folder laid out as the technician's guide sets one up. The kernel
// lets root past every right, so these tests run the program as the pupil
// or the teacher themselves.
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/Scenario.h"

namespace palimex::testing {

struct SchoolAccount {
  std::string Name;
  uid_t Uid = 0;
};

struct SchoolAccounts {
  SchoolAccount Teacher;
  SchoolAccount Pupil;
  gid_t Pupils = 0;  // the group of the pupils, the teacher's too
  std::string PupilsGroup;
};

namespace accounts_detail {

inline std::optional<uid_t> UidOf(const std::string& name) {
  const passwd* entry = ::getpwnam(name.c_str());
  if (entry == nullptr) return std::nullopt;
  return entry->pw_uid;
}

// Tests run in parallel processes: an account that another made meanwhile
// is as good as one made here.
inline void Run(const std::string& command) {
  [[maybe_unused]] const int status = std::system((command + " >/dev/null 2>&1").c_str());
}

}  // namespace accounts_detail

// The accounts "palimex-prof" and "palimex-eleve", both of the group
// "palimex-eleves"; nothing, with the reason in `why_not`, where they cannot
// be made (not root, or no useradd).
inline std::optional<SchoolAccounts> MakeSchoolAccounts(std::string& why_not) {
  using accounts_detail::Run;
  using accounts_detail::UidOf;
  if (::geteuid() != 0) {
    why_not = "the tests of rights make real accounts, which needs root";
    return std::nullopt;
  }
  if (!std::filesystem::exists("/usr/sbin/useradd") ||
      !std::filesystem::exists("/usr/bin/setpriv")) {
    why_not = "useradd or setpriv is missing (Debian's passwd and util-linux)";
    return std::nullopt;
  }
  const std::string group_name = "palimex-eleves";
  Run("/usr/sbin/groupadd -f " + group_name);
  for (const char* name : {"palimex-prof", "palimex-eleve"})
    if (!UidOf(name)) Run(std::string("/usr/sbin/useradd -M -N -g ") + group_name + " " + name);
  const group* pupils = ::getgrnam(group_name.c_str());
  const std::optional<uid_t> teacher = UidOf("palimex-prof");
  const std::optional<uid_t> pupil = UidOf("palimex-eleve");
  if (pupils == nullptr || !teacher || !pupil) {
    why_not = "useradd could not make the accounts palimex-prof and palimex-eleve";
    return std::nullopt;
  }
  return SchoolAccounts{
      {"palimex-prof", *teacher}, {"palimex-eleve", *pupil}, pupils->gr_gid, group_name};
}

// The command line that runs `args` as `account`, with the account's groups.
inline std::vector<std::string> RunAs(const SchoolAccount& account, std::vector<std::string> args) {
  std::vector<std::string> line = {"/usr/bin/setpriv", "--reuid=" + account.Name,
                                   "--regid=palimex-eleves", "--init-groups", "--"};
  line.insert(line.end(), args.begin(), args.end());
  return line;
}

// Gives the file or folder `path` to `owner` and the pupils' group, with `mode`.
inline void Give(const std::filesystem::path& path, const SchoolAccount& owner,
                 const SchoolAccounts& school, mode_t mode) {
  if (::chown(path.c_str(), owner.Uid, school.Pupils) != 0 || ::chmod(path.c_str(), mode) != 0)
    std::abort();
}

// A test of rights: the school's accounts made in its SetUp, or the test
// skipped, saying why.
class SchoolAccountsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why_not;
    const std::optional<SchoolAccounts> made = MakeSchoolAccounts(why_not);
    if (!made) GTEST_SKIP() << why_not;
    school_ = *made;
  }
  // `bytes` written as the teacher's file `path`, with `mode`.
  void TeachersFile(const std::filesystem::path& path, std::string_view bytes, mode_t mode) const {
    WriteBytes(path, bytes);
    Give(path, school_.Teacher, school_, mode);
  }

  SchoolAccounts school_;
};

// A link at `path` to `target`, planted by `owner`.
inline void PlantLink(const std::filesystem::path& target, const std::filesystem::path& path,
                      const SchoolAccount& owner, const SchoolAccounts& school) {
  std::filesystem::create_symlink(target, path);
  if (::lchown(path.c_str(), owner.Uid, school.Pupils) != 0) std::abort();
}

}  // namespace palimex::testing
