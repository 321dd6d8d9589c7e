// The captions the printers read beside the grid are rows of the reference data: each number a printer
// names for its first entries has an applicable row.
#include "print/preview/PreviewSource.h"
#include "print/preview/WindowTestBase.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

class CaptionRows : public PreviewWindowTest {};

TEST_F(CaptionRows, EveryNumberAPrinterNamesHasARow)
{
    const struct {
        qint16 mmc;
        QList<qint16> ids;
    } captions[] = {{110, {4, 5, 6, 7}}, {1101, {4, 5, 6, 7}},  {300, {4, 5, 6, 7}},    {400, {4, 5, 6, 7}},
                    {413, {2, 3, 8, 9}}, {425, {3, 4, 29, 30}}, {4251, {3, 4, 27, 28}}, {426, {301, 4, 5, 7, 9, 18, 19}},
                    {4261, {301, 3, 4}}, {430, {2, 3, 29, 30}}, {502, {2, 3, 9, 10}},   {503, {4, 5, 6, 7}},
                    {512, {301}}};
    for (const auto &c : captions) {
        preview::PreviewInput in;
        in.mmc = c.mmc;
        preview::SetReferenceLookups(in);
        for (qint16 id : c.ids)
            EXPECT_FALSE(in.mmcText(id).isEmpty()) << "mmc_text " << c.mmc << " / " << id;
    }
    preview::PreviewInput in;
    preview::SetReferenceLookups(in);
    for (qint16 id : {1, 2, 3})
        EXPECT_FALSE(in.itemText(219, id).isEmpty()) << "item text 219 / " << id;
    for (qint16 number : {25,  356, 360, 362, 363, 410, 414, 415, 416,  417,  418,  419,  310,  311,  312,  313,  314,
                          315, 316, 317, 318, 319, 320, 321, 323, 8294, 2010, 2011, 2024, 2190, 2191, 2192, 8490, 10000})
        EXPECT_FALSE(in.langText(number).isEmpty()) << "language text " << number;
}

// The printers of 615, 733, 804 and 831 caption their fields from pairs of rows (a caption and the one
// 1, 26, 9 or 1 after it); a pair may have an empty second half, but both rows are there, at every
// version the printer reads them.
TEST_F(CaptionRows, EveryCaptionPairOfTheColumnPrintersHasItsRows)
{
    struct Pairs {
        qint16 mmc;
        QList<int> ids;
    };
    const auto range = [](int from, int to, int step, std::initializer_list<int> offsets) {
        QList<int> ids;
        for (int c = from; c <= to; c += step)
            for (int o : offsets)
                ids << c + o;
        return ids;
    };
    const Pairs pairs[] = {{615, range(2, 10, 2, {0, 1})},
                           {733, QList<int>{1, 27} + range(8, 25, 1, {0, 26})},
                           {804, QList<int>{0, 9} + range(1, 8, 1, {0, 9})},
                           {831, QList<int>{0, 1, 2, 3, 4, 5, 12, 13, 20} + range(28, 36, 2, {0, 1})}};
    const qint16 fileVersion = ActiveVersion;
    for (const qint16 version : {200, 206, 303}) {
        ActiveVersion = version;
        for (const Pairs &p : pairs) {
            dao::Recordset rs = SheetInfoDb.OpenRecordset(
                QStringLiteral("SELECT * FROM mmc_text WHERE mmc_no = ") + QString::number(p.mmc), dao::Dynaset);
            QSet<int> ids;
            for (; !rs.EOF(); rs.MoveNext())
                if (IsItemApplicable(rs.Value(QStringLiteral("country")).toString().trimmed(),
                                     rs.Value(QStringLiteral("System")).toString().trimmed(),
                                     rs.Value(QStringLiteral("Version")).toString().trimmed()) != 0)
                    ids.insert(rs.Value(QStringLiteral("text_id")).toInt());
            rs.Close();
            for (int id : p.ids)
                EXPECT_TRUE(ids.contains(id)) << "mmc_text " << p.mmc << " / " << id << " at version " << version;
        }
    }
    ActiveVersion = fileVersion;
}

// The card configuration prints each port's device by its device_define name: every device a card
// gives its ports has a named row.
TEST_F(CaptionRows, EveryDeviceACardGivesItsPortsHasAName)
{
    preview::PreviewInput in;
    preview::SetReferenceLookups(in);
    dao::Recordset cards = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM card_define"), dao::Dynaset);
    int checked = 0;
    for (; !cards.EOF(); cards.MoveNext()) {
        const QVariant device = cards.Value(QStringLiteral("device"));
        if (dao::IsNull(device) || device.toInt() == 255)
            continue;
        EXPECT_FALSE(in.deviceName(device.toInt()).trimmed().isEmpty())
            << "device " << device.toInt() << " of card " << cards.Value(0).toInt();
        ++checked;
    }
    cards.Close();
    EXPECT_GT(checked, 0);
}

} // namespace
