#pragma once
// The MMC list and the MMC tree of the main window.
//
// LoadMmcList builds a list of MmcEntry from TREE_TEXT of SheetInfoDb: SUPER users get every
// applicable row whose flag has the list bit, in mmc_name order; ADMIN users get, for list bit 1,
// the MMCs that table 802 of SystemDb enables for tenant 1 (in the order of their numbers there), and
// for any other bit a copy of MmcList. BuildMmcTree fills tvTreeView from MmcList, grouped by
// function or by hundreds (TreeByFunction); ShowMmcTree shows the tree pane.
#include "shell/common/Globals.h"

#include <QList>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

// List bits of TREE_TEXT.flag.
inline constexpr quint8 ListBitTree = 1;
inline constexpr quint8 ListBitPrintFile = 2;
inline constexpr quint8 ListBitUpload = 4;
inline constexpr quint8 ListBitDownload = 8;
inline constexpr quint8 FlagBit16 = 16;

// A list holds at most this many entries (EntryIndex is a byte); rows beyond are left out.
inline constexpr int MaxMmcEntries = 256;

// Rebuilds `list`: one empty element first, then the entries (the first entry overwrites the empty
// element). Run-time failures (a missing table) reach the caller. A list that is not kept by its byte
// index (the print dialog's) may pass a larger maxEntries.
void LoadMmcList(quint8 listBit, QList<MmcEntry> &list, int maxEntries = MaxMmcEntries);

// Whether the 802 row holding the MMC number `enabled` (trimmed) enables the catalogue row named
// `mmcName`: the same MMC number, or a four-digit sub-sheet of a three-digit MMC (830 enables 8301).
// A number that is not all digits enables nothing.
bool IsEnabledBy802Row(const QString &mmcName, const QString &enabled);

// Clears the main window's tvTreeView and fills it from MmcList. Errors are ignored step by step.
void BuildMmcTree();
// The same on a given tree (the main window's procedure calls it with tvTreeView).
void BuildMmcTree(QTreeWidget *tree);

// Sets lblMode (text 6000 by function, 6001 by hundreds), builds the tree, stores the grouping in
// FORMDEF "MENUDISPLAY" ("1" / "0") and shows the tree pane picForm.
void ShowMmcTree();

// The node key of a tree item ("st5", "MMC300", ...), "" for none.
QString NodeKey(const QTreeWidgetItem *node);
// True for the node of an MMC entry (a key of 3 to 5 characters: the group's key and the entry's
// index), false for a group node ("st", "MMC300") and for none.
bool IsEntryNode(const QTreeWidgetItem *node);
// The item of a key in the tree, nullptr when there is none.
QTreeWidgetItem *FindNode(QTreeWidget *tree, const QString &key);

// The function key of a tree group 1..8 ("st", "tr", "co", "sy", "gr", "on", "ht", "da"); "" for others.
QString GroupKey(int group);
