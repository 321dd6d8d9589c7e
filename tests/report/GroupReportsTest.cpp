#include "ReportFixture.h"

#include "print/file/PrintFile.h"

namespace {

class GroupReportTest : public ReportTest {
protected:
    // Table 601: tenant, group, four settings, port, 48 members, name, four settings.
    static void Create601()
    {
        Table(QStringLiteral("601"), {"tenant_no", "grp_no"},
              (QByteArray("BBBBBBI") + QByteArray(48, 'I') + "TBBBB").constData());
    }
    static QVariantList Group601(int tenant, int group, QVariantList settings, QVariant port, QMap<int, QVariant> members,
                                 QVariant name, QVariantList more)
    {
        QVariantList row = {tenant, group};
        row << settings << port;
        for (int i = 1; i <= 48; ++i)
            row << members.value(i);
        row << name << more;
        return row;
    }
    // Member lines: the first after text 8004, the next ones indented 20; `perLine` cells each.
    static QStringList MemberLines(const QStringList &cells, int perLine, const QString &first, const QString &next)
    {
        QStringList lines;
        QString line = first;
        for (int i = 0; i < cells.size(); ++i) {
            line += Col(cells[i], 11);
            if ((i + 1) % perLine == 0) {
                lines << line;
                line = next;
            }
        }
        lines << line;
        return lines;
    }
    // Cells "label(station)" of `count` members; members not named are None.
    static QStringList Cells(int count, bool twoDigits, const QMap<int, QString> &stations)
    {
        QStringList cells;
        for (int i = 1; i <= count; ++i) {
            const QString label = twoDigits && i < 10 ? QStringLiteral("0%1").arg(i) : QString::number(i);
            cells << label + QStringLiteral("(") + (stations.contains(i) ? Col(stations[i], 4) : QStringLiteral("None")) +
                         QStringLiteral(")");
        }
        return cells;
    }
};

TEST_F(GroupReportTest, StationGroupsOfModel9WithTheTenantsOwnNumbers)
{
    Texts(601);
    Create601();
    // The ports of groups 0, 2 and 3 are station group ports (device 102); group 2 has no record.
    SystemDb.Execute(QStringLiteral("UPDATE 724 SET device = 102 WHERE port_no = 182 OR port_no = 185"));
    Insert(SystemDb, QStringLiteral("724"), {184, 102, QStringLiteral("502"), Nul});
    Rows(QStringLiteral("601"),
         {
             Group601(0, 3, {1, 255, 255, 255}, 5, {{1, 0}, {3, 205}, {7, 32767}}, " Sales Team ", {7, 255, 2, 1}),
             Group601(0, 1, {0, 0, 0, 0}, 0, {}, "No number", {0, 0, 0}), // port 183 has no row in 724
             Group601(0, 0, {2, 1, 4, 5}, 0, {}, "   ", {1, 0, 1}),
             Group601(1, 0, {Nul, Nul, Nul, Nul}, 1, {{1, 0}, {2, 1}}, Nul, {Nul, Nul, Nul}),
         });
    const QString memberFirst = Blanks(7) + Col(QStringLiteral("Member"), 11) + QStringLiteral(": ");
    const auto block = [&](const QString &number, const QString &name, const QString &i2, const QString &v4, const QString &i3,
                           const QString &v5, const QString &port, const QString &i57, const QString &i58, const QString &i59,
                           const QMap<int, QString> &members) {
        QStringList lines = {
            QStringLiteral("(") + Col(number, 4) + QStringLiteral(") ") + Col(QStringLiteral("C2"), 11) + QStringLiteral(": ") +
                name,
            Blanks(7) + Col(QStringLiteral("C3"), 11) + QStringLiteral(": ") + Col(i2, 22) + Col(QStringLiteral("C5"), 15) +
                QStringLiteral(": ") + v4,
            Blanks(7) + Col(QStringLiteral("C4"), 11) + QStringLiteral(": ") + Col(i3, 22) + Col(QStringLiteral("C6"), 15) +
                QStringLiteral(": ") + v5,
            // Version 3.00 of model 9: the sheet hides the wrap-up time (row 8) and shows rows 9 to 11.
            Blanks(7) + Col(QStringLiteral("C7"), 11) + QStringLiteral(": ") + Col(port, 22),
            Blanks(7) + Col(QStringLiteral("C9"), 11) + QStringLiteral(": ") + Col(i57, 22) + Col(QStringLiteral("C10"), 15) +
                QStringLiteral(": ") + i58,
            Blanks(7) + Col(QStringLiteral("C11"), 11) + QStringLiteral(": ") + Col(i59, 22),
        };
        return lines + MemberLines(Cells(32, true, members), 5, memberFirst, Blanks(20));
    };
    // The groups the sheet lists, in its order (the numbering's): a setting that is not set, and a group
    // without a record, show what the sheet shows (code 20 for rows 9 to 11, item 12 for group 0's member
    // log-out; this fixture has no default rows, whose texts the other settings show).
    const QStringList expected =
        QStringList{QStringLiteral("(Tenant1)")} +
        // Group 0 is port 182, group 2 port 184, group 3 port 185.
        block(QStringLiteral("500"), QString(), QStringLiteral("I2"), QStringLiteral("4"), QStringLiteral("I11"),
              QStringLiteral("5"), QStringLiteral("201"), QStringLiteral("I20"), QStringLiteral("I21"), QStringLiteral("I20"),
              {}) +
        block(QStringLiteral("502"), QString(), QString(), QString(), QString(), QString(), QStringLiteral("None"),
              QStringLiteral("I20"), QStringLiteral("I20"), QStringLiteral("I20"), {}) +
        block(QStringLiteral("501"), QStringLiteral("Sales Team"), QStringLiteral("I1"), QString(), QString(), QString(),
              QStringLiteral("None"), QStringLiteral("I20"), QStringLiteral("I22"), QStringLiteral("I21"),
              {{1, QStringLiteral("201")}, {3, QStringLiteral("601")}}) +
        QStringList{QStringLiteral("(Tenant2)")} +
        block(QStringLiteral("700"), QString(), QString(), QString(), QStringLiteral("I12"), QString(), QStringLiteral("None"),
              QStringLiteral("I20"), QStringLiteral("I20"), QStringLiteral("I20"), {{1, QStringLiteral("301")}}) +
        block(QStringLiteral("701"), QString(), QString(), QString(), QString(), QString(), QStringLiteral("None"),
              QStringLiteral("I20"), QStringLiteral("I20"), QStringLiteral("I20"), {});
    const QStringList lines = Report(601);
    EXPECT_TRUE(SameLines(expected, lines));
    // 32 members: five cells a line, two on the seventh.
    EXPECT_EQ(lines.value(13), Blanks(20) + QStringLiteral("31(None)   32(None)   "));
    // The report is the 601 section of the print file.
    EXPECT_EQ(lines, printfile::MmcBody(601).split(QStringLiteral("\r\n")).mid(0, lines.size()));

    // A tenant without records lists its groups all the same, as its sheet does.
    SystemDb.Execute(QStringLiteral("DELETE * FROM 601 WHERE tenant_no = 0"));
    EXPECT_EQ(Report(601).mid(0, 2), (QStringList{QStringLiteral("(Tenant1)"), expected[1]}));

    // Models without station group ports list no group, as the sheet lists none.
    SystemModel = 25;
    EXPECT_EQ(Report(601).value(0), QStringLiteral("(Tenant1)No data"));
}

TEST_F(GroupReportTest, StationGroupsOf6011HaveEightMembersAndFourSettingLines)
{
    SystemModel = 17;
    SystemDb.Execute(QStringLiteral("UPDATE 724 SET device = 102 WHERE port_no = 35"));
    Texts(6011);
    Table(QStringLiteral("6011"), {"tenant_no", "grp_no"}, "BBBBBBIIIIIIIIIT");
    Rows(QStringLiteral("6011"), {{0, 3, 0, 0, 9, 40, 0, 0, 1, Nul, 32767, 5, 6, 7, 205, "Front desk"}});
    EXPECT_TRUE(SameLines(
        {QStringLiteral("(Tenant1)"), QStringLiteral("(335 ) ") + Col(QStringLiteral("C2"), 11) + QStringLiteral(": Front desk"),
         Blanks(7) + Col(QStringLiteral("C3"), 11) + QStringLiteral(": ") + Col(QStringLiteral("I0"), 22) +
             Col(QStringLiteral("C5"), 15) + QStringLiteral(": 9"),
         Blanks(7) + Col(QStringLiteral("C4"), 11) + QStringLiteral(": ") + Col(QStringLiteral("I10"), 22) +
             Col(QStringLiteral("C6"), 15) + QStringLiteral(": 40"),
         Blanks(7) + Col(QStringLiteral("C7"), 11) + QStringLiteral(": ") + Col(QStringLiteral("201"), 22),
         Blanks(7) + Col(QStringLiteral("Member"), 11) + QStringLiteral(": ") +
             QStringLiteral("1(201 )    2(202 )    3(None)    4(None)    5(None)    "),
         Blanks(20) + QStringLiteral("6(206 )    7(207 )    8(601 )    "),
         // Tenant 2's number of the group, without a record: its sheet's defaults (group 3's type 4).
         QStringLiteral("(Tenant2)"), QStringLiteral("(435 ) ") + Col(QStringLiteral("C2"), 11) + QStringLiteral(": "),
         Blanks(7) + Col(QStringLiteral("C3"), 11) + QStringLiteral(": ") + Col(QStringLiteral("I4"), 22) +
             Col(QStringLiteral("C5"), 15) + QStringLiteral(": 0"),
         Blanks(7) + Col(QStringLiteral("C4"), 11) + QStringLiteral(": ") + Col(QStringLiteral("I10"), 22) +
             Col(QStringLiteral("C6"), 15) + QStringLiteral(": 35"),
         Blanks(7) + Col(QStringLiteral("C7"), 11) + QStringLiteral(": ") + Col(QStringLiteral("None"), 22),
         Blanks(7) + Col(QStringLiteral("Member"), 11) + QStringLiteral(": ") +
             QStringLiteral("1(None)    2(None)    3(None)    4(None)    5(None)    "),
         Blanks(20) + QStringLiteral("6(None)    7(None)    8(None)    ")},
        Report(6011)));
}

TEST_F(GroupReportTest, PageZoneBlocksByModel)
{
    Texts(604);
    Texts(605);
    Table(QStringLiteral("604"), {"tenant_no", "zone_no"}, (QByteArray("BB") + QByteArray(99, 'I')).constData());
    Table(QStringLiteral("605"), {"tenant_no", "zone_no"}, "BBIIIIIIII");
    QVariantList zone0 = {0, 0, 0, 1, 32767, Nul, 4, 205};
    Rows(QStringLiteral("604"), {zone0, {0, 1}, {0, 3}, {0, 4}, {1, 0, 0, 1, 3}});
    Rows(QStringLiteral("605"), {{0, 5, 0, 1}, {0, 6}, {0, 7}, {0, 8}, {1, 5, 7, 0}});
    const QString first = QStringLiteral("Member : ");
    const QString next = Blanks(9);

    // Model 19: twelve members, six a line, then a line of nine blanks; zone 4 is "*".
    SystemModel = 19;
    const QStringList zone0Lines = MemberLines(
        Cells(12, true, {{1, QStringLiteral("201")}, {2, QStringLiteral("202")}, {6, QStringLiteral("601")}}), 6, first, next);
    const QStringList empty12 = MemberLines(Cells(12, true, {}), 6, first, next);
    const QStringList model19 =
        QStringList{QStringLiteral("(Tenant1) C1 : 1")} + zone0Lines + QStringList{QStringLiteral("(Tenant1) C1 : 2")} + empty12 +
        // A zone without a row shows its members empty, as the sheet does.
        QStringList{QStringLiteral("(Tenant1) C1 : 3")} + empty12 + QStringList{QStringLiteral("(Tenant1) C1 : 4")} + empty12 +
        QStringList{QStringLiteral("(Tenant1) C1 : *")} + empty12 +
        // Second tenant: tenant2_no; port 1 has none there, port 3 is 3004.
        QStringList{QStringLiteral("(Tenant2) C1 : 1")} +
        MemberLines(Cells(12, true, {{1, QStringLiteral("301")}, {3, QStringLiteral("3004")}}), 6, first, next) +
        QStringList{QStringLiteral("(Tenant2) C1 : 2")} + empty12 + QStringList{QStringLiteral("(Tenant2) C1 : 3")} + empty12 +
        QStringList{QStringLiteral("(Tenant2) C1 : 4")} + empty12 + QStringList{QStringLiteral("(Tenant2) C1 : *")} + empty12;
    EXPECT_TRUE(SameLines(model19, Report(604)));
    EXPECT_EQ(zone0Lines.size(), 3);
    EXPECT_EQ(zone0Lines[2], next);

    // Model 9: 99 members on 17 lines, zone 4 labelled 0.
    SystemModel = 9;
    const QStringList lines9 = Report(604);
    ASSERT_GE(lines9.size(), 18);
    EXPECT_EQ(lines9.value(17), next + QStringLiteral("97(None)   98(None)   99(None)   "));
    EXPECT_TRUE(lines9.contains(QStringLiteral("(Tenant1) C1 : 0")));
    EXPECT_EQ(lines9.size(), 2 * 5 + 10 * 17); // ten headings, each zone with its members, found or not

    // External zones, model 12: zones 5 to 8, eight members four a line, then nine blanks.
    SystemModel = 12;
    const QStringList empty8 = MemberLines(Cells(8, false, {}), 4, first, next);
    EXPECT_TRUE(SameLines(
        QStringList{QStringLiteral("(Tenant1) C1 : 5")} +
            MemberLines(Cells(8, false, {{1, QStringLiteral("201")}, {2, QStringLiteral("202")}}), 4, first, next) +
            QStringList{QStringLiteral("(Tenant1) C1 : 6")} + empty8 + QStringList{QStringLiteral("(Tenant1) C1 : 7")} + empty8 +
            QStringList{QStringLiteral("(Tenant1) C1 : 8")} + empty8 + QStringList{QStringLiteral("(Tenant2) C1 : 5")} +
            MemberLines(Cells(8, false, {{1, QStringLiteral("307")}, {2, QStringLiteral("301")}}), 4, first, next) +
            QStringList{QStringLiteral("(Tenant2) C1 : 6")} + empty8 + QStringList{QStringLiteral("(Tenant2) C1 : 7")} + empty8 +
            QStringList{QStringLiteral("(Tenant2) C1 : 8")} + empty8,
        Report(605)));

    // Model 17: zone 5 only, two members on one line.
    SystemModel = 17;
    EXPECT_TRUE(SameLines({QStringLiteral("(Tenant1) C1 : 5"), first + QStringLiteral("1(201 )    2(202 )    "),
                           QStringLiteral("(Tenant2) C1 : 5"), first + QStringLiteral("1(307 )    2(301 )    ")},
                          Report(605)));
}

TEST_F(GroupReportTest, PageZonesOfAnEmptyTableShowEveryZoneEmpty)
{
    Texts(605);
    Table(QStringLiteral("605"), {"tenant_no", "zone_no"}, "BBIIIIIIII");
    SystemModel = 12;
    const QStringList lines = Report(605);
    EXPECT_EQ(lines.size(), 2 * 4 * 4); // a heading and three member lines for each zone of each tenant
    EXPECT_EQ(lines.value(1), QStringLiteral("Member : 1(None)    2(None)    3(None)    4(None)    "));
    EXPECT_FALSE(lines.contains(QStringLiteral("No data")));
}

TEST_F(GroupReportTest, AZoneTableWithFewerMemberFieldsPrintsTheRestEmpty)
{
    Texts(604);
    Table(QStringLiteral("604"), {"tenant_no", "zone_no"}, "BBIII");
    Rows(QStringLiteral("604"), {{0, 0, 0, 1, 2}});
    const QStringList lines = Report(604);
    EXPECT_EQ(lines.value(1),
              QStringLiteral("Member : ") + QStringLiteral("01(201 )   02(202 )   03(203 )   04(None)   05(None)   06(None)   "));
    EXPECT_EQ(lines.value(17), Blanks(9) + QStringLiteral("97(None)   98(None)   99(None)   "));
}

} // namespace
