#include "ReportFixture.h"

namespace {

class TableReportTest : public ReportTest {
protected:
    // Table 714: entry, tenant, number, text, port, six values, six types, code, text, number.
    void Create714() { Table(QStringLiteral("714"), {"entry_no", "tenant_no"}, "IBBTIIIIIIIBBBBBBBTB"); }
    static QVariantList Did(QVariant entry, int tenant, QVariant number, QVariant text, QVariant port, QVariantList values,
                            QVariantList types, QVariant code, QVariant text2, QVariant number2)
    {
        QVariantList row = {entry, tenant, number, text, port};
        for (int i = 0; i < 6; ++i)
            row << values.value(i);
        for (int i = 0; i < 6; ++i)
            row << types.value(i);
        row << code << text2 << number2;
        return row;
    }
    static QString Dest(int n, const char *text)
    {
        return QStringLiteral("Dest%1(").arg(n) + Col(QString::fromLatin1(text), 4) + QStringLiteral(")") + Blanks(6);
    }
};

TEST_F(TableReportTest, ClipTranslationInEntryOrderNumberedAsTheSheetsRows)
{
    Texts(728);
    Table(QStringLiteral("728"), {"entry_no", "f1", "f2"}, "ITT");
    const QString longText = QStringLiteral("0123456789012345678901234567890123456789");
    Rows(QStringLiteral("728"), {{5, "0049", "+49"},
                                 {2, "  ", "skipped"},
                                 {32767, "a", "b"},
                                 {1, " 12345 ", Nul},
                                 {12, longText, "y"},
                                 {-1, "1", "before the first row"},
                                 {32766, "2", "beyond the last row"}});
    // Each entry numbered as the sheet's row (entry + 1); the long text widens its column on every
    // line, with two blanks after it before the next caption.
    EXPECT_TRUE(SameLines({QStringLiteral("(2   ) ") + Col(QStringLiteral("C1: 12345"), 46) + QStringLiteral("C2: "),
                           QStringLiteral("(6   ) ") + Col(QStringLiteral("C1: 0049"), 46) + QStringLiteral("C2: +49"),
                           QStringLiteral("(13  ) C1: ") + longText + QStringLiteral("  C2: y")},
                          Report(728)));
    SystemDb.Execute(QStringLiteral("DELETE * FROM 728"));
    EXPECT_TRUE(SameLines({QStringLiteral("No data")}, Report(728)));
}

TEST_F(TableReportTest, DidTranslationBlocksWithDestinationsByTypeAndTheTenantsOwnNumbers)
{
    Texts(714);
    Create714();
    SheetLayout(714, 1, 501);
    Rows(QStringLiteral("714"), {
                                    Did(9, 0, Nul, Nul, 2000, {}, {}, 255, Nul, 4),
                                    Did(0, 0, 3, " Sales ", 0, {3, 3, 3, 7, 1, Nul}, {2, 3, 1, 4, 0, 1}, 0, "Night", 255),
                                    Did(32767, 0, 1, "skipped", 0, {}, {}, 0, Nul, 0),
                                    Did(0, 1, Nul, "Second", 1, {0, 3, 5}, {1, 2, 1}, 2, Nul, Nul),
                                });
    // Each entry as its sheet row shows it: entry 10 has no digits (no row shows it); on model 9 the
    // separate destination is a hidden column; a call count not set shows 10, and a file without the
    // priority field shows none.
    const QStringList tenant1 = {
        QStringLiteral("(Tenant1)"),
        QStringLiteral("(1  ) ") + Col(QStringLiteral("C1 : Sales"), 37) + QStringLiteral("C14 : Night"),
        Blanks(6) + Col(QStringLiteral("C17: 3"), 17) + Col(QStringLiteral("C15: I19"), 17),
        Blanks(6) + Col(QStringLiteral("C18: 10"), 17) + Col(QStringLiteral("C19: "), 17),
        // Model 9: a group (type 2) of value 3 is port 185, the second range (type 3) port 205, a port (type 1) port 3.
        Blanks(6) + Dest(1, "501") + Dest(2, "601") + Dest(3, "2004"),
        // Type 4 with a number shows its station ("B" only without one); type 0 is None whatever the
        // value; a Null value names no port.
        Blanks(6) + Dest(4, "207") + Dest(5, "None") + Dest(6, "None"),
    };
    // The second tenant's ports show tenant2_no: port 0 is 301, port 185 is 701, port 5 (blank in
    // tenant 1) is 305.
    const QStringList tenant2 = {
        QStringLiteral("(Tenant2)"),
        QStringLiteral("(1  ) ") + Col(QStringLiteral("C1 : Second"), 37) + QStringLiteral("C14 : "),
        Blanks(6) + Col(QStringLiteral("C17: 0"), 17) + Col(QStringLiteral("C15: I21"), 17),
        Blanks(6) + Col(QStringLiteral("C18: 10"), 17) + Col(QStringLiteral("C19: "), 17),
        Blanks(6) + Dest(1, "301") + Dest(2, "701") + Dest(3, "305"),
        Blanks(6) + Dest(4, "None") + Dest(5, "None") + Dest(6, "None"),
    };
    EXPECT_TRUE(SameLines(tenant1 + tenant2, Report(714)));

    // Without rows of the second tenant: its heading and text 2247 on one line.
    SystemDb.Execute(QStringLiteral("DELETE * FROM 714 WHERE tenant_no = 1"));
    EXPECT_TRUE(SameLines(tenant1 + QStringList{QStringLiteral("(Tenant2)No data")}, Report(714)));

    // A model without station group ports prints None for a group destination.
    SystemModel = 25;
    EXPECT_EQ(Report(714).value(4), Blanks(6) + Dest(1, "None") + Dest(2, "None") + Dest(3, "2004"));
}

TEST_F(TableReportTest, DidTranslationOfModel18HasTwoLinesAnEntry)
{
    SystemModel = 18;
    Texts(7141);
    SheetLayout(7141, 1, 101);
    Table(QStringLiteral("7141"), {"entry_no", "tenant_no"}, "IBBTIIBT");
    Rows(QStringLiteral("7141"),
         {{9, 0, Nul, Nul, 32767, 4, 2, Nul}, {0, 0, 7, "Main", 137, 0, 255, "Day"}, {Nul, 0, 1, "x", 0, 0, 0, "x"}});
    const QStringList tenant1 = {
        QStringLiteral("(Tenant1) "),
        QStringLiteral("(  1) ") + Col(QStringLiteral("C1: Main"), 37) + QStringLiteral("C4: Day"),
        Blanks(6) + Col(QStringLiteral("C2: B"), 15) + Col(QStringLiteral("C3: 201"), 15) + Col(QStringLiteral("C6: 7"), 15) +
            Col(QStringLiteral("C5: I0"), 15),
        QStringLiteral("( 10) ") + Col(QStringLiteral("C1: "), 37) + QStringLiteral("C4: "),
        Blanks(6) + Col(QStringLiteral("C2: "), 15) + Col(QStringLiteral("C3: "), 15) + Col(QStringLiteral("C6: "), 15) +
            Col(QStringLiteral("C5: I2"), 15),
    };
    EXPECT_TRUE(SameLines(tenant1 + QStringList{QStringLiteral("(Tenant2) No data")}, Report(7141)));

    Rows(QStringLiteral("7141"), {{0, 1, Nul, "T2", 0, 1, 1, Nul}});
    EXPECT_TRUE(SameLines({QStringLiteral("(Tenant2) "),
                           QStringLiteral("(  1) ") + Col(QStringLiteral("C1: T2"), 37) + QStringLiteral("C4: "),
                           Blanks(6) + Col(QStringLiteral("C2: 301"), 15) + Col(QStringLiteral("C3: "), 15) +
                               Col(QStringLiteral("C6: "), 15) + Col(QStringLiteral("C5: I1"), 15)},
                          Report(7141).mid(5)));
}

TEST_F(TableReportTest, HolidayScheduleShowsTheSheetsRows)
{
    Texts(512);
    SheetLayout(512, 1, 21);
    Table(QStringLiteral("512"), {"tenant_no", "entry_no"}, "BBBB");
    Rows(QStringLiteral("512"),
         {{0, 1, 12, 25}, {0, 0, 3, 7}, {0, 200, 0, Nul}, {0, 2, 5, 255}, {0, 19, 1, 1}, {0, 20, 2, 2}, {1, 200, 255, Nul}});
    const auto slotLines = [](int slotCount, const QMap<int, QString> &dates) {
        QStringList lines;
        QString line;
        for (int n = 1; n <= slotCount; ++n) {
            line +=
                Col((n < 10 ? QStringLiteral("0") : QString()) + QString::number(n) + QStringLiteral(": ") + dates.value(n), 12);
            if (n % 7 == 0 || n == slotCount) {
                lines << line;
                line.clear();
            }
        }
        return lines;
    };
    const QMap<int, QString> dates = {{1, QStringLiteral("03-07")}, {2, QStringLiteral("12-25")}, {20, QStringLiteral("01-01")}};
    // A sheet of 20 rows: 20 entries in lines of 7, 7 and 6; the plan shown plus one, one not set as
    // the sheet shows it (the first plan).
    QStringList twenty = QStringList{QStringLiteral("(Tenant1) C301 : 1")} + slotLines(20, dates);
    twenty += QStringList{QStringLiteral("(Tenant2) C301 : 1")} + slotLines(20, {});
    EXPECT_TRUE(SameLines(twenty, Report(512)));
    EXPECT_EQ(Report(512).value(1),
              QStringLiteral("01: 03-07   02: 12-25   03:         04:         05:         06:         07:         "));

    // A sheet of 60 rows, on any model: 60 entries (entry 20's too); a tenant without records shows
    // its plan and its empty entries, as the sheet does.
    SheetInfoDb.Execute(QStringLiteral("DELETE * FROM sheet_draw WHERE mmc_no = 512"));
    SheetLayout(512, 1, 61);
    SystemModel = 13;
    SystemDb.Execute(QStringLiteral("DELETE * FROM 512 WHERE tenant_no = 1"));
    QMap<int, QString> dates60 = dates;
    dates60.insert(21, QStringLiteral("02-02"));
    EXPECT_TRUE(SameLines(QStringList{QStringLiteral("(Tenant1) C301 : 1")} + slotLines(60, dates60) +
                              QStringList{QStringLiteral("(Tenant2) C301 : 1")} + slotLines(60, {}),
                          Report(512)));

    // Models 17 and 18: the tenant heading alone; a plan not set shows the first plan, as on the sheet.
    SystemModel = 17;
    EXPECT_EQ(Report(512).value(0), QStringLiteral("(Tenant1) "));
    SystemModel = 9;
    SystemDb.Execute(QStringLiteral("UPDATE 512 SET f2 = 3 WHERE entry_no = 200"));
    EXPECT_EQ(Report(512).value(0), QStringLiteral("(Tenant1) C301 : 4"));
    SystemDb.Execute(QStringLiteral("UPDATE 512 SET f2 = Null WHERE entry_no = 200"));
    EXPECT_EQ(Report(512).value(0), QStringLiteral("(Tenant1) C301 : 1"));
}

TEST_F(TableReportTest, AuthorisationCodesOneALineAsStored)
{
    Texts(707);
    SheetLayout(707, 1, 101);
    Table(QStringLiteral("707"), {"entry_no", "tenant_no"}, "IBTB");
    Rows(QStringLiteral("707"), {{9, 0, "99", 255}, {0, 0, " 1234 ", 0}, {32767, 0, "5555", 1}, {1, 0, Nul, 4}});
    // Entry 1 has no code: its sheet row shows nothing, nor does the report.
    EXPECT_TRUE(SameLines({QStringLiteral("(Tenant1) "), QStringLiteral("(1  ) C1 : 1234           C2 : 1"),
                           QStringLiteral("(10 ) C1 : 99             C2 : 1"), QStringLiteral("(Tenant2) No data")},
                          Report(707)));
}

TEST_F(TableReportTest, AccountCodesFourALineWithTheCounterCarriedIntoTheSecondTenant)
{
    Table(QStringLiteral("708"), {"entry_no", "tenant_no"}, "IBT");
    QList<QVariantList> rows;
    for (int i = 0; i < 5; ++i)
        rows << QVariantList{i, 0, QStringLiteral("10%1").arg(i)} << QVariantList{i, 1, QStringLiteral("20%1").arg(i)};
    rows << QVariantList{7, 0, "  "} << QVariantList{32767, 0, "777"} << QVariantList{8, 1, Nul};
    // A later record of an entry: the sheet shows the entry's first record, and so does the report.
    rows << QVariantList{1, 1, "dupcode"} << QVariantList{0, 0, "123456789012"};
    Rows(QStringLiteral("708"), rows);
    const auto entry = [](int n, const QString &code) {
        return Col(QStringLiteral("(%1").arg(n), 4) + QStringLiteral(") ") + Col(code, 17);
    };
    EXPECT_TRUE(SameLines({QStringLiteral("(Tenant1) "), entry(1, "100") + entry(2, "101") + entry(3, "102") + entry(4, "103"),
                           entry(5, "104"), QStringLiteral("(Tenant2) "), entry(1, "200") + entry(2, "201") + entry(3, "202"),
                           entry(4, "203") + entry(5, "204")},
                          Report(708)));
}

} // namespace
