/*
 * Finds whose key labels a sheet shows, reads and stores them, and lays them out for printing. The
 * LabelOwner selects the table and rows that ReadLabels and WriteLabels work on, while LabelPage
 * takes plain lists and touches no database. Keys are stored from 0 but counted from 1 on the
 * page, so key 1 there is labels[0].
 */
#include "print/preview/KeyLabels.h"

#include <cmath>

namespace keylabels {

// "HOLD" in a width of 11 gets (11 - 4) / 2 = 3 blanks in front; nothing is added behind.
QString Centred(const QString &text, int width)
{
    const QString trimmed = text.trimmed();
    return QString(std::max(0, (width - static_cast<int>(trimmed.size())) / 2), QLatin1Char(' ')) + trimmed;
}

std::optional<LabelOwner> FindLabelOwner(dao::Database &db, qint16 mmc, int tenantIndex, const QString &station, int groupIndex)
{
    if (mmc != 722)
        return LabelOwner{false, groupIndex};
    // The column names count tenants from 1: tenantIndex 0 searches tenant1_no.
    dao::Recordset numbering = db.OpenRecordset(QStringLiteral("SELECT * FROM 724"), dao::Dynaset);
    numbering.FindFirst(QStringLiteral("tenant%1_no = %2").arg(tenantIndex + 1).arg(dao::SqlString(station.trimmed())));
    if (numbering.NoMatch())
        return std::nullopt;
    return LabelOwner{true, numbering.Value(0).toInt()};
}

namespace {

dao::Recordset OpenLabelRows(dao::Database &db, const LabelOwner &owner)
{
    // Both tables are read and written by column position, so they must share one order: owner
    // number, key, text.
    const QString sql = owner.station ? QStringLiteral("SELECT * FROM stn_key WHERE port_no =")
                                      : QStringLiteral("SELECT * FROM sys_key WHERE keyset =");
    return db.OpenRecordset(sql + QString::number(owner.number), dao::Dynaset);
}

// The trimmed text of the row of a key, "" for no row, Null or blanks.
QString StoredText(dao::Recordset &rows, int key)
{
    rows.FindFirst(QStringLiteral("key_no =") + QString::number(key));
    if (rows.NoMatch())
        return QString();
    const QVariant text = rows.Value(2);
    return text.isValid() ? text.toString().trimmed() : QString();
}

// Edits the key's row if there is one and adds it otherwise, so storing again does not add a
// second row.
void StoreText(dao::Recordset &rows, const LabelOwner &owner, int key, const QVariant &text)
{
    rows.FindFirst(QStringLiteral("key_no =") + QString::number(key));
    if (rows.NoMatch()) {
        rows.AddNew();
        rows.SetValue(0, owner.number);
        rows.SetValue(1, key);
    } else {
        rows.Edit();
    }
    rows.SetValue(2, text);
    rows.Update();
}

} // namespace

LabelSet ReadLabels(dao::Database &db, const LabelOwner &owner, int keyRows)
{
    LabelSet set;
    dao::Recordset rows = OpenLabelRows(db, owner);
    // An owner without rows still gets full-length lists of empty texts.
    set.stored = rows.RecordCount() > 0;
    for (int key = 0; key < keyRows; ++key)
        set.labels.append(set.stored ? StoredText(rows, key) : QString());
    for (int n = 0; n < 4; ++n)
        set.numbers.append(set.stored ? StoredText(rows, FirstNumberKey + n) : QString());
    rows.Close();
    return set;
}

void WriteLabels(dao::Database &db, const LabelOwner &owner, const LabelSet &set)
{
    // Any exception undoes all rows written so far and is passed on to the caller.
    db.BeginTrans();
    try {
        dao::Recordset rows = OpenLabelRows(db, owner);
        for (int key = 0; key < set.labels.size(); ++key)
            StoreText(rows, owner, key, set.labels[key].trimmed());
        for (int n = 0; n < 4; ++n) {
            // A list shorter than four stores Null for the missing numbers.
            const QString number = set.numbers.value(n).trimmed();
            StoreText(rows, owner, FirstNumberKey + n, number.isEmpty() ? QVariant() : QVariant(number));
        }
        rows.Close();
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        throw;
    }
}

int NearestMm(double mm)
{
    // With the default rounding mode 11.5 and 12.5 both become 12.
    return static_cast<int>(std::nearbyint(mm));
}

QList<PlacedText> LabelPage(int top, int left, int rows, const QStringList &numbers, const QStringList &labels)
{
    QList<PlacedText> page;
    const bool eightKeys = rows == 9;
    const int numberX = left + (eightKeys ? 12 : 10);
    const int numberY = NearestMm(top + (eightKeys ? 1.5 : 8.5));
    for (int n = 0; n < 4; ++n)
        page.append({numberX, numberY + 14 * n, 10, numbers.value(n)});
    // A missing label gives an empty text that is still placed.
    auto label = [&](int key) { return labels.value(key - 1); };
    if (eightKeys) {
        const int x = left + 67, y = NearestMm(top + 23.3);
        // Four keys to a line, the second copy 72 mm lower. Key 6 stands 22 mm right of and 12 mm
        // below key 1.
        for (int copy = 0; copy < 2; ++copy)
            for (int j = 1; j <= 8; ++j)
                page.append({x + 22 * ((j - 1) % 4), y + 12 * ((j - 1) / 4) + 72 * copy, 9.3, label(j)});
        return page;
    }
    const int upperX = left + UpperBlockX, upperY = top + UpperBlockY;
    // With 45 rows these are keys 1 to 36; key 7 stands 23 mm right of and 11 mm below key 1.
    for (int copy = 0; copy < 2; ++copy)
        for (int j = 1; j <= rows - 9; ++j)
            page.append(
                {upperX + 2 * copy + 23 * ((j - 1) % 5), upperY + 88 * copy + UpperLineStep * ((j - 1) / 5), 8, label(j)});
    const int lowerX = left + LowerBlockX, lowerY = top + LowerBlockY;
    // The last eight keys are printed once, in two columns of four: with 45 rows, 37 to 40 and 41
    // to 44.
    for (int j = rows - 8; j <= rows - 1; ++j)
        page.append({lowerX + (j <= rows - 5 ? 0 : 17), lowerY + 15 * ((j - rows + 8) % 4), 8, label(j)});
    return page;
}

} // namespace keylabels
