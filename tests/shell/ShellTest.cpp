/*
 * Checks the two pure functions that read the command line: one looks for a switch, the other uses
 * switches to lower the detected adapter class. Both are driven by tables and need no machine.
 */
#include <gtest/gtest.h>

#include "shell/Shell.h"

namespace shell {
namespace {

using ui::AdapterClass;

TEST(ParamPresent, ComparesWholeTrimmedArgumentsWithoutRegardToCase) {
  // "/hx" and "h" are refused because the whole argument must match, not just its start or its
  // letter; blanks around it do not count.
  const struct {
    std::vector<std::string> Args;
    bool Present;
  } kCases[] = {
      {{"/h"}, true},   {{"/H"}, true}, {{" /h "}, true}, {{"x", "/H"}, true},
      {{"/hx"}, false}, {{"h"}, false}, {{"/"}, false},   {{}, false},
  };
  for (const auto& c : kCases) EXPECT_EQ(ParamPresent(c.Args, "/h"), c.Present);
}

TEST(LowerAdapterClass, SwitchesOnlyLowerTheDetectedClass) {
  const struct {
    AdapterClass Detected;
    std::vector<std::string> Args;
    AdapterClass Expected;
  } kCases[] = {
      {AdapterClass::VGA, {}, AdapterClass::VGA},
      {AdapterClass::VGA, {"/EGA"}, AdapterClass::EGA},
      {AdapterClass::VGA, {"/cga"}, AdapterClass::CGA},
      {AdapterClass::VGA, {"/EGA", "/CGA"}, AdapterClass::CGA},
      {AdapterClass::VGA, {"/CGA", "/ega"}, AdapterClass::CGA},
      {AdapterClass::EGA, {"/EGA"}, AdapterClass::EGA},
      {AdapterClass::EGA, {"/CGA"}, AdapterClass::CGA},
      {AdapterClass::CGA, {"/EGA"}, AdapterClass::CGA},
      {AdapterClass::CGA, {"/CGA", "/EGA"}, AdapterClass::CGA},
  };
  for (const auto& c : kCases) EXPECT_EQ(LowerAdapterClass(c.Detected, c.Args), c.Expected);
}

}  // namespace
}  // namespace shell
