// The bit-mask sheets: 304, 314 and 433 per station (or all stations), 3041 and 3141 per port number
// (or all port numbers), one bit per cell.
#include "SheetFixture.h"
#include "support/StoredNull.h"

namespace {

class BitMasksTest : public Mmc300Test {
protected:
    // A mask record of `port` with `fields` fields after port_no, all Null but those given.
    static QVariantList MaskRecord(int port, int fields, const QMap<int, int> &bytes)
    {
        QVariantList record{port};
        for (int f = 1; f <= fields; ++f)
            record << (bytes.contains(f) ? QVariant(bytes.value(f)) : Null);
        return record;
    }
    QString Bits(int col, const QList<int> &ports)
    {
        QString bits;
        for (int p : ports)
            bits += Cell(RowOf(p), col) == QLatin1String("Allowed") ? QLatin1Char('1') : QLatin1Char('0');
        return bits;
    }
    QString BitRows(int col, int first, int last)
    {
        QString bits;
        for (int r = first; r <= last; ++r)
            bits += Cell(r, col) == QLatin1String("Allowed") ? QLatin1Char('1') : QLatin1Char('0');
        return bits;
    }
    // Field `field` of the record of `port` in `table` ("<none>" without a record).
    static QString Field(const QString &table, int port, int field)
    {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE port_no = %2").arg(table).arg(port));
        const QString value = rs.EOF() ? QStringLiteral("<none>")
                                       : (dao::IsNull(rs.Value(field)) ? QStringLiteral("<null>") : rs.Value(field).toString());
        rs.Close();
        return value;
    }
};

TEST_F(BitMasksTest, AStationsMasksSpreadOverThePortsByModel)
{
    // Ports 0, 1, 3 and the trunk 64 have numbers in tenant 1 (9 a blank one); station 201 is port 0.
    const struct {
        qint16 mmc;
        quint8 model;
        int fields;           // of the record
        QMap<int, int> bytes; // stored bytes
        const char *mask1;    // ports 0, 1, 3 (and 64 where the mask reaches it)
        const char *mask2;
    } cases[] = {
        {304, 12, 30, {{1, 5}, {9, 1}, {16, 255}}, "1001", "1110"},
        {304, 12, 30, {{1, 0}, {9, 254}}, "0000", "0000"},
        {314, 12, 20, {{1, 10}, {9, 1}}, "011", ""},
        {433, 12, 15, {{1, 255}}, "1110", ""},
        {304, 17, 4, {{1, 8}, {3, 3}}, "001", "110"},
        {314, 17, 8, {{1, 2}, {2, 255}}, "010", ""},
    };
    for (const auto &c : cases) {
        SystemModel = c.model;
        const QString table = QString::number(c.mmc);
        SystemDb.Execute(QStringLiteral("DELETE * FROM ") + table);
        Insert(table, MaskRecord(0, c.fields, c.bytes));
        Insert(table, MaskRecord(64, c.fields, c.bytes));
        ASSERT_NE(OpenFor(c.mmc), nullptr);
        frmChild *sheet = ActiveSheet();
        sheet->cboGroup->setCurrentIndex(EntryOf(c.mmc == 433 ? "701" : "201"));
        // 314 lists stations only; model 17's masks reach port 15.
        const QList<int> ports = c.model == 17 || c.mmc == 314 ? QList<int>{0, 1, 3} : QList<int>{0, 1, 3, 64};
        EXPECT_EQ(Bits(2, ports), QString::fromLatin1(c.mask1)) << c.mmc << " model " << int(c.model);
        if (c.mmc == 304) {
            EXPECT_EQ(Bits(3, ports), QString::fromLatin1(c.mask2)) << "model " << int(c.model);
        }
        CloseSheets();
    }
}

TEST_F(BitMasksTest, SavingAStationChangesOnlyTheBitsOfChangedCells)
{
    Insert("304", MaskRecord(0, 30, {{1, 5}, {2, 0}})); // station 201: ports 0 and 2 (not a row) set
    Insert("304", MaskRecord(2000, 30, {{1, 11}}));     // the listed ports, as a system sends them
    ASSERT_NE(OpenFor(304, 0, 0), nullptr);
    ActiveSheet()->cboGroup->setCurrentIndex(EntryOf("201"));
    SetCell(RowOf(1), 2, "Allowed");
    SetCell(RowOf(64), 3, "Allowed");
    ASSERT_TRUE(Save().Done);
    EXPECT_EQ(Field("304", 0, 1), "7"); // port 1 set, port 2 kept
    EXPECT_EQ(Field("304", 0, 2), "0");
    EXPECT_EQ(Field("304", 0, 3), "<null>"); // untouched bytes stay as stored
    EXPECT_EQ(Field("304", 0, 24), "1");     // byte 9 of the second mask: port 64 set from Null
    EXPECT_EQ(Field("304", 2000, 1), "11");  // never written, never deleted

    // A station without a record shows every bit set; its new record keeps them set but the changed.
    ActiveSheet()->cboGroup->setCurrentIndex(EntryOf("203"));
    EXPECT_EQ(Bits(2, {0, 1, 3, 64}), "1111");
    SetCell(RowOf(3), 2, "Blocked");
    ASSERT_TRUE(Save().Done);
    EXPECT_EQ(Field("304", 3, 1), "247");
    EXPECT_EQ(Field("304", 3, 15), "255");
    EXPECT_EQ(Field("304", 3, 30), "255");
    EXPECT_EQ(Field("304", 0, 1), "7"); // the other station stays

    SetCell(RowOf(1), 2, "Maybe");
    EXPECT_FALSE(Save().Done);
    EXPECT_EQ(Field("304", 3, 1), "247");
}

TEST_F(BitMasksTest, TheAllStationsEntryWritesChangedCellsIntoEveryListedStation)
{
    Insert("314", MaskRecord(0, 20, {{1, 5}, {2, 255}}));
    Insert("314", MaskRecord(2, 20, {{1, 5}})); // port 2: a station of tenant 2 only
    ASSERT_NE(OpenFor(314, 0, -1), nullptr);
    EXPECT_EQ(Bits(2, {0, 1, 3}), "111"); // the all entry shows every bit set
    SetCell(RowOf(0), 2, "Blocked");
    ASSERT_TRUE(Save().Done);
    EXPECT_EQ(Field("314", 0, 1), "4"); // only the changed bit, not the grid's others
    EXPECT_EQ(Field("314", 0, 2), "255");
    EXPECT_EQ(Field("314", 1, 1), "254"); // 202 had no record: all set but port 0
    EXPECT_EQ(Field("314", 3, 1), "254");
    EXPECT_EQ(Field("314", 2, 1), "5");      // the other tenant's station is not touched
    EXPECT_EQ(Field("314", 9, 1), "<none>"); // a blank number is no station
}

TEST_F(BitMasksTest, OnLineTheListedPortsComeFromRow2000AndStayListedAfterASave)
{
    Insert("304", MaskRecord(2000, 30, {{1, 1}, {9, 1}})); // ports 0 and 64
    ASSERT_NE(OpenFor(304), nullptr);
    OnlineFlag = vbTrue; // the table as fetched from the system
    for (qint16 tenant : {1, 0}) {
        ActiveSheet()->cboTenant->setCurrentIndex(tenant); // the list is made again from row 2000
        ActiveSheet()->cboGroup->setCurrentIndex(EntryOf(tenant == 0 ? "201" : "301"));
        ASSERT_EQ(Grid().Rows(), 3) << tenant;
        EXPECT_EQ(Cell(RowOf(64), 1), tenant == 0 ? "701" : "801");
        SetCell(RowOf(64), 2, "Blocked");
        ASSERT_TRUE(Save().Done);
        EXPECT_EQ(Field("304", 2000, 1), "1");
        EXPECT_EQ(Field("304", 0, 9), "254");
    }
}

TEST_F(BitMasksTest, Sheet314OnModel17SavesEightBytes)
{
    SystemModel = 17;
    ASSERT_NE(OpenFor(314), nullptr);
    ActiveSheet()->cboGroup->setCurrentIndex(EntryOf("202"));
    SetCell(RowOf(0), 2, "Blocked");
    ASSERT_TRUE(Save().Done);
    EXPECT_EQ(Field("314", 1, 1), "254");
    EXPECT_EQ(Field("314", 1, 8), "255");
    EXPECT_EQ(Field("314", 1, 9), "<null>");
}

TEST_F(BitMasksTest, Sheet433HidesTheChosenTrunksRow)
{
    Port(65, 7, "702", "802");
    ASSERT_NE(OpenFor(433), nullptr);
    ActiveSheet()->cboGroup->setCurrentIndex(EntryOf("702"));
    EXPECT_EQ(Grid().RowHeight(RowOf(65)), 0);
    EXPECT_GT(Grid().RowHeight(RowOf(64)), 0);
    EXPECT_GT(Grid().RowHeight(RowOf(0)), 0);
    ActiveSheet()->cboGroup->setCurrentIndex(ActiveSheet()->cboGroup->count() - 1);
    EXPECT_GT(Grid().RowHeight(RowOf(65)), 0);
}

TEST_F(BitMasksTest, Sheet3041ByVersionAndItsStoredBytes)
{
    const struct {
        qint16 version;
        int dataRows;
        const char *firstLabel;
        int secondField;
    } cases[] = {{132, 400, "1", 51}, {133, 200, "301", 26}};
    for (const auto &c : cases) {
        ActiveVersion = c.version;
        SystemDb.Execute(QStringLiteral("DELETE * FROM 3041"));
        Insert("3041", MaskRecord(4, 100, {{1, 5}, {2, 255}, {c.secondField, 0}, {c.secondField + 1, 6}}));
        ASSERT_NE(OpenFor(3041), nullptr);
        EXPECT_EQ(ActiveSheet()->cboGroup->count(), c.dataRows == 400 ? 401 : 301);
        ActiveSheet()->cboGroup->setCurrentIndex(4); // entry "5": port number 4
        ASSERT_EQ(Grid().Rows(), c.dataRows + 1);
        EXPECT_EQ(Cell(1, 0), QString::fromLatin1(c.firstLabel));
        EXPECT_EQ(BitRows(1, 1, 24), "101000001111111111111111"); // 5, 255, Null
        EXPECT_EQ(BitRows(2, 1, 16), "0000000001100000");         // 0, 6
        SetCell(2, 1, "Allowed");
        ASSERT_TRUE(Save().Done);
        EXPECT_EQ(Field("3041", 4, 1), "7");
        EXPECT_EQ(Field("3041", 4, 3), "<null>");
        EXPECT_EQ(Rows("3041").size(), 1);

        // A port number without a record shows every bit set and gets one when saved.
        ActiveSheet()->cboGroup->setCurrentIndex(0);
        EXPECT_EQ(BitRows(2, 1, 8), "11111111");
        SetCell(c.dataRows, 2, "Blocked"); // the last bit of the second mask
        ASSERT_TRUE(Save().Done);
        EXPECT_EQ(Field("3041", 0, c.secondField + c.dataRows / 8 - 1), "127");
        EXPECT_EQ(Field("3041", 0, 1), "255");
        EXPECT_EQ(Field("3041", 0, c.secondField - 1), "255");
        if (c.version >= 133) {
            EXPECT_EQ(Field("3041", 0, 100), "0"); // beyond both masks
        }
        CloseSheets();
    }
}

TEST_F(BitMasksTest, AllPortNumbersGetTheChangedBits)
{
    ActiveVersion = 133;
    Insert("3041", MaskRecord(4, 100, {{1, 0}}));
    ASSERT_NE(OpenFor(3041, 0, -1), nullptr);
    EXPECT_EQ(BitRows(1, 1, 8), "11111111");
    SetCell(8, 1, "Blocked");
    ASSERT_TRUE(Save().Done);
    EXPECT_EQ(Rows("3041").size(), 300);
    EXPECT_EQ(Field("3041", 4, 1), "0");
    EXPECT_EQ(Field("3041", 299, 1), "127");
    EXPECT_EQ(Field("3041", 299, 2), "255");
}

TEST_F(BitMasksTest, Sheet3141AndItsLastField)
{
    Insert("3141", MaskRecord(4, 38, {{1, 5}, {37, 0}, {38, 255}}));
    ASSERT_NE(OpenFor(3141), nullptr);
    ASSERT_EQ(Grid().Rows(), 301);
    ActiveSheet()->cboGroup->setCurrentIndex(4);
    EXPECT_EQ(BitRows(1, 1, 8), "10100000");
    EXPECT_EQ(BitRows(1, 289, 300), "000000001111");
    SetCell(300, 1, "Blocked");
    SetCell(1, 1, "Blocked");
    ASSERT_TRUE(Save().Done);
    EXPECT_EQ(Field("3141", 4, 38), "7");
    EXPECT_EQ(Field("3141", 4, 1), "4");
    EXPECT_EQ(Field("3141", 4, 37), "0");
    EXPECT_EQ(Grid().TextMatrix(300, 0), "300");
}

} // namespace
