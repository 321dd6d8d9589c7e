#pragma once
// What a sheet's print uses, as the group of the sheet registers it (RegisterPrintRoute in its
// MmcNNNGroup.cpp) and the print layer asks it: the printer of its preview, the writer of its section
// of the print file and the columns a print range chooses by. The printers and writers are named by
// their numbers here, as the print layer (print/preview PreviewDispatch, print/file PrintFile) knows
// them; a sheet no group registered a print for has none: the start of the program refuses it
// (UnsetHooks), and its preview and section are never quietly another sheet's.
#include <QList>
#include <QtGlobal>

#include <optional>

struct PrintRoute {
    int preview = 0; // the printer of its preview: 100, 110, 200, 300, 400, 500, 600, 700, 720, 740, 800, 830, 850
    int file = 0;    // the writer of its section of the print file: 100, 110, 120, ... 850, 900, 8311
    // The column that holds a row's key when a print range is chosen on the sheet (frmSelect): 0 or 1.
    int rangeKeyColumn = 1;
    // A print range chooses the sheet's columns, not its rows.
    bool selectsColumns = false;

    bool operator==(const PrintRoute &) const = default;
};

// Registers the print of each number. A number registered again with another print is refused
// (std::logic_error): each sheet has one print; the same print again is no change.
void RegisterPrintRoute(const QList<qint16> &numbers, const PrintRoute &print);
// The numbers first to last, for a register of a run of sheets.
QList<qint16> SheetNumbers(qint16 first, qint16 last);

// The print registered for an MMC number; none for a number no group registered one for.
std::optional<PrintRoute> PrintRouteOf(qint16 mmc);
// Every number with a print registered, in ascending order.
QList<qint16> SheetsWithPrintRoute();
// The numbers the registered groups serve (their tables name them) that have no print registered.
QList<qint16> SheetsWithoutPrintRoute();
