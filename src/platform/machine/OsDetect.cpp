#include "platform/machine/OsDetect.h"

namespace platform {

PlatformInfo DetectPlatform(Machine& machine) {
  PlatformInfo info;
  const Version dos = machine.DosVersionQuery();
  info.DosMajor = dos.Major;
  info.DosMinor = dos.Minor;
  // Only DOS 7 and later answer the Windows identification query.
  if (info.DosMajor >= 7) {
    if (const auto windows = machine.WindowsIdentificationQuery()) {
      info.WinMajor = windows->Major;
      info.WinMinor = windows->Minor;
    }
  }
  info.LongNamesAvailable = info.WinMajor >= 4;
  return info;
}

}  // namespace platform
