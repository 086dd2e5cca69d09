// A real printout through CUPS, as a teacher makes it: palimex in a real
// terminal prints to a private scheduler that the test starts on a socket
// of its own, whose queue writes into a file; a stopped queue, an unknown
// queue and an unreachable scheduler do not answer.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/machine/Cp437.h"
#include "support/ResultRecords.h"
#include "support/Scenario.h"
#include "support/TmuxSession.h"

// POSIX leaves this declaration to the program; posix_spawn needs it to hand the test's
// environment to the scheduler.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using palimex::testing::ReadBytes;
using palimex::testing::RecordBytes;
using palimex::testing::TempDir;
using palimex::testing::TmuxSession;
using palimex::testing::WriteBytes;

constexpr const char* kScheduler = "/usr/sbin/cupsd";
// The PPD's file name, the section in printers.conf and the commands of OnQueue must all carry
// this one name.
constexpr const char* kQueue = "PALIMEX";

// Tries a real connection, because a socket file can exist while nobody accepts on it. The
// connection is closed at once and nothing is sent.
bool Listening(const fs::path& socket_path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Copies at most one byte less than the field holds, so the zeroed address keeps its final null;
  // a longer path would be cut and name another socket.
  socket_path.string().copy(address.sun_path, sizeof address.sun_path - 1);
  const bool connected =
      ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return connected;
}

// A CUPS scheduler of the test's own, everything of it in `root`: it
// listens on a socket there and nowhere else, and has one queue, the
// default, whose device is a file (which the scheduler allows only when
// told so) and whose only filter passes the bytes on as they come (a raw
// queue would write nothing to a file).
class PrivateScheduler {
 public:
  // Writes the whole configuration, starts the scheduler, then waits for its socket. The files
  // must be there before the start, since the scheduler reads them as it comes up. A failure is
  // not reported here: callers must ask Ready.
  explicit PrivateScheduler(const fs::path& root) : root_(root) {
    for (const char* dir : {"ppd", "spool/tmp", "cache", "state", "log"})
      fs::create_directories(root / dir);
    // The policy lets every client do every operation, so that the commands of OnQueue need no
    // password.
    WriteBytes(root / "cupsd.conf",
               "Listen " + Socket().string() +
                   "\nBrowsing No\nWebInterface No\n<Location />\n  Order allow,deny\n"
                   "  Allow all\n</Location>\n<Policy default>\n  <Limit All>\n"
                   "    Order allow,deny\n    Allow all\n  </Limit>\n</Policy>\n");
    const std::string r = root.string();
    // Each directory and log is given a place under the root, so that the test needs none of the
    // system's own and the error log can be shown when a check fails.
    WriteBytes(root / "cups-files.conf", "FileDevice Yes\nServerRoot " + r + "\nRequestRoot " + r +
                                             "/spool\nTempDir " + r + "/spool/tmp\nCacheDir " + r +
                                             "/cache\nStateDir " + r + "/state\nErrorLog " + r +
                                             "/log/error_log\nAccessLog " + r +
                                             "/log/access_log\nPageLog " + r + "/log/page_log\n");
    // CUPS gives a filter the file to print as its sixth argument, or the data on standard input
    // when there is none; the script handles both.
    WriteBytes(root / "passthrough",
               "#!/bin/sh\nif [ -n \"$6\" ]; then exec cat \"$6\"; else exec cat; fi\n");
    // Mode 0755: the account under which the scheduler runs its filters must be able to execute
    // the script, and only the owner may write to it.
    fs::permissions(root / "passthrough", fs::perms::owner_all | fs::perms::group_read |
                                              fs::perms::group_exec | fs::perms::others_read |
                                              fs::perms::others_exec);
    // The cupsFilter line sends text/plain through the script at cost 0; without it the text would
    // go through the system's own conversions.
    WriteBytes(root / "ppd" / (std::string(kQueue) + ".ppd"),
               "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: "
               "\"1.0\"\n*LanguageVersion: English\n"
               "*LanguageEncoding: ISOLatin1\n*PCFileName: \"PASS.PPD\"\n*Manufacturer: \"Test\"\n"
               "*Product: \"(Pass)\"\n*ModelName: \"Pass\"\n*ShortNickName: \"Pass\"\n*NickName: "
               "\"Pass\"\n"
               "*PSVersion: \"(3010.000) 0\"\n*cupsVersion: 2.4\n*cupsFilter: \"text/plain 0 " +
                   (root / "passthrough").string() +
                   "\"\n*OpenUI *PageSize: PickOne\n*DefaultPageSize: A4\n*PageSize A4: \"\"\n"
                   "*CloseUI: *PageSize\n");
    // DefaultPrinter makes this the queue for jobs that name none. The path is absolute, so the
    // address has three slashes after "file:".
    WriteBytes(root / "printers.conf", "<DefaultPrinter " + std::string(kQueue) +
                                           ">\nDeviceURI file://" + Printed().string() +
                                           "\nState Idle\nAccepting Yes\n</DefaultPrinter>\n");
    // Both strings must live until the spawn, because argv only points into them.
    const std::string conf = (root / "cupsd.conf").string();
    const std::string files = (root / "cups-files.conf").string();
    // With -f the scheduler stays in the foreground, so pid_ remains its process and the
    // destructor can stop it.
    const char* argv[] = {kScheduler, "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr};
    // posix_spawn returns an error number, and pid_ has no defined value after a failure; 0 marks
    // that there is nothing to wait for or to stop.
    if (::posix_spawn(&pid_, kScheduler, nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
      pid_ = 0;
    // At most 500 waits of 20 ms, about 10 seconds, and it leaves as soon as a connection
    // succeeds.
    for (int i = 0; i < 500 && pid_ != 0 && !Listening(Socket()); ++i)
      std::this_thread::sleep_for(20ms);
  }
  ~PrivateScheduler() {
    if (pid_ == 0) return;
    ::kill(pid_, SIGTERM);
    // Waiting reaps the child and makes sure that it has ended before the fixture removes the
    // directory it works in.
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  // A copy would signal and wait for the same process a second time.
  PrivateScheduler(const PrivateScheduler&) = delete;
  PrivateScheduler& operator=(const PrivateScheduler&) = delete;

  // Connects anew, so a scheduler that died or never listened within the constructor's wait is not
  // ready.
  bool Ready() const { return pid_ != 0 && Listening(Socket()); }
  fs::path Socket() const { return root_ / "cups.sock"; }
  // What the queue's device received.
  fs::path Printed() const { return root_ / "printed.txt"; }
  // One of the scheduler's commands on the queue, as the system's printer
  // settings give it: cupsdisable stops it, cupsenable starts it again,
  // cupsreject makes it refuse jobs.
  bool OnQueue(const std::string& command) const {
    // CUPS_SERVER is set for this one command, so that it acts on the private scheduler and not on
    // the machine's own. Only an exit status of 0 counts as done.
    return std::system(
               ("CUPS_SERVER=" + Socket().string() + " " + command + " " + kQueue).c_str()) == 0;
  }

 private:
  fs::path root_;
  // 0 means that no scheduler was started.
  pid_t pid_ = 0;
};

// Keeps the program's files and the scheduler's in two directories. Both outlive the
// PrivateScheduler that a test makes as a local, which is stopped before they are deleted.
class CupsPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp leaves the function and keeps the test body from running.
    if (!fs::exists(kScheduler)) GTEST_SKIP() << "no CUPS scheduler here";
    palimex::testing::WriteDefaultConfig(dir_.Path());
    // The pupils are stored in the opposite order to the printed table. The value 12 prints as 12
    // under Frappe, and 36 prints as 15, which is 36 - 21, under Vitesse.
    WriteBytes(dir_.Path() / "PALIMEX.RES",
               RecordBytes("LÉGER Zoé", "6A", 12) + RecordBytes("DUPONT Marie", "3E", 36));
  }
  // palimex in the terminal with the printer's settings, the viewer open.
  std::unique_ptr<TmuxSession> OpenViewer(const std::string& printer_environment) {
    // The -u option, as in env(1), drops a PALIMEX_PRINTER inherited from the developer's shell;
    // the settings given by the test come after it and may set the variable again.
    auto tmux = std::make_unique<TmuxSession>(
        dir_.Path(),
        "-u PALIMEX_PRINTER " + std::string(TmuxSession::kXterm) + " " + printer_environment);
    // EXPECT and not ASSERT, since a function that returns a value cannot use ASSERT.
    EXPECT_TRUE(tmux->StartOnMainMenu()) << tmux->Screen();
    tmux->Keys("p");
    EXPECT_TRUE(tmux->WaitForText("Imprimer")) << tmux->Screen();
    return tmux;
  }
  TempDir dir_;
  TempDir scheduler_dir_;
};

TEST_F(CupsPrintTest, TheDefaultQueueGetsTheTableInUtf8AndAStoppedOrRefusingOneDoesNotAnswer) {
  const PrivateScheduler scheduler(scheduler_dir_.Path());
  ASSERT_TRUE(scheduler.Ready()) << ReadBytes(scheduler_dir_.Path() / "log/error_log");
  const auto tmux = OpenViewer("CUPS_SERVER=" + scheduler.Socket().string());
  tmux->Keys("i");
  // The file must match byte for byte: UTF-8 box characters, a carriage return and line feed on
  // each line, 3E before 6A.
  const std::string table =
      "╔════════╤══════════════════════════════════════════════════╤══════╤══════════╗\r\n"
      "║ Classe │ Nom                                              │ Note │ Exercice ║\r\n"
      "╟────────┼──────────────────────────────────────────────────┼──────┼──────────╢\r\n"
      "║ 3E     │ DUPONT Marie ................................... │ 15   │ Vitesse  ║\r\n"
      "║ 6A     │ LÉGER Zoé ...................................... │ 12   │ Frappe   ║\r\n"
      "╚════════╧══════════════════════════════════════════════════╧══════╧══════════╝\r\n";
  // The job is printed after the key has been handled, so the file is polled until it holds the
  // whole table; a half-written one just means another turn.
  EXPECT_TRUE(tmux->WaitFor([&] { return ReadBytes(scheduler.Printed()) == table; }, 10s))
      << ReadBytes(scheduler.Printed()) << tmux->Screen()
      << ReadBytes(scheduler_dir_.Path() / "log/error_log");

  // The second change starts the queue again before it refuses jobs, so that the refusal alone is
  // what fails.
  const std::vector<std::string> queue_changes[] = {{"cupsdisable"}, {"cupsenable", "cupsreject"}};
  for (const std::vector<std::string>& commands : queue_changes) {
    for (const std::string& command : commands) ASSERT_TRUE(scheduler.OnQueue(command)) << command;
    tmux->Keys("i");
    EXPECT_TRUE(tmux->WaitForText("L'imprimante ne répond pas.")) << commands.back() << "\n"
                                                                  << tmux->Screen();
    tmux->Keys("a");
    // The box must be gone before the next turn, or its text would be taken for the answer to the
    // next printout.
    EXPECT_TRUE(tmux->WaitFor([&] {
      return tmux->Screen().find("L'imprimante") == std::string::npos;
    })) << tmux->Screen();
  }
  // Neither failed attempt may have added anything to the first printout.
  EXPECT_EQ(ReadBytes(scheduler.Printed()), table);
}

// The first environment names a queue that this scheduler lacks, the second a socket that nobody
// made. The scheduler runs during both.
TEST_F(CupsPrintTest, AnUnknownQueueOrNoSchedulerDoesNotAnswer) {
  const PrivateScheduler scheduler(scheduler_dir_.Path());
  ASSERT_TRUE(scheduler.Ready());
  for (const std::string& environment :
       {"CUPS_SERVER=" + scheduler.Socket().string() + " PALIMEX_PRINTER=AUCUNE",
        "CUPS_SERVER=" + (scheduler_dir_.Path() / "absent.sock").string()}) {
    const auto tmux = OpenViewer(environment);
    tmux->Keys("i");
    EXPECT_TRUE(tmux->WaitForText("L'imprimante ne répond pas.")) << environment << "\n"
                                                                  << tmux->Screen();
  }
  // The unknown name must not fall back to the default queue, which would have created this file.
  EXPECT_FALSE(fs::exists(scheduler.Printed()));
}

}  // namespace
