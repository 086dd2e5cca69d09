/*
 * Checks that exporting results to a workbook refuses to replace a read-only file, says so on the
 * error stream and leaves the file's bytes untouched.
 */
#include <gtest/gtest.h>

#include <string>

#include "report/Workbook.h"
#include "results/ResultsExport.h"
#include "support/Commands.h"
#include "support/ResultRecords.h"
#include "support/Scenario.h"

namespace report {
namespace {

using palimex::testing::CallCommand;
using palimex::testing::CommandRun;
using palimex::testing::ReadBytes;
using palimex::testing::TempDir;
using palimex::testing::WriteBytes;
using palimex::testing::WriteReadOnlyFile;

// The workbook's cells are read back by an independent reader
// (WorkbookReadBackTest.py); here, what it must leave alone.
TEST(ExportWorkbook, LeavesAReadOnlyFileAsItIsWhoeverAsks) {
  const TempDir dir;
  // The results are valid, so that the failure can come only from the file to be written.
  WriteBytes(dir.Path() / "PALIMEX.RES", palimex::testing::RecordBytes("MARTIN Paul", "6A", 20));
  WriteReadOnlyFile(dir.Path() / "garde.xlsx", "à garder");
  const CommandRun run = CallCommand([&](std::ostream&, std::ostream& err) {
    return ExportWorkbook(dir.Path() / "PALIMEX.RES", dir.Path() / "garde.xlsx", err);
  });
  EXPECT_EQ(run.Status, results::kCommandFailed);
  EXPECT_NE(run.Err.find("impossible de créer"), std::string::npos) << run.Err;
  // The status alone would not show a file emptied or partly written before the export gave up.
  EXPECT_EQ(ReadBytes(dir.Path() / "garde.xlsx"), "à garder");
}

}  // namespace
}  // namespace report
