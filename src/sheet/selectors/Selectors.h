#pragma once
// The tenant selector cboTenant and the group selector cboGroup of a sheet window: what happens when
// the user picks another entry (save question, on-line fetch of an MMC 709 sub-sheet, reload, a new
// layout, or only marking the sheet modified), Enter typed into the group selector, and the reduced
// layout RedrawSheet used when a group choice switches the window to another table (709 <-> 7091 /
// 7092, 1081 <-> 1082).
//
// The window's hidden labels lblIndex1 and lblIndex2 hold the tenant and group index of the data in
// the grid; each handler writes the new index before it reloads. A click raised while the window's
// SelectorUpdating is set does nothing, except the group click of MMC 803, whose slot data are loaded
// by the click its group list raises.
//
// Save question: when SheetModified is -1, text 2010 (title 2011, Yes/No). Yes saves either through
// the toolbar Save (MMC 709, 7091, 7092, 845, 1081/1082) or directly with SaveForEachMMC for the
// indexes of the data in the grid. When that save does not succeed, the choice is taken back: the
// selector shows the entry of the data in the grid again, nothing is reloaded and SheetModified
// stays -1, so no edit is lost.
#include <QtGlobal>

class frmChild;

// Connects the selectors of the window: a change of the selected entry of cboTenant / cboGroup runs
// the click handler; Enter in cboGroup's text runs cboGroup_KeyDown. The selectors take typed text
// without adding it to their lists.
void ConnectSelectorEvents(frmChild &sheet);

void cboGroup_Click(frmChild &sheet);
void cboTenant_Click(frmChild &sheet);
// Only the key code is read; only Enter (13) on MMC 105, 304, 314, 433, 722 and 3141 does anything.
void cboGroup_KeyDown(frmChild &sheet, int keyCode, int shift);
// The keys leave cboGroup's text on those sheets (its typing ends without Enter): a station typed there
// is chosen as Enter chooses it; a text the list lacks is refused (text 2012) and the box shows the
// station the sheet shows again, never a station the grid does not show.
void cboGroup_TypingEnded(frmChild &sheet);

// Lays out grdForm for `mmc` from its sheet_draw row and mmc_text captions (general caption rule
// only), then SetGroupList (except for 1081 and 1082; an error there is ignored) and the load. The
// selectors are left as they are. Without an applicable sheet_draw row: message 2340 (title 2341)
// and nothing else changes. Returns false in that case.
bool RedrawSheet(frmChild &sheet, qint16 mmc, qint16 tenantIndex, qint16 groupIndex);
// The same on the active sheet window.
void RedrawSheet(qint16 mmc, qint16 tenantIndex, qint16 groupIndex);

// The capacity limit of the MMC 606 group choice by SystemModel: 150, 250, 30 or 50.
int Mmc606Limit(int model);
