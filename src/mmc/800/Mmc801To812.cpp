// The sheets of one value cell (MMC 801, 809, 811, 812) and the MMCs open to each tenant (MMC 802).
//
// Table 801, one record:  0 passcode  the system passcode (4 characters), which the log-in of the
//                                     older link protocol and the telephone system itself need
// Table 809, one record:  0 code      item code of MMC 809; Null or 255: code 1
// Table 811, one record:  0 code      the one-time choice last saved; never shown
// Table 812, one record:  0 country   the system's country (item code of MMC 812); Null or 255: code 1
// Table 802, one record per MMC:
//   0 mmc_no   the MMC number as three characters
//   1 tenant1  1 when the MMC is open to the users of the first tenant (their MMC tree), else 0
//   2 tenant2  the same for the second tenant; Null or 255: the MMC's catalogue default
//
// The system passcode is never shown: the cell reads "****" when a passcode is stored and the row is
// masked while the user types. A save writes it only when the user typed a new one.
#include "mmc/800/Mmc800Group.h"
#include "mmc/800/Sheets800.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/WriteStyles.h"
#include "shell/common/Passcodes.h"

#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

using namespace sheets800;

namespace mmc800 {

namespace {

constexpr int PasscodeLength = 4;
const QString &StoredMark = PasscodeMark;

bool IsSystemPasscode(const QString &text)
{
    return text.size() == PasscodeLength && !text.contains(QLatin1Char(' '));
}

// The first record's field 0 (Null without a record), and whether the table has one.
QVariant FirstValue(dao::Recordset &rs, bool *has = nullptr)
{
    QVariant v;
    bool found = false;
    LoadStep([&] {
        if (!rs.EOF()) {
            found = true;
            v = rs.Value(0);
        }
    });
    if (has)
        *has = found;
    return v;
}

} // namespace

void Load801()
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(801);
    LoadStep([&] { g->Clear(1); });
    const QVariant stored = FirstValue(rs);
    LoadStep([&] { ShowStored(*g, 1, 0, PasscodeCellText(stored), stored); });
    LoadStep([&] { rs.Close(); });
}

void Save801()
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(801);
    if (!rs.IsOpen())
        return;
    std::optional<QString> passcode;
    // Only a passcode the user typed is ever written: a cell left as it was (the stored passcode, or
    // none at all) writes nothing.
    if (!KeepsStoredValue(*g, 1, 0)) {
        const QString typed = CellText(*g, 1, 0);
        if (typed.isEmpty())
            SaveFailure(GetLangText(PasscodeEmptyText).arg(PasscodeLength));
        else if (!IsSystemPasscode(typed))
            SaveFailure(GetLangText(PasscodeLengthText).arg(PasscodeLength));
        else
            passcode = typed;
    }
    if (passcode)
        WriteFirst(rs, Fields{QVariant(*passcode)});
    SaveStep([&] { rs.Close(); });
}

// 809, 811, 812: one coded value in cell (1, 0).
void LoadOneCode(qint16 mmc, dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(mmc);
    if (mmc == 811) {
        // A one-time choice: always offered from its first item. The choice stored last stays behind
        // the offer, so that a Save that does not change the offer writes nothing.
        LoadStep([&] { g->Clear(1); });
        bool stored = false;
        const QVariant last = FirstValue(rs, &stored);
        LoadStep([&] {
            if (stored)
                ShowStored(*g, 1, 0, GetItemText(items, 0), last);
            else
                g->SetTextMatrix(1, 0, GetItemText(items, 0));
        });
        LoadStep([&] { rs.Close(); });
        return;
    }
    if (mmc == 809)
        LoadStep([&] { g->Clear(1); });
    bool has = false;
    const QVariant stored = FirstValue(rs, &has);
    LoadStep([&] {
        if (has)
            ShowCode(*g, 1, 0, items, stored, 1);
        else
            g->SetTextMatrix(1, 0, GetItemText(items, 1));
    });
    LoadStep([&] { rs.Close(); });
}

void SaveOneCode(qint16 mmc, dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(mmc);
    if (!rs.IsOpen())
        return;
    const std::optional<QVariant> value = CellValue(*g, 1, 0, [&]() -> std::optional<QVariant> {
        if (mmc == 809 && CellText(*g, 1, 0).isEmpty())
            return QVariant(1);
        return CodeOf(items, CellText(*g, 1, 0), RowCaption(*g, 0));
    });
    if (value)
        WriteFirst(rs, Fields{*value});
    SaveStep([&] { rs.Close(); });
}

// ---------------------------------------------------------------- 802

namespace {

bool IsMmcNumber(const QString &text)
{
    if (text.isEmpty() || text.size() > 3)
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QString Criterion802(const QString &mmc)
{
    return QStringLiteral("mmc_no = ") + dao::SqlString(mmc);
}

// The MMC number the sheet shows for an entry of MmcList (the first three digits of its name); 0 for none.
int Number802(const MmcEntry &entry)
{
    return entry.EntryName.isEmpty() ? 0 : int(runtime::Val(entry.EntryName.left(3)));
}

qint16 Default802(const MmcEntry &entry)
{
    return entry.Flag16Set ? 1 : 0;
}

} // namespace

std::optional<qint16> DefaultCode802(int mmc)
{
    for (const MmcEntry &entry : MmcList)
        if (mmc > 0 && Number802(entry) == mmc)
            return Default802(entry);
    return std::nullopt;
}

void Load802(qint16 tenant, qint16 group, dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(802);
    LoadStep([&] { g->Clear(1); });
    const int first = int(runtime::Val(GroupText(group)));
    const int field = tenant + 1;
    int row = g->FixedRows();
    for (const MmcEntry &entry : MmcList) {
        const int n = Number802(entry);
        if (n == 0 || n < first || n > first + 99 || first <= 0)
            continue;
        LoadStep([&] {
            if (g->Rows() <= row)
                g->SetRows(row + 1);
            g->SetTextMatrix(row, 0, QString::number(n));
            bool found = false;
            QVariant stored;
            LoadStep([&] {
                rs.FindFirst(Criterion802(QString::number(n)));
                found = !rs.NoMatch();
                if (found)
                    stored = FieldOf(rs, field);
            });
            const qint16 byDefault = Default802(entry);
            if (found)
                ShowCode(*g, row, 1, items, stored, byDefault);
            else // an MMC without a record gets one when its row is changed
                g->SetTextMatrix(row, 1, GetItemText(items, byDefault));
        });
        ++row;
    }
    LoadStep([&] { g->SetRows(row); });
    LoadStep([&] { rs.Close(); });
}

void Save802(qint16 tenant, dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    const int field = tenant + 1;
    struct Change {
        QString mmc;
        QVariant code;
    };
    QList<Change> changes;
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        const SavingRow saving(r);
        const QString mmc = CellText(*g, r, 0);
        if (!IsMmcNumber(mmc)) {
            SaveFailure(GetLangText(MmcNumberText).arg(mmc));
            continue;
        }
        // Only the rows the user changed are written: an MMC can be shown in several rows (its
        // sheets share the first three digits), and a row left as it was must not undo the edit of
        // another.
        if (!CellChanged(*g, r, 1))
            continue;
        const std::optional<QVariant> code =
            CodeOf(items, CellText(*g, r, 1), ColumnCaption(*g, 1), 0, portsheet::CodeRange{0, 1});
        if (!code)
            continue;
        bool conflict = false;
        for (const Change &c : changes)
            conflict = conflict || (c.mmc == mmc && !records::SameValue(c.code, *code));
        if (conflict)
            SaveFailure(GetLangText(TwoValuesText).arg(mmc));
        changes.append({mmc, *code});
    }
    // The other rows of a changed MMC show what is saved for it.
    for (int r = g->FixedRows(); r < g->Rows(); ++r)
        for (const Change &c : changes)
            if (c.mmc == CellText(*g, r, 0) && !CellChanged(*g, r, 1))
                SaveStep([&] { g->SetTextMatrix(r, 1, GetItemText(items, qint16(runtime::CInt(c.code)))); });
    // Every value was checked; the first record of each MMC takes the change, the other tenant's
    // field and any further record of the MMC stay as they are.
    for (const Change &c : changes) {
        SaveStep([&] {
            dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 802 WHERE ") + Criterion802(c.mmc));
            if (!rs.IsOpen())
                return;
            writes::WriteRecord(
                rs, QString(), {{0, c.mmc}}, [&](dao::Recordset &record, bool) { records::SetField(record, field, c.code); },
                writes::AddMissing); // the MMC's record of a changed row
            rs.Close();
        });
    }
}

} // namespace mmc800
