#pragma once
// A run of the program killed midway, as a user's kill or a crash cuts it: the run goes on in a child
// process of the test until it is killed there, and the test looks at what it left. The kill comes at
// a hook point of the run (KillHere) or from the system, the moment the run would write a file beyond
// a size (KillBeyondFileSize: cut in the middle of a write, with nothing of the run's own changed).
// The child has only the thread that forked it: where the test process made worker threads before
// (Qt paints with some once a window was shown), a child that needs them waits for ever. A test that
// forks after such a start belongs in a suite of its own (a process of its own); a child that does not
// end within a minute is killed and the test fails.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

[[noreturn]] inline void KillHere()
{
    raise(SIGKILL);
    _exit(99);
}

// In the child: a write that would make any file larger than `bytes` ends the process (SIGXFSZ),
// which leaves no core file.
inline void KillBeyondFileSize(rlim_t bytes)
{
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    const rlimit size{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &size);
}

// Runs `run` in a child process; success when the child was killed there rather than ending by itself.
inline ::testing::AssertionResult RunKilled(const std::function<void()> &run)
{
    const pid_t child = fork();
    if (child < 0)
        return ::testing::AssertionFailure() << "no child process";
    if (child == 0) {
        run();
        _exit(0);
    }
    int status = 0;
    pid_t ended = 0;
    for (int waited = 0; (ended = waitpid(child, &status, WNOHANG)) == 0 && waited < 60000; waited += 5)
        usleep(5000);
    if (ended == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return ::testing::AssertionFailure() << "the run hung and was never cut";
    }
    if (ended != child)
        return ::testing::AssertionFailure() << "the child was lost";
    if (WIFSIGNALED(status) && (WTERMSIG(status) == SIGKILL || WTERMSIG(status) == SIGXFSZ))
        return ::testing::AssertionSuccess();
    if (WIFSIGNALED(status))
        return ::testing::AssertionFailure() << "the run ended by signal " << WTERMSIG(status);
    return ::testing::AssertionFailure() << "the run was not cut: it ended with " << WEXITSTATUS(status);
}
