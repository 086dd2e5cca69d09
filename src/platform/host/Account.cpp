/*
 * Builds the identity hints from two environment variables, an unset one counting as empty.
 */
#include "platform/host/Account.h"

#include <cstdlib>

namespace platform {

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

IdentityHints IdentityHintsFromEnvironment() {
  IdentityHints hints;
  // Exactly "oui", in small letters; otherwise FullName stays empty.
  if (Variable(kAccountNameVariable) == "oui") hints.FullName = AccountFullName();
  hints.ClassName = Variable(kClassVariable);
  return hints;
}

}  // namespace platform
