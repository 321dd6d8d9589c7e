// Every record a file holds is one the user can see and change on a sheet: on the download of a
// factory-fresh system and on an old file once the upgrade has added its option items and timers,
// each record of a table that holds a value (a field that is not "not set", its keys included) shows
// on some sheet of the tree that shows the table, in one of its views (an entry of its tenant
// selector and of its group selector; a slot of the card configuration with its port list).
//
// A record shows where changing it in the file changes a cell of a reopened view, as the field-caption
// run finds a field's cells (its helpers are called here): a text field written as "Q" and the
// record's rowid names its record in the cell that shows it; the other fields that are no keys (all
// at once, then each alone) take another value in every record, and where that changes cells the
// records are told apart in halves: each numbered from 1, the field changed in the records with bit
// b of their number set and then in those with it clear, so that a cell of one record changes in
// exactly the rounds of its number's bits. A table of keys alone is marked by deleting records.
//
// Records no sheet shows are listed in UnshownRecords with the reason. CI checks a few tables of the
// download and of the upgraded United Kingdom file of model 16; ORVIK_SAVE_NET=full every table of
// every model's download and of an upgraded file of each country the upgrade steps treat apart.
#include "mmc/900/CardPortGrid.h"
#include "sheet/dispatch/SheetGroups.h"

#include <QComboBox>
#include <QMap>
#include <QRegularExpression>

#include <functional>

namespace {

// Records that hold a value and show on no sheet, each with its reason: the table (0: every table that
// has the field the condition names), the records (an SQL condition on the table) and the countries
// whose files show them.
struct Unshown {
    qint16 table;
    const char *records;
    const char *reason;
    QList<int> notIn = {};
};
const QList<Unshown> UnshownRecords = {
    {0, "tenant_no = 1",
     "the second tenant's records: models 9 to 16 have one tenant, their sheets offer no tenant (but 701's classes)"},
    {304, "port_no = 2000", "the system's list of the stations the sheet offers, read on line; never written"},
    {314, "port_no = 2000", "the system's list of the stations the sheet offers, read on line; never written"},
    {433, "port_no = 2000", "the system's list of the stations the sheet offers, read on line; never written"},
    {724, "device = 255 AND trim(coalesce(tenant1_no, '')) = '' AND trim(coalesce(tenant2_no, '')) = ''",
     "the rows File New writes for the ports of the model's ranges that no device uses: no number, nothing to show"},
    {999, "cabinet_no = 0 AND slot_no IN (10, 11) AND coalesce(card_id, 255) = 255",
     "the rows the card tables are completed with for slots 10 and 11, which the card configuration of models 9 "
     "to 16 does not have (it shows BASE to Uni-Slot7): no card, nothing to show"},
    {9991, "NOT EXISTS (SELECT 1 FROM \"999\" WHERE cabinet_no = cabinet AND slot_no = slot AND card_id <> 255)",
     "the ports of a slot that holds no card: the card configuration lists the ports of a slot's card"},
};

// Whether `u` speaks of `table`, whose fields are `defs`, on a file of `country`.
bool Concerns(const Unshown &u, qint16 table, const QList<dao::FieldDef> &defs, int country)
{
    if (u.notIn.contains(country))
        return false;
    if (u.table != 0)
        return u.table == table;
    const QString field = QString::fromLatin1(u.records).section(QLatin1Char(' '), 0, 0);
    return std::any_of(defs.begin(), defs.end(), [&](const dao::FieldDef &d) { return d.name == field; });
}

// The tables a sheet shows: those its Save sends, and the second and third lists of MMC 709.
QList<qint16> TablesShownBy(qint16 mmc)
{
    QList<qint16> tables = UploadTablesOf(mmc);
    if (mmc == 709)
        tables << 7091 << 7092;
    return tables;
}

class WhereEveryRecordShowsTest : public WhereEachFieldShowsTest {
protected:
    // Every view of a sheet the user can choose: each entry of its tenant selector and, for each
    // tenant, each entry of its group selector, with the cells each shows.
    void AddViews(qint16 mmc)
    {
        NetCase first = GetParam();
        first.mmc = mmc;
        first.tenant = first.group = 0;
        frmChild *sheet = Reopen(first);
        if (!sheet)
            return;
        const int tenants = sheet->cboTenant->isHidden() ? 1 : std::max(1, int(sheet->cboTenant->count()));
        for (int tenant = 0; tenant < tenants; ++tenant) {
            NetCase view = first;
            view.tenant = qint16(tenant);
            sheet = Reopen(view);
            if (!sheet)
                continue;
            const int groups = sheet->cboGroup->isHidden() ? 1 : std::max(1, int(sheet->cboGroup->count()));
            for (int group = 0; group < groups; ++group) {
                view.group = qint16(group);
                // The card configuration lists the ports of the slot the user enters.
                const int slotCount = mmc == 999 ? 12 : 0;
                for (int slot = slotCount > 0 ? 0 : -1; slot < slotCount; ++slot) {
                    views_ << view;
                    slots_ << slot;
                    shown_ << ViewCells(int(views_.size()) - 1);
                }
            }
        }
    }

    // The statements that put every record of `table` back exactly as stored, rowids included.
    QString RestoreRowsOf(const QString &table, const QList<dao::FieldDef> &defs)
    {
        QStringList names, quoted;
        for (const dao::FieldDef &def : defs) {
            names << QStringLiteral("\"%1\"").arg(def.name);
            quoted << QStringLiteral("quote(\"%1\")").arg(def.name);
        }
        QString restore = QStringLiteral("BEGIN;DELETE FROM \"%1\";").arg(table);
        for (const QStringList &row :
             Query(QStringLiteral("SELECT rowid, %1 FROM \"%2\"").arg(quoted.join(QLatin1Char(',')), table)))
            restore += QStringLiteral("INSERT INTO \"%1\" (rowid, %2) VALUES (%3);")
                           .arg(table, names.join(QLatin1Char(',')), row.join(QLatin1Char(',')));
        return restore + QStringLiteral("COMMIT;");
    }

    // The views whose cells change when `mark` runs on the file (put back with `restore`): each
    // changed cell as "view:row:col"; a view that shows another number of rows or columns as
    // "view:size" when `sizes`.
    QSet<QString> CellsChangedBy(const QString &mark, const QString &restore, const QList<int> &views, bool sizes = false)
    {
        Write(mark);
        QSet<QString> cells;
        for (int v : views) {
            const Grid now = ViewCells(v);
            if (sizes && (now.size() != shown_[v].size() || (!now.isEmpty() && now[0].size() != shown_[v][0].size())))
                cells.insert(QStringLiteral("%1:size").arg(v));
            for (const auto &[r, col] : ChangedCells(shown_[v], now))
                cells.insert(QStringLiteral("%1:%2:%3").arg(v).arg(r).arg(col));
        }
        Write(restore);
        return cells;
    }

    QList<int> AllViews() const
    {
        QList<int> views;
        for (int v = 0; v < views_.size(); ++v)
            views << v;
        return views;
    }

    // The records among `records` that a view shows in text field `field`: each record's field
    // written as "Q" and its rowid, found again in a cell.
    QSet<qint64> RecordsNamedBy(const QString &table, const QString &field, const QList<qint64> &records)
    {
        const QString column = QStringLiteral("\"%1\"").arg(field);
        const QString restore = RestoreOf(table, column);
        Write(QStringLiteral("UPDATE \"%1\" SET %2 = 'Q' || rowid WHERE rowid IN (%3)").arg(table, column, IdList(records)));
        static const QRegularExpression named(QStringLiteral("^Q([0-9]+)$"));
        QSet<qint64> shown;
        for (int v = 0; v < views_.size(); ++v)
            for (const QStringList &row : ViewCells(v))
                for (const QString &cell : row)
                    if (const QRegularExpressionMatch m = named.match(cell.trimmed()); m.hasMatch())
                        shown.insert(m.captured(1).toLongLong());
        Write(restore);
        return shown;
    }

    // The records among `records` that a view shows, found by marking them: `mark` (records, variant)
    // gives the statements that mark those records (variant: 0, 1, ... the next way of marking, "" when
    // there is none), `restore` puts the file back. Where marking every record changes cells, each
    // record is numbered from 1 and the records with bit b of their number set are marked, then those
    // with it clear: a cell that shows one record changes exactly in the rounds of its record's bits.
    QSet<qint64> RecordsToldApart(const std::function<QString(const QList<qint64> &, int)> &mark, const QString &restore,
                                  const QList<qint64> &records)
    {
        QSet<QString> all;
        int variant = 0;
        for (; !mark(records, variant).isEmpty(); ++variant)
            if (!(all = CellsChangedBy(mark(records, variant), restore, AllViews())).isEmpty())
                break;
        if (all.isEmpty())
            return {};
        if (records.size() == 1)
            return {records.first()};
        QList<int> changing;
        for (const QString &cell : all)
            if (!changing.contains(cell.section(QLatin1Char(':'), 0, 0).toInt()))
                changing << cell.section(QLatin1Char(':'), 0, 0).toInt();
        QMap<QString, qint64> ones, zeros;
        int bits = 0;
        while ((qint64(1) << bits) <= records.size())
            ++bits;
        for (int b = 0; b < bits; ++b) {
            QList<qint64> set, clear;
            for (int i = 0; i < records.size(); ++i)
                ((qint64(i + 1) >> b) & 1 ? set : clear) << records[i];
            for (const QString &cell : CellsChangedBy(mark(set, variant), restore, changing))
                ones[cell] |= qint64(1) << b;
            if (!clear.isEmpty())
                for (const QString &cell : CellsChangedBy(mark(clear, variant), restore, changing))
                    zeros[cell] |= qint64(1) << b;
        }
        const qint64 every = (qint64(1) << bits) - 1;
        QSet<qint64> shown;
        for (const QString &cell : all) {
            const qint64 number = ones.value(cell), other = zeros.value(cell);
            if (number >= 1 && number <= records.size() && (number | other) == every && (number & other) == 0)
                shown.insert(records[number - 1]);
        }
        return shown;
    }

    // The records among `records` whose fields `defs` (no key) a view shows: each field takes another
    // value in each marked record.
    QSet<qint64> RecordsToldApartBy(const QString &table, const QList<dao::FieldDef> &defs, const QList<qint64> &records)
    {
        QString restore;
        for (const dao::FieldDef &def : defs)
            restore += RestoreOf(table, QStringLiteral("\"%1\"").arg(def.name));
        return RecordsToldApart(
            [&](const QList<qint64> &ids, int variant) {
                QStringList set;
                for (const dao::FieldDef &def : defs) {
                    const QString column = QStringLiteral("\"%1\"").arg(def.name);
                    const QStringList values = OtherValues(def.type);
                    if (2 * variant + 1 < values.size())
                        set << QStringLiteral("%1 = CASE WHEN %1 IS %2 THEN %3 ELSE %2 END")
                                   .arg(column, values[2 * variant], values[2 * variant + 1]);
                }
                if (set.isEmpty())
                    return QString();
                return QStringLiteral("UPDATE \"%1\" SET %2 WHERE rowid IN (%3)")
                    .arg(table, set.join(QLatin1Char(',')), IdList(ids));
            },
            restore, records);
    }

    // The records among `records` whose deletion changes a view: in halves of them, and then, for a
    // few records left, each on its own, where a view that shows another number of rows counts too.
    QSet<qint64> RecordsMissed(const QString &table, const QList<dao::FieldDef> &defs, const QList<qint64> &records)
    {
        const QString restore = RestoreRowsOf(table, defs);
        const auto deleted = [&](const QList<qint64> &ids) {
            return QStringLiteral("DELETE FROM \"%1\" WHERE rowid IN (%2)").arg(table, IdList(ids));
        };
        QSet<qint64> shown = RecordsToldApart(
            [&](const QList<qint64> &ids, int variant) { return variant == 0 ? deleted(ids) : QString(); }, restore, records);
        if (records.size() - shown.size() <= 16)
            for (qint64 id : records)
                if (!shown.contains(id) && !CellsChangedBy(deleted({id}), restore, AllViews(), true).isEmpty())
                    shown.insert(id);
        return shown;
    }

    // Statements on the file that need not reach the disk: the file is a copy of the case's own.
    void Write(const QString &sql) { Execute(QStringLiteral("PRAGMA synchronous = OFF;") + sql); }

    static QString IdList(const QList<qint64> &ids)
    {
        QStringList list;
        for (qint64 id : ids)
            list << QString::number(id);
        return list.join(QLatin1Char(','));
    }

    // The cells of view `v`, its sheet opened afresh: the sheet's grid and, for a slot of the card
    // configuration, the port list of the slot after them.
    Grid ViewCells(int v)
    {
        frmChild *sheet = Reopen(views_[v]);
        if (!sheet)
            return Grid();
        Grid cells = Cells(*sheet->grdForm);
        if (slots_[v] >= 0) {
            cards::ListSlotPorts(*sheet, views_[v].group, slots_[v]);
            cells << Cells(*sheet->grdToll);
        }
        return cells;
    }

    QList<NetCase> views_;
    QList<int> slots_;
    QList<Grid> shown_;
};

// A condition true for a record that holds a value: a field that is not "not set" (Null; 255 in a
// byte field, 32767 in a 16-bit one; a text of blanks).
QString HoldsAValue(const QList<dao::FieldDef> &defs)
{
    QStringList set;
    for (const dao::FieldDef &def : defs) {
        const QString f = QStringLiteral("\"%1\"").arg(def.name);
        if (def.type == dao::Byte)
            set << QStringLiteral("(%1 IS NOT NULL AND %1 <> 255)").arg(f);
        else if (def.type == dao::Integer)
            set << QStringLiteral("(%1 IS NOT NULL AND %1 <> 32767)").arg(f);
        else if (def.type == dao::Text || def.type == dao::Memo)
            set << QStringLiteral("trim(coalesce(%1, '')) <> ''").arg(f);
        else
            set << QStringLiteral("%1 IS NOT NULL").arg(f);
    }
    return set.join(QStringLiteral(" OR "));
}

TEST_P(WhereEveryRecordShowsTest, EveryRecordThatHoldsAValueShows)
{
    const NetCase &c = GetParam();
    const QString table = QString::number(c.mmc);
    if (!SystemDb.TableExists(table))
        return;
    const QList<dao::FieldDef> defs = SystemDb.TableFields(table);
    QString held = QStringLiteral("(%1)").arg(HoldsAValue(defs));
    for (const Unshown &u : UnshownRecords)
        if (Concerns(u, c.mmc, defs, c.country))
            held += QStringLiteral(" AND NOT (%1)").arg(QLatin1String(u.records));
    QList<qint64> remaining;
    for (const QStringList &row : Query(QStringLiteral("SELECT rowid FROM \"%1\" WHERE %2 ORDER BY rowid").arg(table, held)))
        remaining << row[0].toLongLong();
    if (remaining.isEmpty())
        return;

    for (const MmcEntry &entry : MmcList)
        if (HasSheetLoader(entry.mmc_no) && TablesShownBy(entry.mmc_no).contains(c.mmc))
            AddViews(entry.mmc_no);
    ASSERT_FALSE(views_.isEmpty()) << "table " << c.mmc << " holds " << remaining.size()
                                   << " records with values and no sheet of the tree shows it";

    // 1. A text field: each record's field holds a text of its own, which the cell that shows it
    //    holds too.
    const auto drop = [&](const QSet<qint64> &shown) { remaining.removeIf([&](qint64 id) { return shown.contains(id); }); };
    for (int k = 0; k < defs.size() && !remaining.isEmpty(); ++k)
        if (defs[k].type == dao::Text || defs[k].type == dao::Memo)
            drop(RecordsNamedBy(table, defs[k].name, remaining));
    // 2. The fields that are no key (a text shown in another form too, a masked passcode, two fields
    //    shown together): all at once, then each alone, changed in halves of the records.
    QList<dao::FieldDef> values;
    for (const dao::FieldDef &def : defs)
        if (!IsKeyField(def.name))
            values << def;
    if (!remaining.isEmpty() && values.size() > 1)
        drop(RecordsToldApartBy(table, values, remaining));
    for (int k = 0; k < values.size() && !remaining.isEmpty(); ++k)
        drop(RecordsToldApartBy(table, {values[k]}, remaining));
    // 3. The records left (a table of keys alone): deleted; a record shows when that changes a sheet.
    if (!remaining.isEmpty())
        drop(RecordsMissed(table, defs, remaining));

    QStringList unseen;
    for (qint64 id : remaining.mid(0, 8)) {
        QStringList values;
        for (const QString &v : Query(QStringLiteral("SELECT * FROM \"%1\" WHERE rowid = %2").arg(table).arg(id)).value(0))
            values << (v.isEmpty() ? QStringLiteral("-") : v);
        unseen << values.join(QLatin1Char(' '));
    }
    EXPECT_TRUE(remaining.isEmpty()) << "table " << c.mmc << ": " << remaining.size()
                                     << " records that hold a value show on no sheet, e.g.\n"
                                     << unseen.join(QLatin1Char('\n')).toStdString();
}

// The tables CI checks: the option items and timers an upgrade adds, the numbering, and the card
// tables whose sheets list the cards of chosen types.
const QList<qint16> RecordsCheckedInCi = {210, 501, 724, 751, 831, 836, 8311, 850};

// Each table of the template on each file: in CI the download of model 16 and its upgraded United
// Kingdom file; ORVIK_SAVE_NET=full the download of every model and an upgraded file of Korea, the
// USA, the United Kingdom and Italy, the countries the upgrade steps treat apart.
QList<NetCase> RecordCases()
{
    const bool full = FullMatrix();
    QList<NetCase> files;
    if (full) {
        for (quint8 model = 9; model <= 16; ++model)
            files << NetCase{0, 0, 0, model, 0, FileKind::Downloaded};
        for (int country : {0, 1, 3, 4})
            files << NetCase{0, 0, 0, 16, 0, FileKind::Upgraded, country};
    } else {
        files << NetCase{0, 0, 0, 16, 0, FileKind::Downloaded} << NetCase{0, 0, 0, 16, 0, FileKind::Upgraded, 3};
    }
    QList<qint16> tables;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(ORVIK_BUILD_DB100 "/daruzez.mdb", &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        for (const QString &name : TableNames(db))
            if (name.toInt() > 0 && (full || RecordsCheckedInCi.contains(qint16(name.toInt()))))
                tables << qint16(name.toInt());
    sqlite3_close(db);
    std::sort(tables.begin(), tables.end());
    QList<NetCase> cases;
    for (const NetCase &file : files)
        for (qint16 table : tables) {
            NetCase c = file;
            c.mmc = table;
            cases << c;
        }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryRecord, WhereEveryRecordShowsTest, ::testing::ValuesIn(RecordCases()), NetCaseName);

} // namespace
