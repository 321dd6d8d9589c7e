#pragma once
// What the preview takes from a sheet window when it opens: the MMC number, the grid copy (of grdToll
// for MMC 807 and 8071 showing their second list, else of grdForm), the caption, tenant and group
// selectors, and the look-ups of captions and texts in the reference databases.
#include "print/preview/PreviewLines.h"

class frmChild;

namespace preview {

PreviewInput PreviewInputOf(const frmChild &sheet);

// The look-ups over the open reference databases: the applicable mmc_text caption of an MMC, the item
// text of an MMC in the current language, and the language texts.
void SetReferenceLookups(PreviewInput &input);

} // namespace preview
