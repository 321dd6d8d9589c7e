#pragma once
// Registers the sheet's Print: the print preview, the key label window and the workbook export.
void RegisterPrintPreviewServices();
