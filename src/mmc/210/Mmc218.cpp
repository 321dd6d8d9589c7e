// MMC 218 and MMC 219.
//
// Table 218, one record per port of the sheet: 0 port_no, 1 the device code (item code of MMC 218;
//   Null or 255: code 3). The ports are fixed by the model: 13 on models 17 and 18, 20 on 19 to 29,
//   28 to 30 elsewhere when a card of card_id 3 is fitted. Column 1 shows the port's number in
//   tenant 1 (table 724), or a fixed number when it has none. A changed device code also sets the
//   port's device in tables 724 and 9991 (the item row's number: 12 to 14; 255 for none), a changed
//   number the port's tenant1_no.
// Table 219, one record per tenant: 0 tenant_no, 1 item code of MMC 219 (Null or 255: code 0), 2 a
//   time, 3 a two-character value, 4 to 9 three periods (start, end). A time is four digits, hours
//   then minutes ("0830"), shown in two cells.
#include "mmc/210/Mmc210Group.h"

#include "mmc/common/GroupCells.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/TenantCells.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

using namespace tenantcells;

namespace mmc210 {
namespace {

// ---------------------------------------------------------------- 218

struct Port218 {
    int port;
    QString fixedNumber; // shown when the port has no number in tenant 1
};

QList<Port218> PortsOf218(bool cardFitted)
{
    if (SystemModel == 17 || SystemModel == 18)
        return {{13, QStringLiteral("361")}};
    if (Between(SystemModel, 19, 29))
        return {{20, QStringLiteral("362")}};
    if (!cardFitted)
        return {};
    return {{28, QStringLiteral("363")}, {29, QStringLiteral("364")}, {30, QStringLiteral("365")}};
}

bool OneFixedPort()
{
    return Between(SystemModel, 17, 29);
}

// What column 2 shows for a port: on models 17 to 29 a port without a record shows code 0, elsewhere
// code 3; Null and 255 show code 3.
qint16 Default218(bool hasRecord)
{
    return (!hasRecord && OneFixedPort()) ? 0 : 3;
}

// Nothing when table 724 cannot be read.
std::optional<QString> Number724(int port)
{
    dao::Recordset rs = OpenSheetRows(724, QStringLiteral("port_no = %1").arg(port));
    if (!rs.IsOpen())
        return std::nullopt;
    const QString number = rs.EOF() ? QString() : StoredText(rs.Value(2));
    rs.Close();
    return number;
}

// Nothing when table 999 cannot be read.
std::optional<bool> CardFitted()
{
    dao::Recordset rs = OpenSheetRows(999, QStringLiteral("card_id = 3"));
    if (!rs.IsOpen())
        return std::nullopt;
    const bool fitted = !rs.EOF();
    rs.Close();
    return fitted;
}

// The device of a code: the number of the code's item row (Null: no device, 255).
QVariant DeviceOfCode(dao::Recordset &items, qint16 code)
{
    const qint16 device = GetItemNumber(items, code);
    return QVariant(int(device == 32767 ? 255 : device));
}

// Sets field 1 (and, for 724, tenant1_no) of the port's record in `table`; a port without a record
// there is left alone.
void SetPortDevice(qint16 table, int port, const std::optional<QVariant> &device, const std::optional<QString> &number)
{
    SaveStep([&] {
        dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM %1 WHERE port_no = %2").arg(table).arg(port));
        if (!rs.IsOpen())
            return;
        if (rs.EOF())
            return;
        rs.Edit();
        if (device)
            records::SetField(rs, 1, *device);
        if (number)
            records::SetField(rs, 2, *number);
        rs.Update();
        rs.Close();
    });
}

// Language texts of a door-phone number that cannot be stored: %1 the column, %2 the number, %3 the
// port that has it / the door-phone port.
constexpr qint16 TextNumberTaken = 12611;
constexpr qint16 TextNoNumberingRow = 12612;

// The port other than `ownPort` that has `number` in the numbering (either tenant); none when free.
// When table 724 cannot be read, the save has failed already: no port is named.
std::optional<int> OtherPortWith(const QString &number, int ownPort)
{
    dao::Recordset rs = OpenSheetRows(724, QStringLiteral("tenant1_no = %1 OR tenant2_no = %1").arg(dao::SqlString(number)));
    if (!rs.IsOpen())
        return std::nullopt;
    std::optional<int> other;
    for (; !rs.EOF() && !other; rs.MoveNext()) {
        const int port = runtime::CInt(rs.Value(0));
        if (port != ownPort)
            other = port;
    }
    rs.Close();
    return other;
}

// Nothing when table 724 cannot be read.
std::optional<bool> HasNumberingRow(int port)
{
    dao::Recordset rs = OpenSheetRows(724, QStringLiteral("port_no = %1").arg(port));
    if (!rs.IsOpen())
        return std::nullopt;
    const bool found = !rs.EOF();
    rs.Close();
    return found;
}

// ---------------------------------------------------------------- 219

constexpr qint16 TextBadTime = 11807;  // %1:%2 (%3) is not a time of day
constexpr qint16 TextBadRings = 12523; // %1 the column: "%2" is not a number of one or two digits

bool IsNumber(const QString &text, int low, int high)
{
    if (text.isEmpty() || text.size() > 2)
        return false;
    for (const QChar ch : text)
        if (!ch.isDigit())
            return false;
    const int v = text.toInt();
    return v >= low && v <= high;
}

// The value to store for a time typed as hours h and minutes m: Null when either is empty, else four
// digits; nothing when it is not a time of day.
std::optional<QVariant> TimeToStore(const QString &hCell, const QString &mCell, const QString &where)
{
    const QString h = runtime::Trim(hCell);
    const QString m = runtime::Trim(mCell);
    if (h.isEmpty() || m.isEmpty())
        return QVariant();
    if (!IsNumber(h, 0, 23) || !IsNumber(m, 0, 59)) {
        QString text =
            GetLangTextOr(TextBadTime, QStringLiteral("%1:%2 (%3) is not a time of day: hours are 0 to 23, minutes 0 to 59."));
        SaveFailure(text.arg(h, m, where));
        return std::nullopt;
    }
    return QVariant(h.rightJustified(2, QLatin1Char('0')) + m.rightJustified(2, QLatin1Char('0')));
}

QString Caption219(grid::FlexGrid &g, int col)
{
    QString a = runtime::Trim(g.TextMatrix(0, col));
    const QString b = runtime::Trim(g.TextMatrix(g.FixedRows() - 1, col));
    if (!b.isEmpty() && b != a)
        a = a.isEmpty() ? b : a + QLatin1Char(' ') + b;
    return Where(219, a);
}

} // namespace

namespace {

std::optional<QList<Row218>> Rows218(dao::Recordset &items, dao::Recordset &table, bool cardFitted)
{
    QList<Row218> rows;
    for (const Port218 &p : PortsOf218(cardFitted)) {
        Row218 row;
        row.port = p.port;
        const std::optional<QString> number = Number724(p.port);
        if (!number)
            return std::nullopt;
        row.storedNumber = *number;
        row.number = row.storedNumber.isEmpty() ? p.fixedNumber : row.storedNumber;
        // A port without a record shows a default that is saved as its code.
        const bool found = portsheet::FindPort(table, QString::number(p.port), true);
        const QVariant stored = found ? table.Value(1) : QVariant();
        row.device = CodeShown(items, stored, Default218(found));
        row.storedDevice = found ? stored : QVariant(Default218(false));
        rows << row;
    }
    return rows;
}

} // namespace

std::optional<QList<Row218>> Rows218(dao::Recordset &items)
{
    dao::Recordset table = OpenSheetRows(218);
    if (!table.IsOpen())
        return std::nullopt;
    std::optional<bool> fitted = false;
    if (!OneFixedPort())
        fitted = CardFitted();
    if (!fitted)
        return std::nullopt;
    const std::optional<QList<Row218>> rows = Rows218(items, table, *fitted);
    table.Close();
    return rows;
}

void Load218(dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset table = OpenSheetRows(218);
    std::optional<bool> fitted = false;
    if (!table.IsOpen())
        return;
    if (!OneFixedPort() && !(LoadStep([&] { fitted = CardFitted(); }) && fitted))
        return;
    LoadStep([&] { g->Clear(1); });
    QList<Row218> rows;
    LoadStep([&] { rows = Rows218(items, table, *fitted).value_or(QList<Row218>()); });
    LoadStep([&] { g->SetRows(g->FixedRows() + rows.size()); });
    for (int i = 0; i < rows.size(); ++i) {
        const int r = g->FixedRows() + i;
        const Row218 &row = rows[i];
        LoadStep([&] {
            g->SetTextMatrix(r, 0, QString::number(row.port));
            ShowStored(*g, r, 1, row.number, row.storedNumber);
            ShowStored(*g, r, 2, row.device, row.storedDevice);
        });
    }
    LoadStep([&] { table.Close(); });
}

void Save218(dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        const SavingRow saving(r);
        const QString portText = runtime::Trim(g->TextMatrix(r, 0));
        if (portText.isEmpty())
            continue; // a row without a port carries nothing
        const int port = int(runtime::Val(portText));
        const QString where = Where(218, runtime::Trim(g->TextMatrix(r, 1)));
        std::optional<QVariant> changedCode;
        RewriteRecord(
            218, QStringLiteral("port_no = %1").arg(port),
            [&](const QVariantList &) {
                QMap<int, QVariant> set{{0, port}};
                if (const auto stored = StoredValue(*g, r, 2)) {
                    set.insert(1, *stored);
                    return set;
                }
                changedCode = CodeToStore(items, g->TextMatrix(r, 2), 3, where);
                if (changedCode)
                    set.insert(1, *changedCode);
                return set;
            },
            r);
        // The number of column 1, when changed, becomes the port's number in tenant 1.
        std::optional<QString> number;
        SaveStep([&] {
            if (KeepsStoredValue(*g, r, 1))
                return;
            const QString typed = runtime::Trim(g->TextMatrix(r, 1));
            // The number joins the numbering: it must be free there, and the port must have its row.
            const QString column = runtime::Trim(g->TextMatrix(0, 1));
            if (!typed.isEmpty())
                if (const std::optional<int> other = OtherPortWith(typed, port)) {
                    SaveFailure(GetLangText(TextNumberTaken).arg(column, typed, QString::number(*other)));
                    return;
                }
            const std::optional<bool> hasRow = HasNumberingRow(port);
            if (!hasRow)
                return; // counted in the save already
            if (!*hasRow) {
                SaveFailure(GetLangText(TextNoNumberingRow).arg(column, typed, QString::number(port)));
                return;
            }
            number = typed;
        });
        std::optional<QVariant> device;
        if (changedCode)
            device = DeviceOfCode(items, qint16(runtime::CLng(*changedCode)));
        if (number || device) {
            SetPortDevice(724, port, device, number);
            if (device)
                SetPortDevice(9991, port, device, std::nullopt);
        }
    }
}

bool Has219Setting()
{
    return !Between(SystemModel, 9, 12);
}

QPair<QString, QString> TimeCells(const QVariant &stored)
{
    const QString t = StoredText(stored);
    if (t.size() < 3)
        return {};
    if (t.size() == 4)
        return {t.left(2), t.mid(2, 2)};
    return {t.left(1), t.mid(1, 2)};
}

std::optional<bool> Offers219Row(qint16 index1)
{
    dao::Recordset rs;
    if (Between(SystemModel, 13, 16) || Between(SystemModel, 30, 37))
        rs = OpenSheetRows(QStringLiteral("SELECT * FROM 999 "));
    else if (Between(SystemModel, 1, 8))
        rs = OpenSheetRows(999, QStringLiteral("card_id = 41"));
    else
        rs = OpenSheetRows(219, QStringLiteral("tenant_no = %1").arg(index1));
    if (!rs.IsOpen())
        return std::nullopt;
    const bool offered = !rs.EOF();
    rs.Close();
    return offered;
}

void Load219(qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 219 WHERE tenant_no = %1").arg(index1));
    if (!rs.IsOpen())
        return;
    // Without the setting the sheet has no data row (the empty-sheet message tells so, and Save stays
    // off).
    if (!Has219Setting()) {
        LoadStep([&] { g->SetRows(g->FixedRows()); });
        LoadStep([&] { rs.Close(); });
        return;
    }
    const int row = g->FixedRows();
    LoadStep([&] { g->Clear(1); });
    if (rs.EOF()) {
        bool offered = false;
        LoadStep([&] { offered = Offers219Row(index1).value_or(false); });
        if (!offered) {
            LoadStep([&] { g->SetRows(row); });
        } else {
            LoadStep([&] { g->SetRows(row + 1); });
            LoadStep([&] { g->SetTextMatrix(row, 0, GetItemText(items, 0)); });
            for (int c = 1; c < g->Cols(); ++c)
                LoadStep([&] { g->SetTextMatrix(row, c, QString()); });
        }
        LoadStep([&] { rs.Close(); });
        return;
    }
    LoadStep([&] { ShowStored(*g, row, 0, CodeShown(items, rs.Value(1), 0), rs.Value(1)); });
    // Both cells of a time remember the stored time.
    auto time = [&](int field, int hoursCol) {
        LoadStep([&] {
            const QPair<QString, QString> cells = TimeCells(rs.Value(field));
            ShowStored(*g, row, hoursCol, cells.first, rs.Value(field));
            ShowStored(*g, row, hoursCol + 1, cells.second, rs.Value(field));
        });
    };
    time(2, 1);
    LoadStep([&] { portsheet::ShowText(*g, row, 3, rs.Value(3)); });
    for (int f = 4; f <= 9; ++f)
        time(f, 2 * f - 4);
    LoadStep([&] { rs.Close(); });
}

void Save219(qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    const int row = g->FixedRows();
    if (g->Rows() <= row || g->Cols() < 16)
        return; // no data row: nothing to save
    // A tenant without a record is offered an empty row: it gets a record only when the user changed
    // that row.
    RewriteRecord(
        219, QStringLiteral("tenant_no = %1").arg(index1),
        [&](const QVariantList &) {
            QMap<int, QVariant> set{{0, index1}};
            if (const auto code = groupcells::CodeValue(items, *g, row, 0, 0, 0, Caption219(*g, 0)))
                set.insert(1, *code);
            auto time = [&](int field, int hoursCol) {
                const auto stored = StoredValue(*g, row, hoursCol);
                if (stored && KeepsStoredValue(*g, row, hoursCol + 1))
                    set.insert(field, *stored);
                else if (const auto value = TimeToStore(g->TextMatrix(row, hoursCol), g->TextMatrix(row, hoursCol + 1),
                                                        Caption219(*g, hoursCol)))
                    set.insert(field, *value);
            };
            time(2, 1);
            const QString value = runtime::Trim(g->TextMatrix(row, 3));
            if (const auto stored = StoredValue(*g, row, 3))
                set.insert(3, *stored);
            else if (value.isEmpty())
                set.insert(3, QVariant());
            else if (IsNumber(value, 0, 99))
                set.insert(3, value.size() == 1 ? QStringLiteral("0") + value : value);
            else // never a letter padded to "0a" nor a number cut to its first two digits
                SaveFailure(GetLangText(TextBadRings).arg(Caption219(*g, 3), value));
            for (int f = 4; f <= 9; ++f)
                time(f, 2 * f - 4);
            return set;
        },
        row);
}

} // namespace mmc210
