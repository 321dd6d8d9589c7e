// The writer of MMC 800-819 and 8071 against expected files composed from their layouts: entries two
// a line with a blank MMC number passed over, ports of each slot four a line, I/O ports with empty
// fields, the options of 805 on models 12, 17 and 18 (a line each, by the number and name its sheet
// shows), the type tables of 807 by model and version (from 3.00 the FX row is type 12) and 8071,
// cards by cabinet and slot, the first row of 809, the halt views of 810, the command 811 offers and
// the choice and rows of 816.
#include "PrintFixture720.h"
#include "support/StoredNull.h"

namespace {

TEST_F(PrintFileTest, Writer800To819)
{
    AddLangTexts720({227, 228});
    Table(QStringLiteral("802"), {{"mmc_no", 'T'}, {"t1", 'B'}, {"t2", 'B'}});
    Rows(QStringLiteral("802"), {{"103", Null, 2}, {" ", 1, 1}, {"101", 1, 255}, {"102", 3, 4}, {"104", 1, 1}});
    Texts(802);
    // The 802 sheet lists the MMCs of the tree (104 is none of them), a value not set as code 0.
    const QList<MmcEntry> tree = MmcList;
    MmcList.clear();
    for (const char *name : {"101 : A", "102 : B", "103 : C"})
        MmcList.append(MmcEntry{0, 0, 0, 1, QString::fromLatin1(name), 0, 255, 0});
    Table(QStringLiteral("803"), {{"cabinet_no", 'B'}, {"slot_no", 'B'}, {"port_no", 'B'}, {"tenant", 'B'}});
    Rows(QStringLiteral("803"), {{0, 0, 4, 0},
                                 {0, 0, 0, 0},
                                 {0, 0, 1, 1},
                                 {0, 0, 255, 1},
                                 {0, 0, 2, 255},
                                 {0, 0, 3, Null},
                                 {1, 8, 9, 0},
                                 {1, 8, 8, 1},
                                 {0, 0, 5, 7},
                                 {0, 3, 0, 1}});
    Texts(803);
    // The 803 sheet has no tenant selector here (cabinet 1 alone) and lists the ports of the card of
    // each slot: five in slot 1, none in slot 4 (no card); port 6 of slot 1 and cabinet 2 are none.
    AddSheetDraw(SheetInfoDb, 803, QStringLiteral("01"), 1, 1);
    SheetInfoDb.CreateTable(QStringLiteral("card_define"),
                            {dao::FieldDef("card_id", dao::Byte), dao::FieldDef("name", dao::Text, 50),
                             dao::FieldDef("port_cnt", dao::Byte), dao::FieldDef("syskind", dao::Byte)});
    Insert(SheetInfoDb, QStringLiteral("card_define"), {7, QStringLiteral("CARD5"), 5, int(CardKindOf(12))});
    Table(QStringLiteral("999"), {{"cabinet_no", 'B'}, {"slot_no", 'B'}, {"card_id", 'B'}});
    // Cabinet 2 slot 10 holds the card whose settings the 808 sheet lists on models 9 to 16.
    Rows(QStringLiteral("999"), {{0, 0, 7}, {1, 8, 7}, {1, 9, 33}});
    NamedTable720(QStringLiteral("804"), {QStringLiteral("ioport")}, "BBBBBBBBI");
    Rows(QStringLiteral("804"),
         {{1, 255, Null, 255, Null, 255, Null, 255, 32767}, {0, 1, 2, 3, 4, 5, 6, 7, 1234}, {7, 1, 1, 1, 1, 1, 1, 1, 1}});
    Texts(804);
    MoreTexts720(804, 41, 80, 21, 21);
    NamedTable720(QStringLiteral("805"), {}, QByteArray(76, 'B').constData());
    QVariantList options;
    for (int i = 0; i < 64; ++i)
        options.append(i == 9 ? 255 : i % 10);
    options << 0 << 1 << 255 << 12 << 4 << 5 << 6 << 7 << 3 << 2 << 255 << Null;
    Rows(QStringLiteral("805"), {options});
    Texts(805);
    MoreTexts720(805, 41, 41, 21, 154);
    NamedTable720(QStringLiteral("807"), {QStringLiteral("type")}, "BBBBBBBBBBB");
    Rows(QStringLiteral("807"), {{0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                                 Row720({1}, 11, Null),
                                 Row720({3}, 11, 1),
                                 Row720({11}, 11, 5),
                                 Row720({12}, 11, 7),
                                 Row720({13}, 11, 8)});
    Texts(807);
    MoreTexts720(807, 41, 41, 21, 47);
    NamedTable720(QStringLiteral("8071"), {QStringLiteral("type")}, "BBBBBBBBBBB");
    Rows(QStringLiteral("8071"), {Row720({14}, 11, 2), Row720({13}, 11, 255)});
    Texts(8071);
    MoreTexts720(8071, 41, 41, 21, 47);
    Table(QStringLiteral("808"), {{"cabinet_no", 'B'}, {"slot_no", 'B'}, {"kind", 'B'}, {"more", 'B'}});
    Rows(QStringLiteral("808"), {{1, 9, 255, 3}, {255, 1, 1, 1}, {0, 0, 1, Null}});
    Texts(808);
    for (int mmc : {809, 812}) {
        PortTable(QString::number(mmc), "B");
        Texts(mmc);
    }
    Rows(QStringLiteral("809"), {{255}, {3}});
    Rows(QStringLiteral("812"), {{4}});
    // 810 shows its views: the system halted (its row of cabinet and slot 255), the cards the Card Halt
    // view lists (cabinet 1 slot 1 running, cabinet 2 slot 9 halted; slot 10's card 33 the model does
    // not name).
    AddLangTexts720({12480, 12481, 12482, 12483, 12484});
    Table(QStringLiteral("810"), {{"type", 'B'}, {"cabinet_no", 'B'}, {"slot_no", 'B'}});
    Rows(QStringLiteral("810"), {{0, 0, 0}, {3, 1, 8}, {1, 255, 255}});
    Texts(810);
    AddSheetDraw(SheetInfoDb, 810, QStringLiteral("01"), 1, 25);
    // 811 offers its first item whatever the table holds.
    PortTable(QStringLiteral("811"), "B");
    Rows(QStringLiteral("811"), {{2}});
    Texts(811);
    // 816: the second choice, then rows 1 to 20 but the hidden 4, 5 and 10, each half of a byte as its
    // item text, a field not set as its default (none here: empty).
    QByteArray kinds816(21, 'B');
    PortTable(QStringLiteral("816"), kinds816.constData());
    QVariantList packed{1, 0x21, 255, Null};
    for (int r = 4; r <= 20; ++r)
        packed << (r * 16 + r) % 256;
    Rows(QStringLiteral("816"), {packed});
    Texts(816);
    MoreTexts720(816, 41, 41, 301, 301);
    AddSheetDraw(SheetInfoDb, 816, QStringLiteral("01"), 1, 21);

    const struct {
        int model;
        int version;
        QList<int> mmcs;
        const char *golden;
    } cases[] = {
        {12, 300, {802, 803, 804, 805, 807, 8071, 808, 809, 810, 811, 812, 816}, "w800.txt"},
        {12, 299, {807}, "w807-v299.txt"},
        {17, 300, {805, 807}, "w805-m17.txt"},
        {18, 300, {805}, "w805-m18.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.golden);
        SystemModel = c.model;
        ActiveVersion = qint16(c.version);
        EXPECT_TRUE(SameBytes(Golden(QString::fromLatin1(c.golden)), Print(c.mmcs)));
    }
    MmcList = tree;
}

} // namespace
