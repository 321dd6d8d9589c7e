#pragma once
// Cells of the group and member sheets (a group per grid column or per row, its members below or
// beside it) turned into the values their records store, so that a Save changes only what the user
// changed. A loader shows every stored value with ShowStored (sheet/dispatch/StoredCells.h); the
// functions below then give, for one cell:
//   - the remembered stored value when the cell still shows what it was loaded with (Null, 255,
//     32767, a code without an item text, a port that has no number in the tenant: anything);
//   - otherwise the value its text stands for, with the checks of its kind. A text that cannot be
//     stored is refused with a message that names it and where it stands (SaveFailure); the caller
//     then writes nothing for that cell, and the save as a whole is not committed.
// records::SetField writes a value only when it differs from what the record holds, so an unchanged
// sheet leaves its tables byte for byte as they were.
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace groupcells {

// A grid cell: (row, column).
using Cell = QPair<int, int>;

// A port cell: a station number of tenant tenantIndex + 1. Blank stores 32767; a number that no port
// carries in the tenant is refused.
std::optional<QVariant> PortValue(const grid::FlexGrid &g, int row, int col, qint16 tenantIndex, const QString &where);

// A coded cell: the item code of its text less `offset`; blank stores `emptyValue`; a text that no
// applicable item carries is refused.
std::optional<QVariant> CodeValue(dao::Recordset &items, const grid::FlexGrid &g, int row, int col, qint16 offset,
                                  const QVariant &emptyValue, const QString &where);

// A number cell: the leading number of its text; blank stores `emptyValue`.
std::optional<QVariant> NumberValue(const grid::FlexGrid &g, int row, int col, const QVariant &emptyValue);

// A text cell: its trimmed text cut to maxBytes.
std::optional<QVariant> TextValue(const grid::FlexGrid &g, int row, int col, quint8 maxBytes);

// The members of a list of cells, packed in cell order (blank cells close up): nothing when every
// cell is unchanged (the stored members stay as they are, gaps and all). A cell left as loaded keeps
// its stored port (also one that shows empty because its port has no number in the tenant); a
// changed cell is looked up as a station number (`lookupTenant`, refused when unknown). More filled
// cells than `capacity` are refused.
struct Members {
    bool unchanged = true;
    bool refused = false;
    QList<QVariant> ports;
};
Members PackMembers(const grid::FlexGrid &g, const QList<Cell> &cells, qint16 lookupTenant, int capacity, const QString &where);
// Writes packed members into fields first .. first + capacity - 1 (32767 after the last member);
// nothing for an unchanged or refused list.
void PutMembers(dao::Recordset &rs, int firstField, int capacity, const Members &members);

// Once the Save has succeeded, `cells` show the members as written (packed; a cell beyond the last
// empty), each remembering its port, so that the sheet shows what the file holds. Nothing for an
// unchanged or refused list.
void ShowPackedWhenSaved(grid::FlexGrid &g, const QList<Cell> &cells, const Members &members, qint16 tenantIndex);

// Shows a stored port as its station number of the tenant (trimmed when `trimmed`), remembering it.
void ShowPortCell(grid::FlexGrid &g, int row, int col, const QVariant &stored, qint16 tenantIndex, bool trimmed = false);

// A refusal of the saver's own, as a language text with its arguments ("%1", "%2", ...).
void Refuse(qint16 textNumber, const char *fallback, const QStringList &args);

// The station number of a port in tenant tenantIndex + 1 found in an open recordset of table 724
// ("port_no =" the port): "" for Null, 32767, a port without a row or without a number. Rows that
// cannot be read count as a failed read (ReadStep) in the load or save that runs.
QString StationIn(dao::Recordset &numbering, const QVariant &port, qint16 tenantIndex, bool trimmed);

} // namespace groupcells
