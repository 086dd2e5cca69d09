// Processes that play a classroom's other PCs at the same moment as the test.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace palimex::testing {

// Starts `count` processes, the n-th doing `work(n)` and ending with 0 when
// it answered true; their ids are added to `children`.
inline void ForkWorkers(int count, const std::function<bool(int n)>& work,
                        std::vector<pid_t>& children) {
  for (int n = 0; n < count; ++n) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) ::_exit(work(n) ? 0 : 1);
    children.push_back(pid);
  }
}

// Waits for each of `children`, which must all have ended by themselves with 0.
inline void ExpectEachEndedWell(const std::vector<pid_t>& children) {
  for (const pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
}

}  // namespace palimex::testing
