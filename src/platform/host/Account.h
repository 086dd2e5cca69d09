// Who runs the program, where the school has accounts: what the identity
// entry may show already typed, as palimex-lanceur asks from its settings
// (nom-du-compte, classe) through the environment.
#pragma once

#include <string>

namespace platform {

// "oui": the identity entry opens with the account's full name typed.
inline constexpr const char* kAccountNameVariable = "PALIMEX_NOM_DU_COMPTE";
// The class typed in the same entry.
inline constexpr const char* kClassVariable = "PALIMEX_CLASSE";

// In UTF-8; empty where nothing is to be typed.
struct IdentityHints {
  std::string FullName;
  std::string ClassName;
};

IdentityHints IdentityHintsFromEnvironment();

// The full name of the account that runs the program, as the system's user
// database gives it (accounts of a directory such as LDAP too, through the
// name service): the GECOS field up to its first comma; empty when there is
// none.
std::string AccountFullName();

}  // namespace platform
