#pragma once
// A bench whose run fails says why on stderr and ends with a non-zero exit status; the failed case
// prints no figure (Google Benchmark shows it as an error).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace bench {

inline bool &AnyRunFailed()
{
    static bool failed = false;
    return failed;
}

inline void FailRun(benchmark::State &state, const std::string &why)
{
    static std::string kept; // SkipWithError keeps the pointer
    kept = why;
    std::fprintf(stderr, "the run failed: %s\n", why.c_str());
    AnyRunFailed() = true;
    state.SkipWithError(kept.c_str());
}

} // namespace bench
