/*
 * Converts cell texts to stored codes and ports and back, and rewrites one record from such
 * values. A text that matches no choice or station is reported as a SaveFailure and yields
 * nothing; RewriteRecord then asks the current SaveContext whether the save has failed and gives
 * up before it writes. SavingACell chooses between two forms of a refusal: one with the place the
 * caller passes as where, and a shorter one without it. tenantIndex counts from 0, while the
 * messages show it plus 1.
 */
#include "mmc/common/TenantCells.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/WriteStyles.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

namespace tenantcells {
namespace {

constexpr qint16 TextNotAChoice = 11800;    // "%1" is not one of the choices (%2).
constexpr qint16 TextNoSuchStation = 11801; // There is no station %1 in tenant %2 (%3). ...
constexpr qint16 TextWhere = 11810;         // MMC %1
constexpr qint16 TextWhereDetail = 11811;   // MMC %1, %2
constexpr qint16 TextStationRow = 11812;    // station %1 (port %2)
// The same refusals in a cell the save names itself (SavingCell).
constexpr qint16 TextNotACellChoice = 2531;    // "%1" is not one of the cell's choices.
constexpr qint16 TextNoSuchStationHere = 2532; // There is no station %1 in tenant %2. ...
constexpr qint16 TextNotANumberHere = 2533;    // "%1" is not a number from %2 to %3.

} // namespace

QString CodeShown(dao::Recordset &items, const QVariant &stored, qint16 defaultCode)
{
    if (IsNotSetByte(stored))
        return GetItemText(items, defaultCode);
    const qint16 code = qint16(runtime::CLng(stored));
    const QString text = GetItemText(items, code);
    // The number keeps an unknown code visible: a stored 7 without an item text shows "7". A blank
    // cell would look like an emptied one, which CodeToStore turns into emptyValue.
    return text.isEmpty() ? QString::number(code) : text;
}

void RefuseChoice(const QString &text, const QString &where)
{
    if (SavingACell()) {
        SaveFailure(NotACellChoiceText(text));
        return;
    }
    SaveFailure(GetLangTextOr(TextNotAChoice, "\"%1\" is not one of the choices (%2).").arg(runtime::Trim(text), where));
}

QString NotACellChoiceText(const QString &text)
{
    return GetLangTextOr(TextNotACellChoice, "\"%1\" is not one of the cell's choices.").arg(runtime::Trim(text));
}

QString NoStationText(const QString &station, qint16 tenantIndex)
{
    // The index is raised by one for the user: tenantIndex 0 reads as tenant 1.
    return GetLangTextOr(TextNoSuchStationHere, "There is no station %1 in tenant %2. Choose a station that exists.")
        .arg(runtime::Trim(station), QString::number(tenantIndex + 1));
}

QString NotANumberText(const QString &text, double low, double high)
{
    // QString::number writes whole bounds without decimals, so 1.0 and 10.0 read as "from 1 to
    // 10".
    return GetLangTextOr(TextNotANumberHere, "\"%1\" is not a number from %2 to %3.")
        .arg(runtime::Trim(text), QString::number(low), QString::number(high));
}

std::optional<QVariant> CodeToStore(dao::Recordset &items, const QString &cell, const QVariant &emptyValue, const QString &where)
{
    const QString text = runtime::Trim(cell);
    if (text.isEmpty())
        return emptyValue;
    // The text is checked before its code is fetched, so a text outside the list ends as a refusal
    // and never reaches GetItemCode.
    if (!portsheet::IsItemText(items, text)) {
        RefuseChoice(text, where);
        return std::nullopt;
    }
    return QVariant(GetItemCode(items, text));
}

QString PortShown(const QVariant &stored, qint16 tenantIndex, bool trimmed)
{
    const QString number = portsheet::StationOfPort(stored, tenantIndex);
    // A blank station number becomes a truly empty string even when trimmed is false; otherwise
    // the untrimmed form keeps whatever padding StationOfPort gave it.
    if (runtime::Trim(number).isEmpty())
        return QString();
    return trimmed ? runtime::Trim(number) : number;
}

std::optional<QVariant> PortToStore(const QString &cell, qint16 tenantIndex, const QString &where)
{
    const QString text = runtime::Trim(cell);
    if (text.isEmpty())
        return QVariant(qint16(32767));
    // Tells two empty results apart: a numbering that could not be read, and a numbering that was
    // read but has no such station. Just the second is reported here as a missing station.
    bool unread = false;
    if (const std::optional<qint16> port = portsheet::PortOfStation(text, tenantIndex, &unread))
        return QVariant(*port);
    if (unread)
        return std::nullopt; // the numbering that could not be read is what the save is refused for
    if (SavingACell()) {
        SaveFailure(NoStationText(text, tenantIndex));
        return std::nullopt;
    }
    SaveFailure(GetLangTextOr(TextNoSuchStation, "There is no station %1 in tenant %2 (%3). Choose a station that exists.")
                    .arg(text, QString::number(tenantIndex + 1), where));
    return std::nullopt;
}

std::optional<qint16> PortOfStationAnyTenant(const QString &station)
{
    // A station number present in both tenants gives the port of the first; the second is searched
    // only when the first has none.
    if (const std::optional<qint16> port = portsheet::PortOfStation(station, 0))
        return port;
    return portsheet::PortOfStation(station, 1);
}

void RewriteRecord(qint16 table, const QString &where, const std::function<QMap<int, QVariant>(const QVariantList &old)> &fill,
                   int gridRow)
{
    const QString condition = QStringLiteral(" FROM %1 WHERE %2").arg(table).arg(where);
    dao::Recordset selected;
    selected = OpenSheetRows(QStringLiteral("SELECT *") + condition);
    if (!selected.IsOpen())
        return;
    // Stays 0 when the count cannot be read. That looks like "no record" to fill, but the failed
    // step is recorded in the save, so the check after fill returns before anything is added.
    int count = 0;
    SaveStep([&] { count = selected.RecordCount(); });
    // The fields are copied before the recordset is closed, because fill and the comparison below
    // work on the old values afterwards.
    const QVariantList old = count > 0 ? portsheet::FieldsOf(selected, 0, selected.FieldCount()) : QVariantList();
    SaveStep([&] { selected.Close(); });

    const QMap<int, QVariant> changes = fill(old);
    if (SaveContext *save = SaveContext::Current(); save && save->Failed())
        return; // a refused cell: nothing of this record is written
    if (count > 0) {
        bool same = true;
        // A field index beyond the fields read counts as a difference: with 3 old fields, a change
        // to field 5 leads to the write. An empty set of changes counts as the same.
        for (auto it = changes.cbegin(); it != changes.cend() && same; ++it)
            same = it.key() < old.size() && records::SameValue(old[it.key()], it.value());
        if (same)
            return; // the stored record already holds every value: the table is not opened again
    }
    // The first selected record is edited where a field differs; without one, a record is added only
    // for something to store that the user changed.
    const bool addMissing = !changes.isEmpty() && (gridRow < 0 || RowChangedSinceLoad(gridRow));
    // Selects the record again, as the first recordset is closed by now. No key fields are passed,
    // so an added record gets just the fields in changes; fill must include those that where
    // selects by, or the next save will not find the record.
    writes::UpdateInPlace(
        table, where, {}, {},
        [&](dao::Recordset &rs, bool) {
            for (auto it = changes.cbegin(); it != changes.cend(); ++it)
                records::SetField(rs, it.key(), it.value());
        },
        addMissing);
}

QString Where(qint16 mmc, const QString &detail)
{
    if (detail.isEmpty())
        return GetLangTextOr(TextWhere, "MMC %1").arg(mmc);
    // Both arguments are filled in by one arg call, so a percent sign followed by a digit inside
    // detail is not taken for a placeholder.
    return GetLangTextOr(TextWhereDetail, "MMC %1, %2").arg(QString::number(mmc), detail);
}

QString RowWhere(qint16 mmc, const grid::FlexGrid &g, int row)
{
    // The row caption is completed first and then set into the MMC text: port 5 with station 101
    // on MMC 2 gives "MMC 2, station 101 (port 5)" in the fallback wording.
    QString detail = GetLangTextOr(TextStationRow, QStringLiteral("station %1 (port %2)"));
    return Where(mmc, detail.arg(runtime::Trim(g.TextMatrix(row, 1)), runtime::Trim(g.TextMatrix(row, 0))));
}

} // namespace tenantcells
