// The program's ways of waiting for a lock that another PC holds
// (results/SharedLock.h): one that tells the user in a box, one that keeps
// quiet. Both wait by the real clock, whatever the program's.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "results/SharedLock.h"
#include "ui/Toolkit.h"

namespace teacher {

// The program's wait: two seconds of real time without a word, then a
// box with Annuler alone that says `busy_text`, over whatever the screen
// shows, until the lock is taken (the box then goes by itself) or the user
// gives up.
class BoxedLockWait final : public results::LockWait {
 public:
  BoxedLockWait(ui::Toolkit& tk, std::string_view busy_text) : tk_(tk), busy_text_(busy_text) {}
  platform::LockAttempt WhileBusy(const std::function<platform::LockAttempt()>& attempt) override;

 private:
  ui::Toolkit& tk_;
  std::string busy_text_;
};

// The wait of what is written without the user knowing (the journal at the
// end of a training): up to `give_up_ms` of real time, without a
// word, then it gives up.
class QuietLockWait final : public results::LockWait {
 public:
  QuietLockWait(ui::Toolkit& tk, int give_up_ms) : tk_(tk), give_up_ms_(give_up_ms) {}
  platform::LockAttempt WhileBusy(const std::function<platform::LockAttempt()>& attempt) override;

 private:
  ui::Toolkit& tk_;
  int give_up_ms_;
};

}  // namespace teacher
