// The writers of MMC 740-749 and 750-799 against expected files composed from their layouts: lists of
// stations six and four a line, a tenant without rows, a port without a station number, 745's line
// without a line end of its own, flag blocks by model, and 761's hundredths with two decimals.
#include "PrintFixture720.h"

namespace {

TEST_F(PrintFileTest, Writer740To799)
{
    AddLangTexts720({294});
    Table(QStringLiteral("741"), {{"port_no", 'I'}, {"tenant_no", 'B'}, {"code", 'B'}});
    Rows(QStringLiteral("741"), {{8, 0, 4}, {1, 0, 1}, {4, 0, 1}, {2, 0, 255}, {3, 0, 2}, {6, 0, Null}, {7, 0, 3}});
    Texts(741);
    Table(QStringLiteral("743"), {{"port_no", 'I'}, {"a", 'I'}, {"b", 'I'}, {"code", 'B'}});
    Rows(QStringLiteral("743"), {{1, 3, 32767, 2}, {4, 1, 1, 1}, {2, Null, 9, 255}});
    Texts(743);
    Table(QStringLiteral("744"),
          {{"tenant_no", 'B'}, {"c1", 'B'}, {"c2", 'B'}, {"c3", 'B'}, {"c4", 'B'}, {"c5", 'B'}, {"c6", 'B'}});
    Rows(QStringLiteral("744"), {{0, 1, 2, 255, Null, 5, 6}});
    Texts(744);
    Table(QStringLiteral("745"), {{"port_no", 'I'}});
    Rows(QStringLiteral("745"), {{32767}, {3}});
    Texts(745);
    Table(QStringLiteral("747"), {{"tenant_no", 'B'}, {"n", 'B'}});
    Rows(QStringLiteral("747"), {{0, 255}});
    Texts(747);
    Table(QStringLiteral("748"), {{"port_no", 'I'}, {"n", 'B'}});
    Rows(QStringLiteral("748"), {{1, 5}, {4, 1}, {2, 255}});
    Texts(748);
    Table(QStringLiteral("749"), {{"port_no", 'I'}, {"code", 'B'}});
    Rows(QStringLiteral("749"), {{1, 1}, {2, 2}, {3, 255}, {6, 3}, {7, 4}});
    Texts(749);
    // 746: tenant 1 a code with an item text, tenant 2 without a record (item text 0, as its sheet shows).
    Table(QStringLiteral("746"), {{"tenant_no", 'I'}, {"value", 'I'}});
    Rows(QStringLiteral("746"), {{0, 1}});
    Texts(746);

    Table(QStringLiteral("750"), {{"a", 'T'}, {"b", 'T'}});
    Rows(QStringLiteral("750"), {{"  ", " 007 "}});
    Texts(750);
    Table(QStringLiteral("755"), {{"flags", 'T'}});
    Rows(QStringLiteral("755"), {{" 10110000001 "}});
    Texts(755);
    Table(QStringLiteral("756"), {{"code", 'B'}});
    Rows(QStringLiteral("756"), {{255}});
    Texts(756);
    PortTable(QStringLiteral("757"), "BBBBBBBBBB");
    Rows(QStringLiteral("757"), {{1, 2, 255, Null, 5, 6, 7, 8, 9, 10}});
    Texts(757);
    NamedTable720(QStringLiteral("760"), {QStringLiteral("tenant_no"), QStringLiteral("entry_no")}, "BBITBBBBBBBB");
    Rows(QStringLiteral("760"), {{0, 1, 32767, "skip", 1, 1, 1, 1, 1, 1, 1, 1},
                                 {0, 0, 12, " note ", 1, 2, 3, 4, 5, 6, 7, 255},
                                 {1, 0, Null, "skip", 1, 1, 1, 1, 1, 1, 1, 1},
                                 {0, 0, 20, "past", 1, 1, 1, 1, 1, 1, 1, 1},
                                 {0, 0, 13, "  ", 1, 1, 1, 1, 1, 1, 1, 1},
                                 {0, 0, 12, "again", 1, 1, 1, 1, 1, 1, 1, 1}});
    Texts(760);
    // The 760 sheet lists twenty entries (rows 1 to 20): entry 20 is none of them; entry 13, without a
    // name, shows empty cells; entry 12's second record does not show.
    AddSheetDraw(SheetInfoDb, 760, QStringLiteral("1"), 1, 21);
    Table(QStringLiteral("761"), {{"tenant_no", 'B'}, {"code", 'B'}, {"entry_no", 'B'}, {"rate", 'I'}, {"text", 'T'}});
    Rows(QStringLiteral("761"), {{0, 255, 3, 1250, Null},
                                 {0, 1, 0, 1205, " a "},
                                 {0, Null, 5, 5, "b"},
                                 {0, Null, 6, 32767, "c"},
                                 {0, Null, 7, Null, Null},
                                 {0, 1, 9, 1, "never"}});
    Texts(761);
    Table(QStringLiteral("762"), {{"entry_no", 'B'}, {"x", 'B'}, {"n", 'I'}});
    Rows(QStringLiteral("762"), {{2, 0, 123}, {0, 0, 1}, {1, 0, 32767}, {3, 0, Null}, {4, 0, 7}, {5, 0, 8}});
    Texts(762);
    PortTable(QStringLiteral("751"), "IB");
    Rows(QStringLiteral("751"), {{1, 1}});

    const struct {
        int model;
        QList<int> mmcs;
        const char *golden;
    } cases[] = {
        {12, {741, 743, 744, 745, 746, 747, 748, 749, 750, 751, 755, 756, 757, 760, 761, 762}, "w740.txt"},
        {17, {755}, "w755-m17.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.golden);
        SystemModel = c.model;
        EXPECT_TRUE(SameBytes(Golden(QString::fromLatin1(c.golden)), Print(c.mmcs)));
    }
}

} // namespace
