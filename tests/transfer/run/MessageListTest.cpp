// The message list of a run (leading codes and the extra codes some MMCs need), the markers of an
// upload run and the elapsed-time text.
#include "TransferRig.h"

#include "shell/common/LangText.h"
#include "transfer/TransferRun.h"

namespace {

QList<int> Codes(const QList<TransferItem> &items)
{
    QList<int> codes;
    for (const TransferItem &item : items)
        codes.append(item.code);
    return codes;
}

struct ListCase {
    const char *name;
    bool upload;
    QList<int> mmcs; // chosen entries, in list order (msg_id = mmc_no % 250 + 1)
    int version;
    QList<int> expected; // codes after the leading ones
};

int CodeOf(int mmc)
{
    return mmc % 250 + 1;
}

class MessageListTest : public TransferRig, public ::testing::WithParamInterface<ListCase> {};

TEST_P(MessageListTest, ExtrasStandBeforeOrAfterTheirMmc)
{
    const ListCase &c = GetParam();
    ActiveVersion = qint16(c.version);
    QList<MmcEntry> entries;
    for (int mmc : c.mmcs)
        entries.append(Entry(CodeOf(mmc), mmc, QString::number(mmc) + QStringLiteral(" : x")));
    const QList<TransferItem> items = c.upload ? BuildUploadList(entries) : BuildDownloadList(entries);
    const QList<int> leading = c.upload ? QList<int>{144, 145, 118, 141, 18} : QList<int>{144, 145, 118, 130, 141, 18};
    QList<int> expected = leading;
    for (int code : c.expected)
        expected.append(code < 0 ? CodeOf(-code) : code);
    EXPECT_EQ(Codes(items), expected);
}

// Negative numbers stand for the entry's own code (the MMC of that number).
INSTANTIATE_TEST_SUITE_P(Runs, MessageListTest,
                         ::testing::Values(ListCase{"UpNothingChosen", true, {}, 303, {}},
                                           ListCase{"Up105And705", true, {105, 705}, 303, {111, -105, -705}},
                                           ListCase{"UpOnly705", true, {705}, 303, {111, -705}},
                                           ListCase{"Up425And722", true, {425, 722}, 303, {71, -425, 117, -722}},
                                           ListCase{"Up750V201", true, {750}, 201, {-750}},
                                           ListCase{"Up750V202", true, {750}, 202, {241, -750}},
                                           ListCase{"DownNothingChosen", false, {}, 303, {}},
                                           ListCase{"Down750V202", false, {750}, 202, {241, -750}},
                                           ListCase{"Down217Then301", false, {217, 301}, 303, {-217, -301}},
                                           ListCase{"Down301And310", false, {301, 310}, 303, {-301, 18, -310}},
                                           ListCase{"Down411Then416", false, {411, 416}, 303, {-411, -416}},
                                           ListCase{"Down416", false, {416}, 303, {-416, 57}},
                                           ListCase{"Down607And741", false, {607, 741}, 303, {-607, 163, -741}},
                                           ListCase{"Down601Then607", false, {601, 607}, 303, {-601, -607}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TransferRig, LinesFollowCountryAndChoice)
{
    for (auto [country, text18, text57] : {std::tuple{0, 4300, 4364}, {1, 4027, 4061}, {5, 4500, 4512}, {21, 4300, 4512}}) {
        CountryCode = quint8(country);
        const QList<TransferItem> items = BuildDownloadList({Entry(CodeOf(416), 416, QStringLiteral("416 : Name"))});
        EXPECT_EQ(items[5].line, GetLangText(qint16(text18))) << country;
        EXPECT_EQ(items[6].line, QStringLiteral("416 : Name"));
        EXPECT_EQ(items[7].line, GetLangText(qint16(text57))) << country;
    }
    // Not chosen, or of group 7 on a system that is not a hotel: left out.
    MmcEntry off = Entry(5, 104, QStringLiteral("104"));
    off.Checked = 0;
    MmcEntry hotel = Entry(6, 105, QStringLiteral("105"), 7);
    EXPECT_EQ(BuildUploadList({off, hotel}).size(), 5);
    Mmc860Flag5 = vbTrue;
    EXPECT_EQ(Codes(BuildUploadList({off, hotel})).mid(5), (QList<int>{111, 6}));
}

TEST_F(TransferRig, MarkersAndElapsedTime)
{
    EXPECT_EQ(UploadMarkers({true, true, true, true}), (QList<quint8>{242, 243, 243, 244}));
    // Messages that send nothing do not take the first or last marker.
    EXPECT_EQ(UploadMarkers({false, true, true, false}), (QList<quint8>{243, 242, 244, 243}));
    EXPECT_EQ(ElapsedText(59900), QStringLiteral("0 : 59"));
    EXPECT_EQ(ElapsedText(125000), QStringLiteral("2 : 5"));
    EXPECT_EQ(ElapsedText(3600000), QStringLiteral("60 : 0"));
    // Beyond 32767 s (a 16-bit count of seconds) the time is still right.
    EXPECT_EQ(ElapsedText(40000LL * 1000), QStringLiteral("666 : 40"));
}

} // namespace
