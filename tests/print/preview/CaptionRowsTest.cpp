// The captions the printers read beside the grid are rows of the reference data: each number a printer
// names for its first entries has an applicable row.
#include "print/preview/PreviewSource.h"
#include "print/preview/WindowTestBase.h"

#include <gtest/gtest.h>

namespace {

class CaptionRows : public PreviewWindowTest {};

TEST_F(CaptionRows, EveryNumberAPrinterNamesHasARow)
{
    const struct {
        qint16 mmc;
        QList<qint16> ids;
    } captions[] = {{110, {4, 5, 6, 7}}, {1101, {4, 5, 6, 7}}, {300, {4, 5, 6, 7}}, {400, {4, 5, 6, 7}}, {413, {2, 3, 8, 9}},
                    {425, {3, 4, 29, 30}}, {4251, {3, 4, 27, 28}}, {426, {301, 4, 5, 6, 8}}, {4261, {301, 3, 4}},
                    {430, {2, 3, 29, 30}}, {502, {2, 3, 9, 10}}, {503, {4, 5, 6, 7}}, {512, {301}}};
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
    for (qint16 number : {25, 356, 360, 362, 363, 410, 414, 415, 416, 417, 418, 419, 310, 311, 312, 313, 314, 315, 316, 317, 318,
                          319, 320, 321, 323, 8294, 2010, 2011, 2024, 2190, 2191, 2192, 8490, 10000})
        EXPECT_FALSE(in.langText(number).isEmpty()) << "language text " << number;
}

} // namespace
