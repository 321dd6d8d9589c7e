// The MMC list by user level and list bit, on a small catalogue of our own; and the shipped catalogue.
#include "MainTestSupport.h"

#include "shell/main/MmcTree.h"
#include "support/StoredNull.h"

#include <QRegularExpression>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// Checks how LoadMmcList turns the TREE_TEXT catalogue into the global MmcList and TransferList,
// first on a small hand-written catalogue, then on the one in the program folder. CatalogueRow
// holds the varying columns of a row, and MmcListTest writes these rows into the database before a
// test body runs. The globals UserMode, CountryCode, SystemModel and ActiveVersion act as hidden
// inputs of LoadMmcList, so a test sets them before the call. An ADMIN test (UserMode 1) must also
// create table 802 first, because that table then decides which MMCs are listed.
struct CatalogueRow {
    int mmc;
    int group;
    QVariant flag; // Null: no list
    // Becomes msg_id, the message code that the transfer lists must not hold twice.
    int msg = 0;
    // One character per model, counted from 1, with "1" where the row applies. The default applies
    // to all 37 positions.
    QString system = AllModels;
    // Ten digits that hold two five-digit bounds. In row 841, "0030400400" starts at 00304, so the
    // row is absent at version 303 and present at 304.
    QString version = AllVersions;
};

// The names come from the shipped texts 20000 + MMC number.
const QList<CatalogueRow> SmallCatalogue = {
    {100, 1, 1 | 2 | 4 | 8 | 16, 1},
    {1021, 1, 1, 227},
    {104, 1, 1 | 2, 5},
    {105, 1, Null, 6}, // Null flag: in no list
    {302, 5, 1, 38},
    {404, 2, 1 | 4, 66},
    {601, 5, 1, 163, ModelMask({1, 2, 9, 10, 11, 12, 13, 14, 15, 16})},
    {6011, 5, 1, 163, ModelMask({17, 18})},
    {724, 4, 1, 118},
    {810, 6, 1, 0}, // on-line group
    {830, 4, 1, 203},
    {8301, 4, 1, 248},
    {841, 4, 1, 213, AllModels, QStringLiteral("0030400400")}, // only from V3.04
    {999, 4, 1, 144},
    {9991, 4, 0, 145}, // no list bit
};

// Replaces the contents of TREE_TEXT with SmallCatalogue, so the expected lists can be worked out
// by hand from the rows above.
class MmcListTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        dao::Database db = SheetInfoForWriting();
        // The old rows must go first, otherwise they would mix with the small catalogue and break
        // the exact list comparisons.
        db.Execute(QStringLiteral("DELETE FROM TREE_TEXT"));
        for (const CatalogueRow &r : SmallCatalogue) {
            AddRow(db, QStringLiteral("TREE_TEXT"),
                   {{QStringLiteral("msg_id"), r.msg},
                    {QStringLiteral("mmc_no"), r.mmc},
                    {QStringLiteral("mmc_name"), QString::number(r.mmc)},
                    {QStringLiteral("mmc_group"), r.group},
                    {QStringLiteral("country"), AllCountries},
                    {QStringLiteral("System"), r.system},
                    {QStringLiteral("Version"), r.version},
                    {QStringLiteral("flag"), r.flag},
                    {QStringLiteral("string_id"), 20000 + r.mmc},
                    {QStringLiteral("send_string_id"), 20000 + r.mmc}});
        }
        // The writing handle is closed before a test loads the list, which the program reads
        // through its own handle.
        db.Close();
        CountryCode = 1;
        // Model 12 lies inside the mask of 601 and outside that of 6011, and version 303 is just
        // below the lower bound of 841. Changing either value changes the expected lists below.
        SystemModel = 12;
        ActiveVersion = 303;
    }

    // A system database with table 802 holding (mmc_no text, tenant1).
    void Make802(const QList<QPair<QString, int>> &rows)
    {
        const QString path = folder.File(QStringLiteral("\\DB_USER\\admin.zvk"));
        // The new database takes the place of the global SystemDb, which is where an ADMIN load
        // finds table 802.
        SystemDb = dao::Database::Create(path);
        // The number is stored as text of up to five characters, which is why a test can put "10*"
        // or the padded " 302 " into it. The tenant2 column is created but gets no value here.
        SystemDb.CreateTable(QStringLiteral("802"), {{QStringLiteral("mmc_no"), dao::Text, 5},
                                                     {QStringLiteral("tenant1"), dao::Byte},
                                                     {QStringLiteral("tenant2"), dao::Byte}});
        for (const auto &row : rows)
            AddRow(SystemDb, QStringLiteral("802"),
                   {{QStringLiteral("mmc_no"), row.first}, {QStringLiteral("tenant1"), row.second}});
    }

    // Reduces a list to its MMC numbers in list order, so one comparison covers membership, order
    // and duplicates.
    static QList<int> Numbers(const QList<MmcEntry> &list)
    {
        QList<int> out;
        for (const MmcEntry &e : list)
            out.append(e.mmc_no);
        return out;
    }
};

TEST_F(MmcListTest, SuperGetsApplicableRowsOfTheBitInNameOrder)
{
    LoadMmcList(ListBitTree, MmcList);
    // Four of the fifteen rows drop out: 105 has a Null flag, 6011 does not cover model 12, 841
    // starts at version 304 and 9991 has no bit set. The order is that of text, not of numbers, so
    // 1021 comes before 104 because "2" sorts before "4".
    EXPECT_EQ(Numbers(MmcList), (QList<int>{100, 1021, 104, 302, 404, 601, 724, 810, 830, 8301, 999}));
    // The index must equal the position, since the tree keys and SelectedMmc carry it to find the
    // entry again.
    for (int i = 0; i < MmcList.size(); ++i)
        EXPECT_EQ(MmcList[i].EntryIndex, i);
    const MmcEntry &first = MmcList[0];
    EXPECT_EQ(first.msg_id, 1);
    EXPECT_EQ(first.mmc_group, 1);
    EXPECT_EQ(first.string_id, 20100);
    // The name comes from the language text of string_id, not from the mmc_name column, which
    // holds just the number here.
    EXPECT_EQ(first.EntryName, GetLangText(20100));
    EXPECT_TRUE(first.EntryName.startsWith(QStringLiteral("100")));
    // Row 100 has bit 16 in its flag (1 + 2 + 4 + 8 + 16 = 31), while row 1021 has flag 1 and so
    // gives 0 below.
    EXPECT_EQ(first.Flag16Set, 1);
    EXPECT_EQ(first.Checked, 255);
    EXPECT_EQ(MmcList[1].Flag16Set, 0);

    // Other bits, other model, other version.
    LoadMmcList(ListBitUpload, TransferList);
    // Rows 100 and 404 (1 | 4) are the ones with bit 4. Row 104 has 1 | 2 and stays out.
    EXPECT_EQ(Numbers(TransferList), (QList<int>{100, 404}));
    // Model 17 swaps the pair: the mask of 6011 covers 17 and 18, that of 601 ends at 16. Version
    // 304 brings in 841.
    SystemModel = 17;
    ActiveVersion = 304;
    LoadMmcList(ListBitTree, MmcList);
    EXPECT_TRUE(Numbers(MmcList).contains(6011));
    EXPECT_FALSE(Numbers(MmcList).contains(601));
    EXPECT_TRUE(Numbers(MmcList).contains(841));
}

TEST_F(MmcListTest, NoMatchingRowLeavesOneEmptyElement)
{
    // Every row serves country code 1 only.
    CountryCode = 46;
    QString oneCountry(47, QLatin1Char('0'));
    // The country mask is indexed by the code itself, counted from 0, unlike the model mask, which
    // counts from 1. Its 47 characters serve codes 0 to 46, so code 46 reads the last one and
    // finds "0".
    oneCountry[1] = QLatin1Char('1');
    dao::Database db = SheetInfoForWriting();
    db.Execute(QStringLiteral("UPDATE TREE_TEXT SET country = '") + oneCountry + QStringLiteral("'"));
    db.Close();
    LoadMmcList(ListBitTree, MmcList);
    // The list is never left without an element in this case; callers recognise "nothing to show"
    // by a single entry with number 0. Size is asserted first because the next lines index element
    // 0.
    ASSERT_EQ(MmcList.size(), 1);
    EXPECT_EQ(MmcList[0].mmc_no, 0);
    EXPECT_EQ(MmcList[0].msg_id, 0);
    EXPECT_TRUE(MmcList[0].EntryName.isEmpty());
}

TEST_F(MmcListTest, AdminGetsTheMmcsTable802EnablesInItsOrder)
{
    UserMode = 1;
    // "10*" and "1'0" are not MMC numbers: they are skipped and reach no SQL text.
    Make802({{QStringLiteral("999"), 1},
             {QStringLiteral("100"), 1},
             {QStringLiteral("830"), 1},
             {QStringLiteral("104"), 0},
             {QStringLiteral("601"), 1},
             {QStringLiteral("10*"), 1},
             {QStringLiteral("1'0"), 1},
             {QStringLiteral(" 302 "), 1}});
    // 601 and 999 also have longer-numbered rows in the catalogue, but 6011 does not apply to
    // model 12 and 9991 has no list bit, so neither is expected. 104 is out because its tenant1 is
    // 0.
    LoadMmcList(ListBitTree, MmcList);
    // " 302 " sorts first and is trimmed; 830 brings its sub-sheet 8301.
    EXPECT_EQ(Numbers(MmcList), (QList<int>{302, 100, 601, 830, 8301, 999}));
    for (int i = 0; i < MmcList.size(); ++i)
        EXPECT_EQ(MmcList[i].EntryIndex, i);

    // Every other list of an ADMIN user is the tree list, whatever the bits say.
    LoadMmcList(ListBitPrintFile, TransferList);
    // Both lists are indexed with the same i below, so unequal sizes must end the test here.
    ASSERT_EQ(TransferList.size(), MmcList.size());
    for (int i = 0; i < MmcList.size(); ++i) {
        EXPECT_EQ(TransferList[i].mmc_no, MmcList[i].mmc_no);
        EXPECT_EQ(TransferList[i].EntryName, MmcList[i].EntryName);
    }
}

// Table 802 enables whole MMC numbers: a shorter number is no MMC and enables none of the MMCs it
// begins, and a sub-sheet comes with its MMC or by its own row, once.
TEST_F(MmcListTest, AdminTreeHoldsExactlyTheMmcsTable802Enables)
{
    dao::Database db = SheetInfoForWriting();
    // These rows give the short numbers 72, 73 and 75 something to match wrongly: 721 and 727, 730
    // and 733, 750 to 757, and the sub-sheets 7511 and 7531.
    const QList<QPair<int, int>> sevens = {{721, 4}, {727, 4},  {730, 3}, {733, 3},  {750, 4},
                                           {751, 4}, {7511, 4}, {753, 4}, {7531, 4}, {757, 4}};
    for (const auto &[mmc, group] : sevens)
        AddRow(db, QStringLiteral("TREE_TEXT"),
               {{QStringLiteral("msg_id"), 100 + mmc % 100},
                {QStringLiteral("mmc_no"), mmc},
                {QStringLiteral("mmc_name"), QString::number(mmc)},
                {QStringLiteral("mmc_group"), group},
                {QStringLiteral("country"), AllCountries},
                {QStringLiteral("System"), AllModels},
                {QStringLiteral("Version"), AllVersions},
                {QStringLiteral("flag"), 1},
                {QStringLiteral("string_id"), 20000 + mmc},
                {QStringLiteral("send_string_id"), 20000 + mmc}});
    db.Close();
    UserMode = 1;
    Make802({{QStringLiteral("75"), 1},
             {QStringLiteral("73"), 1},
             {QStringLiteral(" 72"), 1},
             {QStringLiteral("104"), 1},
             {QStringLiteral("7"), 1},
             {QStringLiteral("753"), 0},
             {QStringLiteral("7511"), 1},
             {QStringLiteral("830"), 1},
             {QStringLiteral("8301"), 1}});
    LoadMmcList(ListBitTree, MmcList);
    // 7511 is listed by its own row although 751 has none. 753 is 0, so neither it nor 7531
    // appears. 8301 qualifies twice, through 830 and through its own row, and must still be listed
    // once.
    EXPECT_EQ(Numbers(MmcList), (QList<int>{104, 7511, 830, 8301}));

    QTreeWidget tree;
    BuildMmcTree(&tree);
    QStringList leaves;
    // NoChildren visits the leaves alone, which skips the group nodes and leaves the MMC entries.
    for (QTreeWidgetItemIterator it(&tree, QTreeWidgetItemIterator::NoChildren); *it; ++it)
        leaves.append((*it)->text(0));
    // The tree arranges entries by group, so its leaf order may differ from the list order.
    // Sorting both sides compares the contents only.
    leaves.sort();
    QStringList expected;
    // The text numbers must fit a qint16. The largest here is 20000 + 8301 = 28301, below the
    // limit of 32767.
    for (int mmc : {104, 7511, 830, 8301})
        expected.append(GetLangText(qint16(20000 + mmc)));
    expected.sort();
    EXPECT_EQ(leaves, expected);
}

TEST_F(MmcListTest, AdminWithoutEnabledMmcsGetsOneEmptyElement)
{
    UserMode = 1;
    // A tenant1 of 255 does not enable the MMC, although it is not zero, so no row here counts as
    // enabled.
    Make802({{QStringLiteral("100"), 0}, {QStringLiteral("104"), 255}});
    LoadMmcList(ListBitTree, MmcList);
    ASSERT_EQ(MmcList.size(), 1);
    EXPECT_EQ(MmcList[0].mmc_no, 0);
}

// The shipped catalogue.
class CatalogueTest : public MainWindowTest {};

TEST_F(CatalogueTest, EverySupportedSystemGetsAUsableListWithNamedEntries)
{
    for (int model = 9; model <= 16; ++model) {
        // Codes 0 and 46 are the two ends of the 47-character country mask.
        for (int country : {0, 1, 23, 46}) {
            SystemModel = quint8(model);
            CountryCode = quint8(country);
            ActiveVersion = 303;
            LoadMmcList(ListBitTree, MmcList);
            // Index 255 could not be opened from the tree.
            ASSERT_LE(MmcList.size(), 255) << "model " << model;
            // A load without a match leaves one element, so this bound also catches a list that
            // came back empty.
            ASSERT_GT(MmcList.size(), 200);
            for (const MmcEntry &e : MmcList) {
                // The separator is part of the check: for number 100 a name starting "1000 : "
                // would fail.
                ASSERT_TRUE(e.EntryName.startsWith(QString::number(e.mmc_no) + QStringLiteral(" : ")))
                    << e.mmc_no << " " << e.EntryName.toStdString();
                ASSERT_GE(e.mmc_group, 1);
                ASSERT_LE(e.mmc_group, 8);
            }
        }
    }
}

// Tries each loaded name against each pattern. Patterns anchored at both ends reject a whole name
// only, so "100 : Entry List" fails while a longer name that merely contains those words passes
// that pattern.
TEST_F(CatalogueTest, TreeNamesSayWhatTheSheetSets)
{
    // Names built from a number or a bare "setting" tell an installer nothing about the sheet.
    const QList<QRegularExpression> placeholders = {
        QRegularExpression(QStringLiteral(R"(\bDevice \d+\b)")),
        QRegularExpression(QStringLiteral(R"(\b(Group|Type|Port) \d+ Settings?$)")),
        QRegularExpression(QStringLiteral(R"(^\d+ : (Station |System )?Settings?, Part \d+$)")),
        QRegularExpression(QStringLiteral(R"(\bValue per\b)")),
        QRegularExpression(QStringLiteral(R"(^\d+ : Entry List$)")),
        // "..., Part 2" or "... A" / "... B" only tell two sheets apart, not what either sets.
        QRegularExpression(QStringLiteral(R"(, Part \d+$)")),
        QRegularExpression(QStringLiteral(R"( [A-Z]$)")),
    };
    for (int model : {9, 13}) {
        SystemModel = quint8(model);
        CountryCode = 0;
        ActiveVersion = 303;
        LoadMmcList(ListBitTree, MmcList);
        // EXPECT lets the loops go on after a failure, so one run reports the offending names
        // together.
        for (const MmcEntry &e : MmcList)
            for (const QRegularExpression &re : placeholders)
                EXPECT_FALSE(re.match(e.EntryName).hasMatch()) << e.EntryName.toStdString();
    }
}

TEST_F(CatalogueTest, TransferListsNeverCarryOneCodeTwice)
{
    for (int model = 9; model <= 16; ++model) {
        SystemModel = quint8(model);
        ActiveVersion = 303;
        for (quint8 bit : {ListBitUpload, ListBitDownload}) {
            LoadMmcList(bit, TransferList);
            // Maps a message code to the MMC that used it first, so a failure can name both MMCs.
            QHash<int, int> byCode;
            for (const MmcEntry &e : TransferList) {
                // Code 0 would be a row without a message, which has no place in a transfer list.
                ASSERT_NE(e.msg_id, 0) << e.mmc_no;
                ASSERT_FALSE(byCode.contains(e.msg_id))
                    << "code " << int(e.msg_id) << " of " << e.mmc_no << " and " << byCode.value(e.msg_id);
                byCode.insert(e.msg_id, e.mmc_no);
            }
            // The leading messages of every run are not offered again.
            for (int leading : {999, 9991, 724, 860, 217})
                EXPECT_FALSE(std::any_of(TransferList.begin(), TransferList.end(),
                                         [&](const MmcEntry &e) { return e.mmc_no == leading; }));
        }
    }
}

TEST_F(CatalogueTest, EveryMessageCodeHasAnApplicableRowWithAName)
{
    // The upload's wait window looks a code's name up by msg_id: every row needs its text.
    dao::Recordset rs = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM TREE_TEXT"));
    // Counted because the loop would pass without a single check on an empty table.
    int rows = 0;
    while (!rs.EOF()) {
        // Read by position, so this depends on the column order of TREE_TEXT.
        const int sendText = rs.Value(9).toInt();
        EXPECT_TRUE(GetLangText(qint16(sendText)).startsWith(rs.Value(QStringLiteral("mmc_name")).toString()))
            << rs.Value(QStringLiteral("mmc_no")).toInt();
        ++rows;
        rs.MoveNext();
    }
    rs.Close();
    EXPECT_GT(rows, 250);
}

} // namespace
