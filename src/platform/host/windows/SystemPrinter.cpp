#include "platform/host/printer/SystemPrinter.h"

// clang-format off
#include <windows.h>
#include <winspool.h>
// clang-format on

#include <string>

#include "platform/host/windows/Wide.h"
#include "platform/machine/Cp437.h"

namespace platform {

namespace {

// The printout's type: 10 points, so that the 80 columns fit the width of
// an A4 or a Letter page with its margins.
constexpr int kFontPoints = 10;
constexpr int kPointsPerInch = 72;
// A fixed-width font of every Windows that has the frames and accents of
// code page 437.
constexpr const wchar_t* kFontName = L"Courier New";

// A page of the Windows spooler, drawn through GDI: most printers take no
// raw text, and the spooler renders any of them.
class SpoolerOutput final : public PrintOutput {
 public:
  explicit SpoolerOutput(HDC dc) : dc_(dc) {}
  ~SpoolerOutput() override {
    if (dc_ == nullptr) return;
    AbortDoc(dc_);
    Release();
  }
  SpoolerOutput(const SpoolerOutput&) = delete;
  SpoolerOutput& operator=(const SpoolerOutput&) = delete;

  bool Begin() {
    font_ = CreateFontW(-MulDiv(kFontPoints, GetDeviceCaps(dc_, LOGPIXELSY), kPointsPerInch), 0, 0,
                        0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_ONLY_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, kFontName);
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = L"Palimex";
    if (font_ == nullptr || StartDocW(dc_, &document) <= 0) return false;
    return StartNewPage();
  }

  bool WriteLine(std::string_view cp437) override {
    if (dc_ == nullptr) return false;
    if (y_ + line_height_ > page_height_ && (EndPage(dc_) <= 0 || !StartNewPage())) return false;
    const std::wstring text = windows::WideOf(Cp437ToUtf8AsShown(cp437));
    const bool drawn =
        text.empty() || TextOutW(dc_, 0, y_, text.data(), static_cast<int>(text.size()));
    y_ += line_height_;
    return drawn;
  }

  bool Close() override {
    if (dc_ == nullptr) return true;
    const bool done = EndPage(dc_) > 0 && EndDoc(dc_) > 0;
    Release();
    return done;
  }

 private:
  bool StartNewPage() {
    if (StartPage(dc_) <= 0) return false;
    SelectObject(dc_, font_);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    line_height_ = metrics.tmHeight + metrics.tmExternalLeading;
    page_height_ = GetDeviceCaps(dc_, VERTRES);
    y_ = 0;
    return true;
  }

  void Release() {
    DeleteDC(dc_);
    dc_ = nullptr;
    if (font_ != nullptr) DeleteObject(font_);
    font_ = nullptr;
  }

  HDC dc_;
  HFONT font_ = nullptr;
  int line_height_ = 0;
  int page_height_ = 0;
  int y_ = 0;
};

// The default printer's name; empty when the PC has none.
std::wstring DefaultPrinter() {
  DWORD size = 0;
  GetDefaultPrinterW(nullptr, &size);
  if (size == 0) return {};
  std::wstring name(size, L'\0');
  if (!GetDefaultPrinterW(name.data(), &size)) return {};
  name.resize(size > 0 ? size - 1 : 0);
  return name;
}

std::unique_ptr<PrintOutput> OpenSpooler(const std::string& printer) {
  const std::wstring name = printer.empty() ? DefaultPrinter() : windows::WideOf(printer);
  if (name.empty()) return nullptr;
  const HDC dc = CreateDCW(L"WINSPOOL", name.c_str(), nullptr, nullptr);
  if (dc == nullptr) return nullptr;
  auto output = std::make_unique<SpoolerOutput>(dc);
  if (!output->Begin()) return nullptr;
  return output;
}

// A file or a port (\\.\LPT1) that receives the code page 437 bytes, each
// printout added at its end.
class DeviceOutput final : public PrintOutput {
 public:
  explicit DeviceOutput(HANDLE handle) : handle_(handle) {}
  ~DeviceOutput() override { Close(); }
  DeviceOutput(const DeviceOutput&) = delete;
  DeviceOutput& operator=(const DeviceOutput&) = delete;

  bool WriteLine(std::string_view cp437) override {
    const std::string line = std::string(cp437) + std::string(kPrinterLineEnd);
    DWORD written = 0;
    return handle_ != INVALID_HANDLE_VALUE &&
           WriteFile(handle_, line.data(), static_cast<DWORD>(line.size()), &written, nullptr) &&
           written == line.size();
  }
  bool Close() override {
    if (handle_ == INVALID_HANDLE_VALUE) return true;
    const bool closed = CloseHandle(handle_) != 0;
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
  }

 private:
  HANDLE handle_;
};

// "C:\...", "\\server\share\..." or "\\.\LPT1": a path rather than a printer's name.
bool IsPath(const std::string& setting) {
  return setting.starts_with("\\\\") ||
         (setting.size() >= 3 && setting[1] == ':' && (setting[2] == '\\' || setting[2] == '/'));
}

}  // namespace

std::unique_ptr<PrintOutput> SystemPrinter::Open() {
  if (IsPath(setting_)) return OpenPrinterDevice(setting_, line_timeout_);
  return OpenSpooler(setting_);
}

std::unique_ptr<PrintOutput> OpenPrinterDevice(const std::string& path, std::chrono::seconds) {
  const std::wstring name = windows::WideOf(path);
  const DWORD attributes = GetFileAttributesW(name.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
    return nullptr;
  const HANDLE handle = CreateFileW(name.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                                    path.starts_with("\\\\.\\") ? OPEN_EXISTING : OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  return std::make_unique<DeviceOutput>(handle);
}

}  // namespace platform
