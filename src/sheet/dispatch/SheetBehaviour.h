#pragma once
// What a sheet does besides its load and save, as its group registers it with the sheet in the table
// of its sheets (SheetGroups.h: GroupSheet::behaviour) and the framework asks it (BehaviourOf). Each
// value left as it is written here is what a sheet without a rule of its own does: the catch-all's,
// which an MMC no group names gets too.
#include "sheet/dispatch/FieldCells.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

// How the load dispatcher decides, after loading, whether the sheet is empty.
enum class EmptySheetRule {
    NoTest,           // its loader reports an empty sheet itself
    ByColumns,        // Cols equals FixedCols
    ByRowsOrNoGroups, // Rows equals FixedRows, or the group selector has no entry; hint shown
    ByRows,           // Rows equals FixedRows
};

// The rows of the ports of the sheet's line types (SetPortRows), where a sheet's differ: flags.
enum PortRowsRule : unsigned {
    PortRowsAsListed = 0,
    PortRowsZubFirst = 1 << 0,      // a row of port 0 "ZUB" before the ports
    PortRowsNoType4Groups = 1 << 1, // no group port of a group of type 4 in the tenant
    PortRowsType3Groups = 1 << 2,   // the group ports of the groups of type 3 of the tenant after the ports
    PortRowsDeviceColumn = 1 << 3,  // column 2 shows the device of the port
    PortRowsBlankOnSheet = 1 << 4,  // on the sheet itself the port and number cells stay empty
};

// How the fixed cells of the sheet get their captions (SheetLayout.cpp), where its group has no code
// of its own for them (CaptionRules).
enum class SheetCaptions {
    Running,          // every fixed row cell, then the fixed columns of each later row: captions 0, 1, 2, ...
    TwoPerColumn,     // one header row, column c showing captions 2c and 2c + 1 on two lines
    TwoRows,          // two header rows, row r of column c showing caption 2c + r
    PairsAfterFixed,  // caption 1 over column 1, a pair (c, Cols + c) over each data column
    PairsEveryColumn, // a pair (c, Cols + c) over every column
};

// Toolbar buttons a sheet keeps off, whatever it shows: flags.
enum SheetButtonsOff : unsigned {
    NoButtonOff = 0,
    PrintOff = 1 << 0,
    SaveOff = 1 << 1,
    CutOff = 1 << 2,
    CopyOff = 1 << 3,
    PasteOff = 1 << 4,
};

// What the sheet's Print does.
enum class SheetPrint {
    Preview,   // the print preview
    KeyLabels, // the key labels while the sheet shows a key set (9 or 45 rows), else the preview
    Workbook,  // the sheet exported to a workbook
};

// The columns Find offers and how it looks for the text typed (frmFind).
enum class FindIn {
    Nothing,           // no column offered
    Column1,           // column 1 by its caption
    Column0,           // column 0 by its caption
    Column2,           // column 2 by its caption
    ShownColumns,      // every shown column by its caption
    ShownColumnsRow1,  // every shown column by its caption of row 1; a row matches the text in its case
    ColumnCaptions,    // a column whose caption of row 1 is the text
    Column1StepsFrom1, // column 1; row after row, each offered with columns 1 and 2
    Column1StepsFrom0, // column 1; row after row, each offered with columns 0 and 1
};

// What an on-line Save does once its tables reached the system.
enum class AfterUpload {
    StayOnLine,
    Disconnect,        // the link is ended
    DisconnectIfAsked, // the link is ended when the user asked for it at the save (DisconnectAfterUpload)
};

struct SheetBehaviour {
    // ---- its load
    // The column by which the loaded rows are put in ascending order: 1, 0, or -1 for no sort.
    int sortKeyColumn = -1;
    EmptySheetRule emptySheet = EmptySheetRule::ByRows;
    // The language text of the hint an empty sheet shows under its message (0: none). A sheet with
    // one, or with a loadHint, shows no other hint.
    qint16 emptyHint = 0;
    // The hint a load shows under the selectors, by the group index the window shows (its
    // ShownGroupIndex); an empty text shows none (nullptr: no hint of the load).
    QString (*loadHint)(qint16 groupIndex) = nullptr;
    // A row of the grid that is never shown in the clear, nor while it is typed (a passcode); -1 none.
    int passcodeRow = -1;
    unsigned portRows = PortRowsAsListed;

    // ---- its layout
    // The group selector lists the entries SetGroupList gives the sheet.
    bool groupList = false;
    // Laying the sheet out loads it (false: its selectors load it once chosen).
    bool loadsWhenDrawn = true;
    SheetCaptions captions = SheetCaptions::Running;
    // The least height of its fixed rows, in twips.
    int fixedRowHeightMin = 350;
    // The sheet is one of these sub-sheets, the first for the group selector's first entry and the
    // second for any other: it is laid out, loaded and saved as that one, whose rules its cells have
    // (the window keeps its number in DrawnAsMmc). Empty: the sheet is itself.
    QList<qint16> drawnAs = {};

    // ---- its window
    // The cells of the rows of group selector entry i have the rules of sheet entryRules[i] (entries
    // beyond the list: the sheet's own).
    QList<qint16> entryRules = {};
    // The group selector entry the sheet opens on; -1: the one its layout chose.
    int opensOnEntry = -1;
    // The group index the sheet goes by is the text of its group selector's entry.
    bool groupIndexIsText = false;
    // The language text of the hint line shown under the selectors (0: none).
    qint16 hint = 0;
    unsigned buttonsOff = NoButtonOff;
    bool findButton = false;
    FindIn findIn = FindIn::Nothing;
    SheetPrint print = SheetPrint::Preview;

    // ---- its Save on line
    // The tables an on-line Save sends, in this order, and which the sheet shows (another sheet's Save
    // that changes one makes it stale). Empty: the MMC's own table.
    QList<qint16> uploadTables = {};
    AfterUpload afterUpload = AfterUpload::StayOnLine;

    // ---- its cells
    // The cells of its grid that show stored fields (FieldCells.h) for the entry `group` of its group
    // selector, as its loader and saver walk them on the open file: a map for each table its rows are
    // records of (the map's MMC names the table). Asked while the sheet is the active one, laid out.
    // Empty: it describes none.
    std::function<QList<fieldcells::SheetMap>(qint16 mmc, qint16 group)> cells = {};
};
