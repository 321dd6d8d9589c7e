#pragma once
// What the converters to 500LP share inside: the guard that turns a failing database operation into
// a failure of the run naming the MMC and the step.
#include "dbtools/conversion/ConvTypes.h"

namespace conversion::lp {

// Runs one step; a failing operation fails the run with the MMC, the step and the database's words.
template <class F>
void Guarded(const ConvRun &run, qint16 mmc, const QString &step, F &&body)
{
    try {
        body();
    } catch (const ConvFailure &) {
        throw;
    } catch (const runtime::RuntimeError &e) {
        run.Fail(mmc, step, e.Description());
    }
}

} // namespace conversion::lp
