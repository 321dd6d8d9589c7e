// What the built reference databases must hold for the program to do right with a right file, read
// as the program reads them (applicable rows only, the first one winning): the countries its country
// rules are written for, one card per card id on each model, the telephones whose key labels the
// label page prints, and the Print for File list of the SIP settings.
#include "support/QtApp.h"
#include "support/TestProgramFolder.h"

#include "platform/dao/Dao.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/main/MmcTree.h"

#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

namespace {

class RefDataFactsTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ResetGlobals();
        SheetInfoDb = dao::Database::Open(folder.File(QStringLiteral("\\DB_100\\SheetInfo.mdb")), dao::ReadOnly);
        LangTableDb = dao::Database::Open(folder.File(QStringLiteral("\\DB_100\\LangTable.mdb")), dao::ReadOnly);
        LangTexts = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"), dao::Dynaset);
        ActiveVersion = 303;
    }
    void TearDown() override
    {
        LangTexts.Close();
        LangTableDb.Close();
        SheetInfoDb.Close();
        ResetGlobals();
    }

    static QString Field(dao::Recordset &rs, const char *name)
    {
        const QVariant v = rs.Value(QString::fromLatin1(name));
        return dao::IsNull(v) ? QString() : v.toString().trimmed();
    }
    static bool Applies(dao::Recordset &rs)
    {
        return IsItemApplicable(Field(rs, "country"), Field(rs, "System"), Field(rs, "Version")) == vbTrue;
    }
    // Every applicable row of a query, one value of each.
    static QList<QVariant> Values(const QString &sql, const char *field)
    {
        QList<QVariant> values;
        dao::Recordset rs = SheetInfoDb.OpenRecordset(sql, dao::Snapshot);
        for (; !rs.EOF(); rs.MoveNext())
            if (Applies(rs))
                values << rs.Value(QString::fromLatin1(field));
        rs.Close();
        return values;
    }
};

// The country rules of the program name codes 0, 1 and 3 by these countries (the upgrade's log
// notes: KOREA, USA, UK); a file's country is stored as its code, so these names must sit at these
// codes, in every language's table, and nowhere else.
TEST_F(RefDataFactsTest, TheCountryCodesCarryTheNamesTheCountryRulesAreWrittenFor)
{
    const QMap<int, QString> named = {
        {0, QStringLiteral("Korea")}, {1, QStringLiteral("United States")}, {3, QStringLiteral("United Kingdom")}};
    SystemModel = 9;
    for (const char *language : {"english", "korea", "danish", "dutch", "italy", "spanish", "swedish"}) {
        SCOPED_TRACE(language);
        dao::Recordset countries = SheetInfoDb.OpenRecordset(
            QStringLiteral("SELECT * FROM item_%1 WHERE mmc_no = 812").arg(QLatin1String(language)), dao::Dynaset);
        for (int code = 0; code <= 46; ++code) {
            CountryCode = quint8(code);
            const QString name = GetItemText(countries, qint16(code));
            if (named.contains(code))
                EXPECT_EQ(name.toStdString(), named[code].toStdString()) << "code " << code;
            else
                EXPECT_FALSE(named.values().contains(name)) << "code " << code << " is named " << name.toStdString();
        }
        countries.Close();
    }
}

// A card id names one card on a model: the card grid, the card sheets and the print look a card's
// name up by its id among the cards of the model's card kind.
TEST_F(RefDataFactsTest, EachCardIdNamesOneCardOnEachModel)
{
    const auto cardKind = [](int model) {
        if (model <= 8 || model >= 30)
            return 1;
        return model <= 16 ? 2 : model <= 18 ? 3 : model <= 20 ? 4 : 5;
    };
    CountryCode = 1;
    for (int model = 1; model <= 37; ++model) {
        if (model >= 22 && model <= 29)
            continue; // no system models
        SystemModel = quint8(model);
        QMap<int, QStringList> names;
        dao::Recordset cards = SheetInfoDb.OpenRecordset(
            QStringLiteral("SELECT * FROM card_define WHERE syskind = %1").arg(cardKind(model)), dao::Snapshot);
        for (; !cards.EOF(); cards.MoveNext())
            if (Applies(cards))
                names[cards.Value(0).toInt()] << Field(cards, "name");
        cards.Close();
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            EXPECT_EQ(it.value().size(), 1) << "model " << model << ", card " << it.key() << ": "
                                            << it.value().join(QLatin1Char(' ')).toStdString();
    }
}

// The key label window prints the strips of a telephone of 8 keys (a key grid of 9 rows) or of 44
// keys (45 rows, an upper block of 36 and a lower block of 8): on every model the program opens, a
// station of each kind can be given such a telephone and be listed by MMC 722, and MMC 723 has a
// key set of each.
TEST_F(RefDataFactsTest, TheTelephonesOfTheKeyLabelPagesAreThere)
{
    CountryCode = 1;
    for (int model = 9; model <= 16; ++model) {
        SCOPED_TRACE(model);
        SystemModel = quint8(model);
        QSet<int> listedBy722;
        dao::Recordset lineType =
            SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM LineType WHERE mmc_no = 722"), dao::Snapshot);
        for (; !lineType.EOF() && listedBy722.isEmpty(); lineType.MoveNext())
            if (Applies(lineType))
                for (int i = 1; i <= lineType.Value(1).toInt(); ++i)
                    listedBy722 << lineType.Value(i + 1).toInt();
        lineType.Close();

        QSet<int> telephones; // key counts of the devices a port can be given and 722 lists
        QSet<int> seen;
        dao::Recordset devices = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM device_define"), dao::Snapshot);
        for (; !devices.EOF(); devices.MoveNext()) {
            const int id = devices.Value(0).toInt();
            if (!Applies(devices) || seen.contains(id))
                continue;
            seen << id; // the first applicable row of a device is the one read
            if (devices.Value(2).toInt() == 1 && listedBy722.contains(id))
                telephones << devices.Value(5).toInt();
        }
        devices.Close();
        EXPECT_TRUE(telephones.contains(8));
        EXPECT_TRUE(telephones.contains(44));

        QSet<int> keysets;
        for (const QVariant &data :
             Values(QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 7223 and id >= 320 and id <= 333"), "item_data"))
            keysets << data.toString().left(3).toInt();
        EXPECT_TRUE(keysets.contains(8));
        EXPECT_TRUE(keysets.contains(44));
    }
}

// Print for File lists the SIP settings of MMC 837 on every model the program opens, and the
// sub-sheets of 837 wherever the tree shows them.
TEST_F(RefDataFactsTest, PrintForFileListsTheSipSettingsOnEveryModel)
{
    CountryCode = 1;
    UserMode = 0;
    for (int model = 9; model <= 16; ++model) {
        SCOPED_TRACE(model);
        SystemModel = quint8(model);
        QList<MmcEntry> tree, print;
        LoadMmcList(ListBitTree, tree);
        LoadMmcList(ListBitPrintFile, print, 1000);
        QSet<int> printed;
        for (const MmcEntry &e : print)
            printed << e.mmc_no;
        EXPECT_TRUE(printed.contains(837));
        for (const MmcEntry &e : tree) {
            if (e.mmc_no >= 8370 && e.mmc_no <= 8375) {
                EXPECT_TRUE(printed.contains(e.mmc_no)) << e.mmc_no;
            }
        }
    }
}

} // namespace
