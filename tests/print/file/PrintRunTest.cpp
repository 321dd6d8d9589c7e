// The print run: header, sections, routing, the file written whole or not at all, failures that end
// one MMC's section, the code page, and the writer branches that depend on the model.
#include "PrintFixture.h"

#include "print/file/Writers.h"

#include <QCryptographicHash>

namespace {

QByteArray FileHash(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

TEST_F(PrintFileTest, RunWritesSectionsAndGoesOnAfterAFailure)
{
    PortTable("103", "IB");
    PortTable("101", "IT");
    Rows("101", {{1, "1234"}});
    PortTable("3041", "IB");
    Rows("3041", {{1, 1}});
    PortTable("114", "IBB"); // fewer fields than the writer reads: it fails after the label line
    Rows("114", {{1, 1, 1}});
    Texts(114);
    PortTable("122", "IB");
    Rows("122", {{1, 5}});
    // An older, longer file at the path is replaced whole.
    const QString path = folder.File("out\\Database.txt");
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(5000, 'x'));
    old.close();
    SystemDb.Close();
    const QString dbPath = folder.File("\\DB_USER\\print.zvk");
    const QByteArray before = FileHash(dbPath);
    SystemDb = dao::Database::Open(dbPath);

    bool written = false;
    const QByteArray bytes = Print({103, 101, 3041, 114, 999, 122}, &written);

    EXPECT_TRUE(written);
    EXPECT_TRUE(SameBytes(Golden("run.txt"), bytes));
    EXPECT_EQ(printfile::FailedMmcs(), (QStringList{QStringLiteral("N114"), QStringLiteral("N999")}));
    SystemDb.Close();
    EXPECT_EQ(FileHash(dbPath), before);
    SystemDb = dao::Database::Open(dbPath);
}

TEST_F(PrintFileTest, AFileThatCannotBeCreatedLeavesNothing)
{
    const QString path = folder.File("no such folder\\Database.txt");
    EXPECT_FALSE(printfile::OpenPrintFile(path));
    EXPECT_FALSE(printfile::PrintFileError().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(printfile::ClosePrintFile());
}

TEST_F(PrintFileTest, HeaderWithoutItsFileInfoRowIsReported)
{
    SystemDb.Execute(QStringLiteral("UPDATE file_info SET use = False"));
    const QByteArray bytes = Print({});
    const QByteArray dash(77, '-');
    EXPECT_EQ(bytes, dash +
                         "\r\n1, System-Label-15 []\r\n2, Cty             []\r\n3, T9204           [.   ]\r\n"
                         "4, T9205           [2026-03-07    08-05-09]\r\n" +
                         dash + "\r\n\r\n");
    EXPECT_EQ(printfile::FailedMmcs(), QStringList{QStringLiteral("file_info")});
}

TEST_F(PrintFileTest, HeaderNamesTheCountryOfTheFilesCode)
{
    // A file made before the country names were mended: its stored name is another country's.
    SystemDb.Execute(QStringLiteral("UPDATE file_info SET country_id = 1 WHERE use = True"));
    const QList<QByteArray> lines = Print({}).split('\n');
    ASSERT_GT(lines.size(), 2);
    EXPECT_EQ(lines[2], "2, Cty             [United States]\r");
}

TEST(PrintRouting, EachSheetGoesToTheWriterItsGroupRegistered)
{
    const struct {
        int mmc;
        const char *writer; // "" for a number no group registered a print for
    } cases[] = {
        {100, "100"},   {109, "100"},   {1021, "100"}, {1022, "100"},  {1031, "100"},  {110, "110"},   {1101, "110"},
        {1151, "110"},  {119, "110"},   {120, "120"},  {125, "120"},   {200, "200"},   {2021, "200"},  {210, "210"},
        {224, "210"},   {2101, "210"},  {300, "300"},  {310, "310"},   {408, "400"},   {410, "410"},   {433, "420"},
        {4251, "420"},  {4261, "420"},  {500, "500"},  {6000, "600"},  {6031, "600"},  {610, "610"},   {7092, "700"},
        {7141, "710"},  {7261, "720"},  {730, "730"},  {740, "740"},   {750, "750"},   {8071, "800"},  {8202, "820"},
        {830, "830"},   {839, "830"},   {838, "830"},  {8321, "8311"}, {8341, "8311"}, {8351, "8311"}, {8301, "830"},
        {8311, "8311"}, {8361, "8311"}, {8480, "840"}, {8511, "850"},  {3041, "900"},  {4331, "900"},  {8450, "900"},
        {8451, "900"},  {8370, "900"},  {902, "900"},  {999, "900"},   {9991, "900"},  {840, "840"},   {849, "840"},
        {850, "850"},   {899, "850"},   {1081, "900"}, {3121, "900"},  {3141, "900"},  {990, "900"},   {997, "900"},
        {199, "120"},   {1000, ""},     {900, "900"},  {7151, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(printfile::WriterNameOf(qint16(c.mmc)),
                  *c.writer ? QStringLiteral("PrintFileDataOfMmc_") + QLatin1String(c.writer) : QString())
            << c.mmc;
}

// One character, one column: the widths count characters whatever bytes the code page gives them. The
// file is written in the code page of the texts it carries: the program's where it holds them all,
// else the one of another language that does (a Korean system's names printed by a program running in
// English); names no one code page holds go in the program's, a character it lacks as a '?'.
TEST_F(PrintFileTest, StationNamesInTheCodePage)
{
    PortTable("104", "IT");
    Texts(104);
    const QString jose = QStringLiteral("Jos\u00e9"), korean = QStringLiteral("\uac00\ub098");
    const QByteArray joseWestern = "( 201) Jos\xe9" + QByteArray(13, ' '),
                     koreanKorean = "(  12) \xb0\xa1\xb3\xaa" + QByteArray(15, ' ');
    const struct {
        const char *codePage;
        QStringList names; // of ports 1 and 2
        QByteArray line;
    } cases[] = {
        {"CP1252", {jose, korean}, joseWestern + "(  12) ??" + QByteArray(15, ' ') + "\r\n"},
        {"CP949", {jose, korean}, "( 201) Jos?" + QByteArray(13, ' ') + koreanKorean + "\r\n"},
        {"CP1252", {QStringLiteral("Ann"), korean}, "( 201) Ann" + QByteArray(14, ' ') + koreanKorean + "\r\n"},
        {"CP949", {jose, QStringLiteral("Bo")}, joseWestern + "(  12) Bo" + QByteArray(15, ' ') + "\r\n"},
    };
    for (const auto &c : cases) {
        SystemDb.Execute(QStringLiteral("DELETE * FROM 104"));
        Rows("104", {{1, c.names[0]}, {2, c.names[1]}});
        ASSERT_TRUE(runtime::SetAnsiCodePage(QString::fromLatin1(c.codePage)));
        const QByteArray bytes = Print({104});
        EXPECT_TRUE(bytes.contains("[ N104 ]\r\n" + c.line + "\r\n\r\n"))
            << c.codePage << " " << c.names.join(QLatin1Char(' ')).toStdString() << "\n"
            << bytes.toStdString();
    }
    runtime::SetAnsiCodePage(QStringLiteral("CP1252"));
}

// Branches that depend on the model or on the reference data, one body each.
TEST_F(PrintFileTest, BranchesByModel)
{
    Table(QStringLiteral("715"), {{"tenant_no", 'B'}, {"msg_no", 'B'}, {"text", 'T'}});
    // Message n is the tenant's record msg_no n - 1, as on the sheet.
    Rows("715", {{0, 14, "Fifteen"}, {0, 24, "Twenty-five"}, {0, 15, "not this"}, {0, 25, "not this"}, {0, 8, "Nine"}});
    PortTable("1151", "IBTTTTTTTTT");
    Texts(1151);
    Table(QStringLiteral("214"),
          {{"p0", 'I'}, {"p1", 'I'}, {"p2", 'I'}, {"p3", 'I'}, {"p4", 'I'}, {"p5", 'I'}, {"tenant_no", 'B'}, {"ring3", 'B'}});
    Rows("214", {{2, 1, 1, 1, 1, 1, 0, 1}, {3, 32767, 1, 1, 1, 1, 1, 0}});
    Texts(214);
    Table(QStringLiteral("202"),
          {{"tenant_no", 'B'}, {"f1", 'T'}, {"f2", 'T'}, {"f3", 'T'}, {"f4", 'T'}, {"f5", 'T'}, {"f6", 'T'}, {"f7", 'T'}});
    Rows("202", {{1, "a", "b", "c", "d", "e", "f", "g"}, {0, "h", "i", "j", "k", "l", "m", "n"}});
    Texts(202);
    Table(QStringLiteral("210"), {{"tenant_no", 'B'}, {"item_no", 'B'}, {"state", 'B'}});
    Rows("210", {{0, 1, 1}});
    Texts(210);

    const QString times =
        QStringLiteral("       Time/Date: ") + QStringLiteral("(1)       (2)       (3)       (4)       (5)       ");
    const struct {
        int model;
        int mmc;
        QVariantList row; // a row of 1151 put in first (empty: none)
        QStringList lines;
    } cases[] = {
        {30, 1151, {1, 15, Null, Null, Null, Null, Null, Null, "Own16"}, {"( 201) T8676: 15  T8317 : Fifteen", times}},
        {30, 1151, {1, 16, Null, Null, Null, Null, Null, Null, " Own16 "}, {"( 201) T8676: 16  T8317 : Own16", times}},
        // a message whose field the row does not have prints without a text
        {30, 1151, {1, 40, Null, Null, Null, Null, Null, Null, "x"}, {"( 201) T8676: 40  T8317 : ", times}},
        {34, 1151, {1, 25, Null, Null, Null, Null, Null, Null, "Own26"}, {"( 201) T8676: 25  T8317 : Twenty-five", times}},
        {34, 1151, {1, 26, Null, Null, Null, Null, Null, Null, "Own26"}, {"( 201) T8676: 26  T8317 : Own26", times}},
        // the other models have no messages of a port's own: message n is the tenant's, not field n
        {12, 1151, {1, 9, Null, Null, Null, Null, Null, Null, Null, "not this"}, {"( 201) T8676: 09  T8317 : Nine", times}},
        // models 17 and 18 find the rows of 214 by ring3 and print two positions, each line with the
        // station numbers of its tenant
        {17, 214, {}, {"(T80001) (T9222) 203   (T8342)T10000   ", "(T80002) (T9222)T10000   (T8342) 301   "}},
        {18,
         202,
         {},
         {QStringLiteral("(T80001) ") + QStringLiteral("C2           : h").leftJustified(35) +
              QStringLiteral("C3           : i").leftJustified(35),
          QStringLiteral("(T80002) ") + QStringLiteral("C2           : a").leftJustified(35) +
              QStringLiteral("C3           : b").leftJustified(35)}},
    };
    for (const auto &c : cases) {
        SystemModel = quint8(c.model);
        SystemDb.Execute(QStringLiteral("DELETE FROM 1151"));
        if (!c.row.isEmpty())
            Rows("1151", {c.row});
        QString expected;
        for (const QString &line : c.lines)
            expected += line + QStringLiteral("\r\n");
        EXPECT_EQ(printfile::MmcBody(qint16(c.mmc)), expected) << c.model << " " << c.mmc;
    }
}

TEST_F(PrintFileTest, ItemsOf210WithoutAnItemListSayNoData)
{
    Table(QStringLiteral("210"), {{"tenant_no", 'B'}, {"item_no", 'B'}, {"state", 'B'}});
    Rows("210", {{0, 1, 1}});
    EXPECT_EQ(printfile::MmcBody(210), QStringLiteral("T2247\r\n"));
}

} // namespace
