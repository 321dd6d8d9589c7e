// Every sheet of MMC 201 to 224 saved without an edit, for both tenants, leaves every table exactly as
// it was: unset values (255, 32767, Null), codes without an item text, ports without a number in the
// tenant or without a numbering record, blanks and texts as stored.
#include "TenantSheetFixture.h"

namespace {

// Fills the MMC tables with awkward but storable values in one transaction, takes a snapshot of
// their rows, then opens and saves one sheet after another for both tenants. After each save all
// the tables are compared with that snapshot, not just the sheet's own, so a write into a
// neighbouring table shows up too. The snapshot is never renewed, so a lasting change is reported
// again by the passes that follow it.
class UnchangedSaveTest : public TenantSheetTest {};

TEST_F(UnchangedSaveTest, UnchangedSaveLeavesEveryTableByteIdentical)
{
    const QVariant null;
    // Values stand in the field order of the table, which differs: 203 holds the port first and
    // the tenant second, so {77, 0} is port 77 for tenant index 0.
    const QList<QPair<QString, QVariantList>> fixture = {
        {"201", {0, "1357"}},
        {"201", {1, null}},
        {"202", {0, " a", null, "  ", "x", "y", "z", "w"}},
        {"202", {1, "1", "2", "3", "4", "5", "6", "7"}},
        {"2021", {0, null, null, null, null, null, null, null}},
        {"2021", {1, "a ", "b", "c", "d", "e", "f", "g"}},
        {"203", {77, 0}},
        {"203", {null, 1}},
        {"206", {0, 255}},
        {"206", {1, 88}},
        {"210", {0, 1, 255, 3}},
        {"210", {0, 2, null, null}},
        {"210", {1, 3, 42, 255}},
        {"2101", {0, 255, null, 42, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9}},
        {"214", {77, null, 32767, 2, 3, 9, 0}},
        {"214", {1, 2, 3, 9, 64, 0, 1}},
        {"219", {0, 255, "830", "5", "12", null, "0000", "2359", " 7", "9999"}},
        {"224", {0, 255, 77, null}},
        {"224", {1, null, 32767, 2000}},
        {"221", {3, 1}},
        {"207", {64, 255}},
    };
    SystemDb.BeginTrans();
    for (const auto &row : fixture)
        Insert(row.first, row.second);
    // A record for every station port in every port table.
    const QList<int> ports = {0, 1, 2, 3, 9};
    // Saving 205 or 209 gives a listed port without a record a new one, which would count as a
    // change here; hence no port is left out.
    for (int port : ports) {
        Insert("204", {port, port == 0 ? QVariant(255) : port == 1 ? QVariant(99) : null});
        // Port 77 has no numbering record, and port 2 has a number in the second tenant only.
        Insert("205", {port, port == 0 ? QVariant(77) : port == 1 ? QVariant(2) : null});
        Insert("208", {port, 5, port == 0 ? QVariant(200) : null});
        Insert("209", {port, port == 0 ? QVariant(null) : QVariant(2), port == 3 ? QVariant(77) : QVariant(255)});
        Insert("211", {port, 77, null, 32767, 2, 3, 9});
        Insert("212", {port, 77, null, 32767, 2, 3, 9, port == 0 ? QVariant("  name ") : null});
        Insert("217", {port, port == 0 ? QVariant(77) : null});
        Insert("222", {port, port == 3 ? QVariant(2) : null});
        Insert("223", {port, port == 0 ? QVariant(255) : QVariant(66)});
        // Port 3 already has its 221 record from the list above.
        if (port != 3)
            Insert("221", {port, port == 0 ? QVariant(255) : QVariant(99)});
    }
    // Fills up the tenant and item pairs the list above lacks: it holds items 1 and 2 of tenant 0
    // and item 3 of tenant 1, so 13 of the 16 are added.
    for (int item = 1; item <= 8; ++item)
        for (int tenant : {0, 1})
            if (!(tenant == 0 && item <= 2) && !(tenant == 1 && item == 3))
                Insert("210", {tenant, item, item % 2 ? QVariant(255) : QVariant(1), null});
    Insert("2101", {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, null});
    Insert("218", {28, 255});
    SystemDb.CommitTrans();

    const QStringList tables = {"201", "202", "2021", "203", "204", "205", "206", "207", "208", "209", "210", "2101",
                                "211", "212", "214",  "217", "218", "219", "221", "222", "223", "224", "724", "9991"};
    QMap<QString, QStringList> before;
    for (const QString &t : tables)
        before[t] = Rows(t);

    // The last two tables, 724 and 9991, are compared but not opened as sheets.
    for (const QString &table : tables.mid(0, tables.size() - 2)) {
        const qint16 mmc = qint16(table.toInt());
        for (qint16 tenant : {0, 1}) {
            // Unloading first makes each pass load its sheet anew from the tables.
            for (frmChild *sheet : OpenSheets())
                sheet->Unload();
            ASSERT_NE(OpenFor(mmc, tenant), nullptr) << mmc;
            const SaveOutcome outcome = Save(mmc, tenant);
            EXPECT_TRUE(outcome.Done) << mmc << " tenant " << tenant << ": " << outcome.Problems.join(" / ").toStdString();
            for (const QString &t : tables)
                EXPECT_EQ(Rows(t), before[t])
                    << "saving " << mmc << " for tenant " << tenant << " changed table " << t.toStdString();
        }
    }
}

} // namespace
