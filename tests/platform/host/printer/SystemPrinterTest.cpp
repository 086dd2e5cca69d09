// "LPT1" set to a device or a file: the code page 437 bytes, each line with
// its carriage return and line feed, added at the end of a file; the cases
// in which the printer does not answer.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/host/printer/SystemPrinter.h"
#include "platform/machine/Cp437.h"
#include "support/Scenario.h"

namespace {

namespace fs = std::filesystem;
using namespace platform::literals;
using palimex::testing::ReadBytes;
using palimex::testing::TempDir;

void PrintLines(platform::Printer& printer, std::initializer_list<std::string_view> lines) {
  const auto output = printer.Open();
  ASSERT_TRUE(output);
  for (const std::string_view line : lines) EXPECT_TRUE(output->WriteLine(line));
  EXPECT_TRUE(output->Close());
}

TEST(SystemPrinter, AFileGetsTheCodePage437LinesAddedAtItsEnd) {
  const TempDir dir;
  const fs::path file = dir.Path() / "table.prn";
  platform::SystemPrinter printer(file.c_str());
  PrintLines(printer, {"╔═╗"_cp, "║ é ║"_cp});
  PrintLines(printer, {"fin"});
  EXPECT_EQ(ReadBytes(file), std::string("\xC9\xCD\xBB\r\n\xBA \x82 \xBA\r\nfin\r\n"));
}

TEST(SystemPrinter, WhatCannotBeWrittenDoesNotAnswer) {
  const TempDir dir;
  palimex::testing::WriteReadOnlyFile(dir.Path() / "locked.prn", "kept");
  const std::string missing_device = "/dev/palimex-no-such-printer";
  for (const std::string& path :
       {(dir.Path() / "locked.prn").string(), (dir.Path() / "no/dir.prn").string(),
        dir.Path().string(), missing_device}) {
    EXPECT_FALSE(platform::SystemPrinter(path.c_str()).Open()) << path;
  }
  EXPECT_EQ(ReadBytes(dir.Path() / "locked.prn"), "kept");
  EXPECT_FALSE(fs::exists(missing_device));
}

// A device that takes no byte fails at the line, not later.
TEST(SystemPrinter, ADeviceThatFailsFailsTheWrite) {
  const auto output = platform::SystemPrinter("/dev/full").Open();
  ASSERT_TRUE(output);
  EXPECT_FALSE(output->WriteLine("ligne"));
}

}  // namespace
