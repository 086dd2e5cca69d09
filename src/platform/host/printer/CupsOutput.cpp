// The CUPS side of "LPT1", a module of its own (palimex-printer.so) that the
// program loads the first time it prints: the CUPS client library brings
// some thirty libraries with it, which a run that never prints never loads.
//
// A printout is one job whose document is sent line by line as the program
// writes it, over a connection of its own, so that a scheduler that goes
// away is noticed at the line that it did not take.
#include <cups/cups.h>

#include <memory>
#include <string>

#include "platform/machine/Cp437.h"
#include "platform/machine/Printer.h"

namespace platform {

namespace {

constexpr const char* kJobTitle = "Palimex";
constexpr int kConnectTimeoutMs = 10'000;
// IPP's printer-state value of a stopped queue.
constexpr std::string_view kStoppedState = "5";

struct DestinationDeleter {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using Destination = std::unique_ptr<cups_dest_t, DestinationDeleter>;

// The queue named "queue" or "queue/instance", or the default one for an
// empty name; empty when the scheduler has no such queue or does not answer.
Destination FindDestination(const std::string& setting) {
  const std::size_t slash = setting.find('/');
  const std::string name = setting.substr(0, slash);
  const std::string instance = slash == std::string::npos ? "" : setting.substr(slash + 1);
  return Destination(cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.empty() ? nullptr : name.c_str(),
                                      instance.empty() ? nullptr : instance.c_str()));
}

// A stopped queue would keep the job without printing it, and one that
// refuses jobs would refuse it: neither answers.
bool Answers(const cups_dest_t& dest) {
  const char* state = cupsGetOption("printer-state", dest.num_options, dest.options);
  const char* accepting =
      cupsGetOption("printer-is-accepting-jobs", dest.num_options, dest.options);
  return (state == nullptr || std::string_view(state) != kStoppedState) &&
         (accepting == nullptr || std::string_view(accepting) != "false");
}

class CupsOutput final : public PrintOutput {
 public:
  CupsOutput(http_t* http, std::string queue, int job)
      : http_(http), queue_(std::move(queue)), job_(job) {}
  ~CupsOutput() override {
    if (http_ == nullptr) return;
    // Abandoned halfway: the job is dropped rather than left waiting for
    // the rest of its document.
    httpClose(http_);
    cupsCancelJob2(CUPS_HTTP_DEFAULT, queue_.c_str(), job_, 0);
  }
  CupsOutput(const CupsOutput&) = delete;
  CupsOutput& operator=(const CupsOutput&) = delete;

  bool WriteLine(std::string_view cp437) override {
    if (http_ == nullptr) return false;
    const std::string line = Cp437ToUtf8(cp437) + std::string(kPrinterLineEnd);
    return cupsWriteRequestData(http_, line.data(), line.size()) == HTTP_STATUS_CONTINUE;
  }

  bool Close() override {
    if (http_ == nullptr) return false;
    const bool finished = cupsFinishDocument(http_, queue_.c_str()) == IPP_STATUS_OK;
    httpClose(http_);
    http_ = nullptr;
    return finished;
  }

 private:
  http_t* http_;
  std::string queue_;
  int job_;
};

PrintOutput* OpenOutput(const std::string& setting) {
  const Destination dest = FindDestination(setting);
  if (!dest || !Answers(*dest)) return nullptr;
  http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              kConnectTimeoutMs, nullptr);
  if (http == nullptr) return nullptr;
  const int job = cupsCreateJob(http, dest->name, kJobTitle, 0, nullptr);
  if (job == 0) {
    httpClose(http);
    return nullptr;
  }
  auto output = std::make_unique<CupsOutput>(http, dest->name, job);
  if (cupsStartDocument(http, dest->name, job, kJobTitle, CUPS_FORMAT_TEXT, 1) !=
      HTTP_STATUS_CONTINUE) {
    return nullptr;  // the job is cancelled as the output goes
  }
  return output.release();
}

}  // namespace

}  // namespace platform

extern "C" platform::PrintOutput* PalimexOpenCupsOutput(const char* queue) {
  return platform::OpenOutput(queue == nullptr ? "" : queue);
}
