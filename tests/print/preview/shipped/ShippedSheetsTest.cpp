// The previews of the sheets the program ships, on files as the simulated system holds them from the
// factory: every sheet is opened through the shell, its grid copy taken and printed as the Print
// button does, on A4 with the preview's margins and font. Captions, widths and values come from the
// shipped layouts and reference data, never from grids written for the test.
#include "sheet/window/SheetTestSupport.h"
#include "support/StoredNull.h"

#include "mmc/common/MmcGroups.h"
#include "platform/printer/PrintDoc.h"
#include "print/preview/PreviewDispatch.h"
#include "print/preview/PreviewSource.h"
#include "sheet/rules/InstallEditRules.h"
#include "shell/main/MmcTree.h"

#include "support/FactoryFile.h"

#include <QFontMetricsF>
#include <QRegularExpression>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// One printed preview: the paragraphs as the printer gave them (with their entry marks) and the lines
// of the pages.
struct Printed {
    QStringList paragraphs;
    QStringList lines;
    double pageWidth = 0; // twips
    QFont font;
};

class ShippedSheets : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        InstallEditRules();
        RegisterMmcGroups();
        UseFile(12);
    }

    // The factory file of `model`, copied into the user's folder and opened as the system file.
    void UseFile(int model, const std::function<void(dao::Database &)> &change = {})
    {
        for (frmChild *open : OpenSheets())
            open->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SystemDb.Close();
        const QString file = folder.DbUser() + QStringLiteral("/factory-%1.zvk").arg(model);
        QFile::remove(file);
        ASSERT_TRUE(QFile::copy(FactoryFile(folder.Db100(), model), file));
        QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        SystemDb = dao::Database::Open(file);
        if (change) {
            SystemDb.BeginTrans();
            change(SystemDb);
            SystemDb.CommitTrans();
        }
        CountryCode = 1;
        SystemModel = quint8(model);
        ActiveVersion = 303;
        MmcList.clear();
        LoadMmcList(ListBitTree, MmcList);
    }

    // The preview of an MMC's sheet, as its Print button builds it.
    Printed Print(qint16 mmc)
    {
        Printed printed;
        frmChild *sheet = Open(mmc);
        if (!sheet) {
            ADD_FAILURE() << "MMC " << mmc << " does not open";
            return printed;
        }
        const preview::PreviewInput in = preview::PreviewInputOf(*sheet);
        printer::PrintDoc doc;
        preview::PrintForEachMMC(doc, in, QDate(2026, 1, 2));
        printed.paragraphs = preview::PreviewParagraphs(in);
        printed.lines = doc.Lines();
        printed.font = doc.TextFont();
        const QSizeF paper = doc.PageLayout().fullRect(QPageLayout::Point).size() * 20;
        printed.pageWidth = paper.width() - doc.MarginLeft - doc.MarginRight;
        sheet->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return printed;
    }

    static QString Body(const Printed &p) { return p.lines.join(QLatin1Char('\n')); }
};

// Every preview of the tree fits its page, holds no control byte, and breaks a line only between
// entries: each entry the printer marked is printed whole on one line.
TEST_F(ShippedSheets, EveryLineFitsThePageAndNoEntryIsCut)
{
    for (const MmcEntry &entry : QList<MmcEntry>(MmcList)) {
        const Printed p = Print(entry.mmc_no);
        const QFontMetricsF metrics(p.font);
        for (const QString &line : p.lines) {
            QString unpadded = line;
            while (unpadded.endsWith(QLatin1Char(' ')))
                unpadded.chop(1);
            EXPECT_LE(metrics.horizontalAdvance(unpadded), p.pageWidth) << entry.mmc_no << ": " << line.toStdString();
            EXPECT_FALSE(line.contains(QRegularExpression(QStringLiteral("[\\x00-\\x1f\\x7f]"))))
                << entry.mmc_no << ": " << line.toStdString();
        }
        for (const QString &paragraph : p.paragraphs)
            for (const QString &piece : paragraph.split(printer::BreakMark).mid(1)) {
                const QString whole = piece.section(printer::LineMark, 0, 0).trimmed();
                if (whole.isEmpty() || metrics.horizontalAdvance(whole) > p.pageWidth / 2)
                    continue;
                EXPECT_TRUE(std::any_of(p.lines.begin(), p.lines.end(), [&](const QString &l) { return l.contains(whole); }))
                    << entry.mmc_no << ": \"" << whole.toStdString() << "\" is cut";
            }
    }
}

// The sheets whose lines are wider than A4 on a factory file: every printed line starts with what
// starts an entry (a station or trunk label, a caption, an option), never in the middle of one.
TEST_F(ShippedSheets, AWideLineGoesOnWithAWholeEntry)
{
    const QString label = QStringLiteral("^\\( *\\d+[) ] ");
    const struct {
        qint16 mmc;
        QString lineStart;
    } cases[] = {
        {102, label + QStringLiteral("|^ (All Calls|Busy|No Answer|Follow Me|Outside Forward)")},
        {1022, label + QStringLiteral("|^ (All Calls|Busy|No Answer|Extra Destination|Outside Forward)")},
        {312, label + QStringLiteral("Ring Volume")},
        {417, label + QStringLiteral("Day Class")},
        {418, label + QStringLiteral("Incoming Group")},
        {419, label + QStringLiteral("Day Destination")},
        {701, QStringLiteral("^\\( Page|^[A-Z][A-Za-z -]+ *: (Allowed|Denied)")},
        {805, label + QStringLiteral("|^ {7}[A-Z][A-Za-z -]+: (Enabled|Disabled|\\d+)")},
    };
    for (const auto &c : cases) {
        const Printed p = Print(c.mmc);
        int marked = 0;
        for (const QString &paragraph : p.paragraphs)
            marked += int(printer::MarkedLines(paragraph).size());
        EXPECT_GT(p.lines.size(), marked) << c.mmc << ": nothing was wider than the page";
        const QRegularExpression start(c.lineStart);
        for (const QString &line : p.lines)
            EXPECT_TRUE(start.match(line).hasMatch()) << c.mmc << ": " << line.toStdString();
    }
}

// The printers caption each value as the shipped sheet captions its column (one header row or two,
// captions of two lines on one line) and never take a row of data for captions.
TEST_F(ShippedSheets, ValuesAreCaptionedAsTheSheetCaptionsThem)
{
    const struct {
        qint16 mmc;
        QStringList shown, notShown;
    } cases[] = {
        {744, {"Option 1: Off", "Option 6: Off"}, {"Off: "}},
        {212, {"( 201) ", "Member 1: ", "Member 6: "}, {" : ", "\n:"}},
        {115,
         {"Message: ", "Message Text: ", "Mark 1: "},
         {") :", "Mark 5: "}}, // the model's one entry: the sheet hides the others
        {321, {"Table 1:", "Table 2:"}, {") :"}},
        {421, {"Ring Count: 1", "Retry Count: 1"}, {" 1: 1"}},
        {422, {"Busy Lamp: Off", "Privacy: Off"}, {"Off: Off"}},
        {420, {"( 201) Area Code: ", "Caller ID Sent: ANI", "Country Code: "}, {"\nCode"}},
        {506, {"Busy Tone ", "Call Waiting Tone : Double burst", "On 1 (50 ms)", "Off 2 (50 ms)"}, {"msec"}},
        {510, {"On 1 (100 ms)", "Off 2 (100 ms)"}, {"msec"}},
        {711, {"(Sunday) Hour 1: ", "Mode 1: "}, {": :"}},
        {755, {"Flag 1: None", "Flag 8: None"}, {"None: None"}},
        {760, {"Code 1: ", "Code 8: "}, {" : :"}},
        {734, {"(  1) 1: ", "5: "}, {"Table No."}},
        {841, {"Main Software Version ", "Administrator Passcode "}, {"_"}},
        {726, {"Dial Mode", "Prefix Mode", "Digit Code 1 ", "Digit Code 16"}, {"\n   ", "1 1"}},
    };
    for (const auto &c : cases) {
        const QString body = Body(Print(c.mmc));
        for (const QString &text : c.shown)
            EXPECT_TRUE(body.contains(text)) << c.mmc << " lacks \"" << text.toStdString() << "\":\n"
                                             << body.left(600).toStdString();
        for (const QString &text : c.notShown)
            EXPECT_FALSE(body.contains(text)) << c.mmc << " holds \"" << text.toStdString() << "\":\n"
                                              << body.left(600).toStdString();
    }
}

// Columns never run together: a shipped item text or caption longer than its layout's column gets the
// blank that keeps it from the next column, and the column widens on every line, so columns line up.
TEST_F(ShippedSheets, ColumnsLineUpAndNeverTouch)
{
    const struct {
        qint16 mmc;
        QString text, nextColumn; // every `text` is followed by a blank; `nextColumn` starts at one place
    } cases[] = {
        {109, QStringLiteral("Forward Allowed"), QStringLiteral("Do Not Disturb")},
        {724, QStringLiteral("Digital Keyset"), QStringLiteral("Tenant 1")},
        {300, QStringLiteral("Not allowed"), QStringLiteral("Paging Access")},
        {402, QStringLiteral("All calls allowed"), QStringLiteral("( 702)")},
        {701, QStringLiteral("Automatic Callback"), QStringLiteral("Call Forward All")},
        {207, QStringLiteral("Ring at once"), QStringLiteral("( 702)")},
    };
    for (const auto &c : cases) {
        const QStringList lines = Print(c.mmc).lines;
        QSet<int> places;
        for (const QString &line : lines) {
            for (int at = line.indexOf(c.text); at >= 0; at = line.indexOf(c.text, at + 1)) {
                const int after = at + int(c.text.size());
                EXPECT_TRUE(after == line.size() || line.at(after) == QLatin1Char(' ')) << c.mmc << ": " << line.toStdString();
            }
            if (line.contains(c.nextColumn))
                places.insert(int(line.indexOf(c.nextColumn)));
        }
        EXPECT_EQ(places.size(), 1) << c.mmc << ": \"" << c.nextColumn.toStdString() << "\" starts at " << places.size()
                                    << " places";
    }
}

// MMC 219 prints its record under the sheet's captions (on model 13, which has the setting); its item
// texts are the switching choices, not captions.
TEST_F(ShippedSheets, Mmc219PrintsItsRecordUnderTheSheetsCaptions)
{
    UseFile(13);
    const QStringList lines = Print(219).lines;
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Switching         : "))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Day Starts        : "))) << lines[1].toStdString();
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Period 1 Start    : "))) << lines[3].toStdString();
    for (const QString &line : lines)
        EXPECT_FALSE(line.startsWith(QStringLiteral("Always"))) << line.toStdString();
}

// Stored values no sheet shows as they are: a station name holding a line end, a message holding a tab
// and a control byte, speed-dial blocks and allotments not set (32767), an empty port setting. The
// preview writes them as the sheet shows them.
TEST_F(ShippedSheets, StoredValuesPrintAsTheSheetShowsThem)
{
    UseFile(12, [](dao::Database &db) {
        const auto set = [&db](const QString &sql, int field, const QVariant &value) {
            for (dao::Recordset rs = db.OpenRecordset(sql, dao::Dynaset); !rs.EOF(); rs.MoveNext()) {
                rs.Edit();
                rs.SetValue(field, value);
                rs.Update();
            }
        };
        const auto add = [&db](const QString &table, const QVariantList &values) {
            db.Execute(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ") +
                       (table == QLatin1String("104") ? "port_no = 0" : "msg_no = 0"));
            dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + table, dao::Dynaset);
            rs.AddNew();
            for (int i = 0; i < values.size(); ++i)
                rs.SetValue(i, values[i]);
            rs.Update();
        };
        add(QStringLiteral("104"), {0, QStringLiteral("Front\r\nDesk")});
        add(QStringLiteral("715"), {0, 0, QStringLiteral("Back\tSoon\x01")});
        set(QStringLiteral("SELECT * FROM 606"), 1, 32767);
        set(QStringLiteral("SELECT * FROM 608"), 1, 32767);
        for (int field = 1; field <= 8; ++field)
            set(QStringLiteral("SELECT * FROM 804 WHERE ioport = 0"), field, Null);
    });
    const QString names = Body(Print(104));
    EXPECT_TRUE(names.contains(QStringLiteral("( 201) Front\\x0D\\x0ADesk"))) << names.left(300).toStdString();
    const QString messages = Body(Print(715));
    EXPECT_TRUE(messages.contains(QStringLiteral("( 1) Back\\x09Soon\\x01"))) << messages.left(300).toStdString();
    // A port whose settings are all empty: every caption keeps its own value (no speed under Parity).
    const QString ports = Body(Print(804));
    EXPECT_FALSE(ports.contains(QRegularExpression(QStringLiteral("Parity *: *\\d")))) << ports.left(400).toStdString();
    EXPECT_TRUE(ports.contains(QRegularExpression(QStringLiteral("Speed \\(baud\\) *: 9600")))) << ports.left(400).toStdString();
    for (qint16 mmc : {606, 608}) {
        const QString body = Body(Print(mmc));
        EXPECT_FALSE(body.contains(QStringLiteral("32767"))) << mmc << ":\n" << body.left(300).toStdString();
        EXPECT_TRUE(body.contains(QStringLiteral("( 201) "))) << mmc;
    }
}

} // namespace
