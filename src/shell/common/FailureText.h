#pragma once
// The words a user reads for a failure. A value that a field of an MMC's table refused is named by
// the MMC, the caption its sheet shows the field under (field_caption), the field's place in the
// record and the value - never by the field's name in the file ("f2") - and the value of a passcode
// field only as its mark. Any other failure keeps its words.
#include "platform/runtime/RuntimeError.h"

#include <QString>

// "MMC 832, "Name" (field 3): the text "Codec name 1" has 12 characters, more than the 8 the field
// holds." A field the reference data gives no caption reads "field 3". With withMmc false the MMC is
// left out ("Field 3: ..." / ""Name" (field 3): ..."), for a caller that names it already.
QString DescribeFailure(const runtime::RuntimeError &error, bool withMmc = true);

// How a message names field `field` (from 0) of an MMC's table: its caption in the language of the
// texts and its place, ""Name" (field 3)", or "field 3" when the reference data names no caption.
QString FieldWords(qint16 table, int field);
