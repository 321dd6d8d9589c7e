#pragma once
// The words a user reads for a failure. A value that a field of an MMC's table refused is named by
// the MMC, the field's place in the sheet's record and the value - never by the field's name in the
// file ("f2") - and the value of a passcode field only as its mark. Any other failure keeps its words.
#include "platform/runtime/RuntimeError.h"

#include <QString>

// "MMC 832, field 3: the text "Codec name 1" has 12 characters, more than the 8 the field holds."
// With withMmc false the MMC is left out ("Field 3: ..."), for a caller that names it already.
QString DescribeFailure(const runtime::RuntimeError &error, bool withMmc = true);
