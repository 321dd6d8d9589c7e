// A printed value is the value its sheet shows: on a factory download, where every setting is stored as
// "not set" (the sheet shows the column's default), and with unusual stored values (a code without an
// item text, which the sheet shows as its number; numbers at the edges of their fields).
#include "print/shown/ShownFixture.h"

#include "sheet/dispatch/SaveSheet.h"
#include "shell/common/ItemText.h"

namespace {

class PrintedValuesTest : public ShownFixture {
protected:
    // One printed value beside its cell: the cell of the sheet of `mmc` in the row of `station`
    // (column `keyCol`), column `col`, must read `shown` (when given), and a line of the File > Print
    // section of `mmc` (of `section` when given) must match `printed`, in which %1 stands for that
    // cell's text.
    struct PrintedCase {
        qint16 mmc;
        const char *station;
        int col;
        const char *shown;
        const char *printed;
        int keyCol = 1;
        qint16 section = 0;
    };

    void ExpectPrintedAsShown(const QList<PrintedCase> &cases)
    {
        for (const PrintedCase &c : cases) {
            const QString cell = SheetCell(c.mmc, QString::fromLatin1(c.station), c.col, c.keyCol);
            if (c.shown) {
                EXPECT_EQ(cell, QString::fromLatin1(c.shown)) << c.mmc << " " << c.station << " column " << c.col;
            }
            const QString pattern = QString::fromLatin1(c.printed).arg(QRegularExpression::escape(cell));
            const QStringList lines = Section(c.section ? c.section : c.mmc);
            EXPECT_FALSE(FirstMatch(lines, pattern).isEmpty()) << c.mmc << ": no line matches " << pattern.toStdString() << "\n"
                                                               << lines.mid(0, 20).join(QLatin1Char('\n')).toStdString();
        }
    }
};

// A coded setting that is not set prints the column's default, as its sheet shows it (never item 0).
TEST_F(PrintedValuesTest, NotSetCodesPrintTheColumnsDefault)
{
    ExpectPrintedAsShown({
        {300, "201", 2, "Allowed", "^ +Call_Forward +: %1 "},
        {300, "201", 3, "Allowed", " Do Not_Disturb +: %1$"},
        {300, "201", 5, "Not allowed", " Busy_Override +: %1$"},
        {110, "201", 2, "On", "^ +Call_Waiting +: %1 "},
        {110, "201", 4, "Tone Ring", "^ +Intercom_Signal +: %1 "},
        {1101, "201", 2, nullptr, "^ +\\S.* +: %1 "},
        {400, "701", 2, "On", "^\\( 701\\) Busy Tone_Detection +:%1 "},
        {400, "701", 6, "On", " Loop_Supervision +:%1 "},
        {400, "701", 8, "On", "^ +Hold_Tone +:%1 "},
        {413, "701", 2, "On", "^\\( 701\\) Incoming_Calls +: %1 "},
        {413, "701", 3, "On", " Outgoing_Calls +: %1 "},
        {420, "201", 2, "ANI", " Caller ID Sent : %1 ", 0},
        {420, "201", 5, "ANI", " Caller ID Shown : %1 ", 0},
        {741, "701", 2, "Allowed", "\\( 701\\) %1 "},
    });
}

// A column the sheet hides on the model prints nothing: 400 hides Answer Supervision on model 13, whose
// stored value (a code the line does not have) the print showed as "Off" or "253".
TEST_F(PrintedValuesTest, AnswerSupervisionThe400SheetHidesPrintsNothing)
{
    Store({QStringLiteral("UPDATE \"400\" SET option8 = 253")});
    frmChild *sheet = Open(400);
    ASSERT_NE(sheet, nullptr);
    const int hidden = sheet->grdForm->ColWidth(9);
    sheet->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(hidden, 0);
    const QStringList lines = Section(400);
    EXPECT_FALSE(FirstMatch(lines, QStringLiteral("^\\( 701\\) Busy Tone_Detection ")).isEmpty())
        << lines.mid(0, 6).join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(FirstMatch(lines, QStringLiteral("Answer|:253")).isEmpty())
        << FirstMatch(lines, QStringLiteral("Answer|:253")).toStdString();
}

// A setting whose column the sheet hides on the system (110's Caller ID Display and Voice Mail Access,
// 1101's Meter Display, on model 13 of country 1) prints nothing; the columns it shows print.
TEST_F(PrintedValuesTest, ColumnsTheSheetHidesPrintNothing)
{
    const struct {
        qint16 mmc;
        int col;
        const char *caption; // as the section names the column's setting
        bool hidden;
    } cases[] = {
        {110, 18, "Caller ID_Display", true},
        {110, 19, "Voice Mail_Access", true},
        {1101, 12, "Meter_Display", true},
        {110, 2, "Call_Waiting", false},
        {110, 17, nullptr, false},
        {1101, 11, nullptr, false},
    };
    for (qint16 mmc : {qint16(110), qint16(1101)}) {
        frmChild *sheet = Open(mmc);
        ASSERT_NE(sheet, nullptr) << mmc;
        const grid::FlexGrid &g = *sheet->grdForm;
        const QStringList lines = Section(mmc);
        for (const auto &c : cases) {
            if (c.mmc != mmc)
                continue;
            ASSERT_LT(c.col, g.Cols()) << mmc;
            EXPECT_EQ(g.ColWidth(c.col) == 0, c.hidden) << mmc << " column " << c.col;
            const QString caption = c.caption ? QString::fromLatin1(c.caption) : QString();
            const QString cell = g.TextMatrix(g.FixedRows(), c.col).trimmed();
            if (c.hidden)
                EXPECT_EQ(FirstMatch(lines, QRegularExpression::escape(caption)).toStdString(), "") << mmc << " column " << c.col;
            else // 110's column 17 and 1101's column 11 stand beside a hidden column: they still print
                EXPECT_FALSE(FirstMatch(lines, QStringLiteral(": %1( |$)").arg(QRegularExpression::escape(cell))).isEmpty())
                    << mmc << " column " << c.col << "\n"
                    << lines.mid(0, 14).join(QLatin1Char('\n')).toStdString();
        }
        sheet->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Each labelled line of a section names its value as the sheet does: the line's key (a number or a
// caption) is a row the sheet shows, and the line's value is what that row shows. A row the sheet
// hides (805's "Reserved" options) is not printed.
TEST_F(PrintedValuesTest, EachLabelNamesItsValueAsTheSheetDoes)
{
    const struct {
        QList<qint16> sheets; // the sheets that show the section's rows
        qint16 section;
        int keyCol;
        int valueCol;
        const char *entry; // an entry of a line; captures the key and the value
        int atLeast;
    } cases[] = {
        {{805}, 805, 0, 2, "^\\( *(\\d+)\\) .*\\S *: (.*)$", 40},
        {{8351}, 8351, 0, 1, "^(\\S.*\\S) +: (.*)$", 12},
        {{8370, 8372}, 837, 0, 1, "^ (\\S.*\\S) +: (.*)$", 14},
        {{823}, 823, 1, 2, "(?:^ |  +)([A-Za-z][^:]*?) +: (\\S+(?: \\S+)?)(?= {2,}|$)", 50},
    };
    for (const auto &c : cases) {
        QList<QStringList> rows;
        for (qint16 sheet : c.sheets)
            rows += SheetRows(sheet, 0, true);
        const QRegularExpression entry(QString::fromLatin1(c.entry));
        QStringList entries;
        for (const QString &printed : Section(c.section))
            for (QRegularExpressionMatchIterator it = entry.globalMatch(printed); it.hasNext();)
                entries << it.next().capturedTexts().mid(1, 2).join(QLatin1Char('\t'));
        for (const QString &e : entries) {
            const QString key = e.section(QLatin1Char('\t'), 0, 0).trimmed();
            const QString value = e.section(QLatin1Char('\t'), 1).trimmed();
            const bool shown = std::any_of(rows.begin(), rows.end(), [&](const QStringList &row) {
                return row.value(c.keyCol).trimmed() == key && row.value(c.valueCol).trimmed() == value;
            });
            EXPECT_TRUE(shown) << c.section << ": the sheet shows no row " << key.toStdString() << " reading \""
                               << value.toStdString() << "\"";
        }
        EXPECT_GE(entries.size(), c.atLeast) << c.section;
    }
    // 747 names its number as the sheet does and prints the number it shows.
    const QList<QStringList> rows747 = SheetRows(747);
    ASSERT_GE(rows747.size(), 2);
    EXPECT_EQ(rows747[1].value(0), QStringLiteral("80"));
    EXPECT_FALSE(
        FirstMatch(Section(747), QStringLiteral("^%1 : \\S+\\(%2\\) ").arg(rows747[0].value(0).trimmed(), rows747[1].value(0)))
            .isEmpty())
        << Section(747).join(QLatin1Char('\n')).toStdString();
    // 831 prints a whole address under its caption, not under the caption of its first part.
    for (const QString &printed : Section(831))
        EXPECT_FALSE(printed.contains(QStringLiteral("Part 1"))) << printed.toStdString();
}

// The sheets of 804 and 837 show their rows with each row's default on a file whose table is empty
// (as a factory download's is): their sections print them so, never "No data.".
TEST_F(PrintedValuesTest, SheetsOfDefaultsPrintTheirRows)
{
    ExpectPrintedAsShown({
        {804, "1", 1, "Orvik", "^\\(Port : 1 +Use : %1\\)$", 0},
        {804, "3", 1, "Printer", "^\\(Port : 3 +Use : %1\\)$", 0},
        {804, "1", 2, "No Parity", "^ Parity +: %1 ", 0},
        {804, "1", 3, "9600", " Speed \\(baud\\) : %1 ", 0},
        {8370, "DTMF Mode", 1, "RFC 2833", "^ DTMF Mode +: %1$", 0, 837},
        {8370, "SIP Port", 1, "5060", "^ SIP Port +: %1$", 0, 837},
        {8370, "Transport", 1, "UDP", "^ Transport +: %1$", 0, 837},
    });
}

// A number that is not set prints the number the sheet shows (111 ring tone 5, 114 volumes 5 and
// recall timers 14), standing apart from the next station and lined up under the other stations; 114
// prints its volumes under "Volume" and its recall timers under "Recall Timer (s)", as its sheet heads them.
TEST_F(PrintedValuesTest, NotSetNumbersPrintTheSheetsNumber)
{
    ExpectPrintedAsShown({
        {111, "201", 2, "5", "^\\( 201\\) +%1 \\( 202\\)"},
        {114, "201", 2, "5", "^\\( 201\\) Volume +Ring:%1 +Speaker:"},
        {114, "201", 5, "14", "^ +Recall Timer \\(s\\) +Hold:%1 +Transfer:"},
        {114, "201", 7, "14", " Camp-On:%1$"},
    });
    // Values of different widths still line up: each caption stands at the same place on every line.
    Store({QStringLiteral("UPDATE \"114\" SET level1 = 9, timer1 = 99 WHERE port_no = 0")});
    QList<qsizetype> holds;
    for (const QString &line : Section(114))
        if (line.contains(QStringLiteral("Hold:")))
            holds << line.indexOf(QStringLiteral("Hold:"));
    ASSERT_GE(holds.size(), 2);
    EXPECT_EQ(holds.count(holds.first()), holds.size()) << Section(114).mid(0, 4).join(QLatin1Char('\n')).toStdString();
}

// A station's programmed message prints with the text its sheet shows beside the number: message n
// is the tenant's message n - 1 of table 715, and a message without a text there shows its default
// text.
TEST_F(PrintedValuesTest, AProgrammedMessagePrintsTheTextItsSheetShows)
{
    Store({QStringLiteral("DELETE FROM \"715\""),
           QStringLiteral("INSERT INTO \"715\" (tenant_no, msg_no, msg_text) VALUES (0, 2, 'Third')"),
           QStringLiteral("INSERT INTO \"715\" (tenant_no, msg_no, msg_text) VALUES (0, 3, 'Fourth')"),
           QStringLiteral("INSERT INTO \"115\" (port_no, msg_no) VALUES (0, 3)"),
           QStringLiteral("INSERT INTO \"115\" (port_no, msg_no) VALUES (1, 5)")});
    ExpectPrintedAsShown({
        {115, "201", 3, "Third", "^\\( 201\\) .*: 03 +.* : %1$"},
        {115, "202", 3, "Call Me Back", "^\\( 202\\) .*: 05 +.* : %1$"},
    });
}

// A code without an item text prints as the number the sheet shows; each label names its value as the
// sheet's caption does (119: "Forward All", never "For:").
TEST_F(PrintedValuesTest, CodesWithoutItemTextPrintTheirNumber)
{
    Store({QStringLiteral("UPDATE \"300\" SET feature2 = 77 WHERE port_no = 0"),
           QStringLiteral("UPDATE \"119\" SET forward2 = 77 WHERE port_no = 0"),
           QStringLiteral("UPDATE \"402\" SET setting = 77 WHERE port_no = 64"),
           QStringLiteral("UPDATE \"400\" SET option2 = 77 WHERE port_no = 64"),
           QStringLiteral("UPDATE \"109\" SET setting2 = 77 WHERE port_no = 0"),
           QStringLiteral("UPDATE \"744\" SET option2 = 77 WHERE tenant_no = 0"),
           QStringLiteral("UPDATE \"100\" SET setting1 = 77 WHERE port_no = 0"),
           QStringLiteral("INSERT INTO \"804\" (ioport, use_code, parity) VALUES (0, 77, 77)"),
           QStringLiteral("INSERT INTO \"845\" (qof_no, f48) VALUES (0, 77)"),
           QStringLiteral("INSERT INTO \"837\" (item, f2, f3, f19) VALUES (0, 65, 66, 77)")});
    ExpectPrintedAsShown({
        {300, "201", 3, "77", " Do Not_Disturb +: %1$"},
        {119, "201", 2, "Denied", "^\\( 201\\) Forward All: %1 +Forward Busy: "},
        {119, "201", 3, "77", " Forward Busy: %1 +Forward No Answer: "},
        {402, "701", 2, "77", "^\\( 701\\) %1 "},
        {400, "701", 3, "77", " Polarity_Reversal +:%1 "},
        {109, "201", 3, "77", "^\\( 201\\) Forward Allowed +%1 +Paging Allowed"},
        {100, "201", 2, "77", "^\\( 201\\) %1 +\\( 202\\) Standard"},
        {804, "1", 1, "77", "^\\(Port : 1 +Use : %1\\)$", 0},
        {804, "1", 2, "77", "^ Parity +: %1 ", 0},
        {8450, "Base Station Group 1", 1, "77", "^ Base Station Group 1 +: %1$", 0, 845},
        {8370, "DTMF Mode", 1, "77", "^ DTMF Mode +: %1$", 0, 837},
        {8370, "User Agent Name", 1, "AB", "^ User Agent Name +: %1$", 0, 837},
    });
    // 744 has one row of six options.
    const QString option2 = SheetRows(744).value(1).value(1);
    EXPECT_EQ(option2, QStringLiteral("77"));
    EXPECT_FALSE(FirstMatch(Section(744), QStringLiteral("^\\(1\\) \\S+ +\\(2\\) %1 ").arg(option2)).isEmpty())
        << Section(744).join(QLatin1Char('\n')).toStdString();
    // The Extension Details report names the station type as the 100 sheet does.
    const QStringList details = Report(100, 0, 1);
    EXPECT_FALSE(FirstMatch(details, QStringLiteral("^\\( 201\\) Station Type : 77 ")).isEmpty())
        << details.mid(0, 2).join(QLatin1Char('\n')).toStdString();
}

// The speed-dial blocks of 606 read the same on the sheet, its preview, its File > Print section and
// the System Speed Dial report: a station's blocks as the sheet shows them, the system's as its box.
// 606, 608 and 609 print each value as stored, never multiplied.
TEST_F(PrintedValuesTest, PortValuesReadTheSameInEveryView)
{
    Store({QStringLiteral("UPDATE \"606\" SET blocks = 3 WHERE port_no = 1"),
           QStringLiteral("UPDATE \"608\" SET value = 1000 WHERE port_no = 1"),
           QStringLiteral("UPDATE \"609\" SET value = -1 WHERE port_no = 1")});
    frmChild *sheet = Open(606);
    ASSERT_NE(sheet, nullptr);
    const QString system = sheet->cboGroup->currentText();
    sheet->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(system, QStringLiteral("20"));
    const QString blocks201 = SheetCell(606, QStringLiteral("201"), 3);
    const QString blocks202 = SheetCell(606, QStringLiteral("202"), 3);
    EXPECT_EQ(blocks201, QStringLiteral("1"));
    EXPECT_EQ(blocks202, QStringLiteral("3"));
    const QString stations = QStringLiteral("^\\( 201\\) %1 +\\( 202\\) %2 ").arg(blocks201, blocks202);
    const QString systemLine = QStringLiteral("System Blocks \\W*%1\\W*$").arg(system);
    const QList<std::pair<const char *, QStringList>> views = {
        {"print file", Section(606)}, {"preview", Preview(606)}, {"report", Report(606, 3, 10)}};
    for (const auto &[view, lines] : views) {
        EXPECT_FALSE(FirstMatch(lines, stations).isEmpty()) << view << "\n"
                                                            << lines.mid(0, 4).join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(FirstMatch(lines, systemLine).isEmpty()) << view << "\n"
                                                              << lines.mid(0, 4).join(QLatin1Char('\n')).toStdString();
    }
    ExpectPrintedAsShown({
        {608, "202", 2, "1000", "\\( 202\\) %1 "},
        {608, "201", 2, "0", "^\\( 201\\) %1 "},
        {609, "202", 2, "-1", "\\( 202\\) %1 "},
    });
}

// A slot and a port read the same on the card sheet, its preview and its File > Print section: the
// door phone of a factory system sits at port 18 (the sheet's port list counts from 1) of the slot the
// sheet calls "BASE".
TEST_F(PrintedValuesTest, SlotsAndPortsAreNamedAsTheCardSheetNamesThem)
{
    frmChild *sheet = Open(999);
    ASSERT_NE(sheet, nullptr);
    const QString slot = sheet->grdForm->TextMatrix(1, 0);
    QString port; // of the first slot, whose ports the sheet lists when it opens
    for (int r = sheet->grdToll->FixedRows(); r < sheet->grdToll->Rows(); ++r)
        if (sheet->grdToll->TextMatrix(r, 2) == QLatin1String("Door Phone"))
            port = sheet->grdToll->TextMatrix(r, 1);
    sheet->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(slot, QStringLiteral("BASE"));
    ASSERT_EQ(port, QStringLiteral("18"));
    // The slot's line, then its ports up to the next slot's line.
    const auto portsOf = [](const QStringList &lines, const QString &slotLine, const QString &anySlotLine) {
        const QRegularExpression first(slotLine), next(anySlotLine);
        QStringList ports;
        bool in = false;
        for (const QString &line : lines) {
            if (first.match(line).hasMatch())
                in = true;
            else if (next.match(line).hasMatch())
                in = false;
            else if (in)
                ports << line;
        }
        return ports;
    };
    const QString doorPhone = QStringLiteral("\\(%1 *\\) Door Phone").arg(port);
    const QStringList preview = Preview(999), section = Section(999);
    EXPECT_FALSE(FirstMatch(portsOf(preview, QStringLiteral("^Slot : BASE "), QStringLiteral("^Slot : ")), doorPhone).isEmpty())
        << preview.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(FirstMatch(portsOf(section, QStringLiteral("^\\( BASE : "), QStringLiteral("^\\( ")), doorPhone).isEmpty())
        << section.join(QLatin1Char('\n')).toStdString();
}

// The sheets that give each card a line show its slot as the card sheet names it, beside its cabinet;
// their previews print that name, and so does the 429 section. The Save still finds the card's record
// by its table cabinet and slot. Each sheet gets a card of its kind in table slot 4, which the card
// sheet calls "Uni-Slot2"; the user changes a setting of that card's line.
TEST_F(PrintedValuesTest, ACardsLineNamesItsSlotAsTheCardSheetDoes)
{
    struct Case {
        qint16 mmc;
        int card;          // the card put into cabinet 0, slot 4
        int at;            // the column (836: the row) of the setting the user changes
        int item;          // the setting typed: this item's text, or
        const char *typed; // this text
        int field;
        const char *stored;  // what the Save stores in that field of the card's record
        bool printed = true; // its preview prints the card's lines, and it has a section of its own
    };
    const QList<Case> cases = {
        {808, 33, 2, 1, nullptr, 2, "1"},        {821, 34, 2, 1, nullptr, 2, "1"}, {429, 34, 3, 1, nullptr, 2, "1"},
        {424, 34, 3, 1, nullptr, 1, "4", false}, {831, 31, 14, -1, "7", 14, "7"},  {8311, 31, 5, -1, "7", 14, "7"},
        {836, 31, 5, -1, "gk", 8, "gk"},         {736, 3, 2, -1, "3", 2, "2"},     {737, 3, 2, -1, "3", 2, "2"},
    };
    const QString slotName = QStringLiteral("Uni-Slot2");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mmc);
        QStringList setUp{QStringLiteral("UPDATE \"999\" SET card_id = %1 WHERE cabinet_no = 0 AND slot_no = 4").arg(c.card)};
        if (c.mmc == 736) {
            // The sheet lists a card whose fourth port is a music source.
            dao::Recordset ports = SheetInfoDb.OpenRecordset(
                QStringLiteral("SELECT * FROM port_info WHERE syskind = %1 AND cabinet = 0 AND slot = 4").arg(SystemKind()),
                dao::Snapshot);
            ASSERT_FALSE(ports.EOF());
            setUp << QStringLiteral("UPDATE \"9991\" SET device_id = 15 WHERE port_no = %1").arg(ports.Value(4).toInt() + 3);
        }
        Store(setUp);
        frmChild *sheet = Open(c.mmc);
        ASSERT_NE(sheet, nullptr);
        grid::FlexGrid &g = *sheet->grdForm;
        const bool across = c.mmc == 836;
        const auto cell = [&](int line, int at) -> std::pair<int, int> {
            return across ? std::pair{at, line} : std::pair{line, at};
        };
        int line = -1;
        for (int l = across ? g.FixedCols() : g.FixedRows(); l < (across ? g.Cols() : g.Rows()) && line < 0; ++l)
            if (g.TextMatrix(cell(l, 1).first, cell(l, 1).second) == slotName)
                line = l;
        ASSERT_GE(line, 0) << "no line names the slot " << slotName.toStdString();
        EXPECT_EQ(g.TextMatrix(cell(line, 0).first, cell(line, 0).second), QStringLiteral("1"));
        const QString typed = c.typed ? QString::fromLatin1(c.typed) : ItemNameOf(c.mmc, qint16(c.item));
        const auto [row, col] = cell(line, c.at);
        g.SetTextMatrix(row, col, typed);
        SheetModified = vbTrue;
        qint16 mmc = c.mmc, tenant = 0, group = 0;
        const SaveOutcome saved = SaveForEachMMC(mmc, tenant, group);
        EXPECT_TRUE(saved.Problems.isEmpty()) << saved.Problems.join(QLatin1Char('\n')).toStdString();
        sheet->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dao::Recordset record = SystemDb.OpenRecordset(
            QStringLiteral("SELECT * FROM %1 WHERE cabinet_no = 0 AND slot_no = 4").arg(c.mmc), dao::Snapshot);
        ASSERT_FALSE(record.EOF()) << "the Save wrote no record of the card";
        EXPECT_EQ(record.Value(c.field).toString(), QString::fromLatin1(c.stored));
        record.Close();

        if (!c.printed)
            continue;
        const QRegularExpression named(QStringLiteral("\\b") + slotName + QStringLiteral("\\b"));
        const QStringList preview = Preview(c.mmc);
        EXPECT_TRUE(std::any_of(preview.begin(), preview.end(), [&](const QString &l) { return named.match(l).hasMatch(); }))
            << preview.join(QLatin1Char('\n')).toStdString();
        const QStringList section = Section(c.mmc);
        EXPECT_TRUE(std::any_of(section.begin(), section.end(), [&](const QString &l) { return named.match(l).hasMatch(); }))
            << section.join(QLatin1Char('\n')).toStdString();
    }
}

// A record whose number is not set (32767) is no entry of its sheet: the print leaves it out, never
// printing it as entry 32768.
TEST_F(PrintedValuesTest, RecordsWithoutANumberPrintNoEntry)
{
    FillUnusual();
    // The 117 sheet lists the stations enabled in 611, and its section prints those.
    Store({QStringLiteral("UPDATE \"611\" SET code = 1")});
    for (qint16 mmc : {qint16(117), qint16(722), qint16(723), qint16(732), qint16(803), qint16(8480)}) {
        const QStringList lines = Section(mmc);
        EXPECT_GT(lines.size(), 2) << mmc;
        EXPECT_EQ(FirstMatch(lines, QStringLiteral("32768")).toStdString(), "") << mmc;
    }
    EXPECT_EQ(FirstMatch(Report(722, 0, 2), QStringLiteral("32768")).toStdString(), "");
}

// A record whose key repeats an earlier record's is not shown by its sheet, which finds a key's first
// record: the print file and the reports print each key once. The unusual values repeat the first key
// of every table (port 0, station 201; entry 1), whose neighbour (202; entry 2) has one record.
TEST_F(PrintedValuesTest, ARepeatedKeyPrintsOnce)
{
    FillUnusual();
    Store({QStringLiteral("UPDATE \"611\" SET code = 1")});
    // The heading of 732's first table and its entries ("(  1) ...", up to the next heading).
    const auto firstTable = [](const QStringList &lines) {
        QStringList table = lines.mid(0, 1);
        for (int i = 1; i < lines.size() && lines[i].startsWith(QStringLiteral("( ")); ++i)
            table << lines[i];
        return table;
    };
    const struct {
        const char *view;
        QStringList lines;
        const char *first; // the first key's label
        const char *next;  // its neighbour's
    } cases[] = {
        {"104", Section(104), "\\( 201\\)", "\\( 202\\)"},
        {"110", Section(110), "\\( 201\\)", "\\( 202\\)"},
        {"300", Section(300), "\\( 201\\)", "\\( 202\\)"},
        {"502", Section(502), "\\( 201\\)", "\\( 202\\)"},
        {"606", Section(606), "\\( 201\\)", "\\( 202\\)"},
        {"743", Section(743), "\\( 201\\)", "\\( 202\\)"},
        {"117", Section(117), " 01 : ", " 02 : "},
        {"732", firstTable(Section(732)), "^\\(  1\\)", "^\\(  2\\)"},
        {"803", Section(803).mid(0, 3), "(^| )01\\(", "(^| )02\\("},
        {"824", Section(824), "^\\( +1\\)", "^\\( +2\\)"},
        {"8480", Section(8480), "\\(  1\\)", "\\(  2\\)"},
        {"Extension List", Report(104, 0, 0), "\\( 201\\)", "\\( 202\\)"},
        {"Extension Details", Report(100, 0, 1), "\\( 201\\)", "\\( 202\\)"},
        {"Pickup Groups", Report(302, 2, 5), "\\( 201\\)", "\\( 202\\)"},
        {"System Speed Dial", Report(606, 3, 10), "\\( 201\\)", "\\( 202\\)"},
    };
    for (const auto &c : cases) {
        const QString text = c.lines.join(QLatin1Char('\n'));
        const QRegularExpression first(QString::fromLatin1(c.first), QRegularExpression::MultilineOption);
        const QRegularExpression next(QString::fromLatin1(c.next), QRegularExpression::MultilineOption);
        EXPECT_GT(text.count(next), 0) << c.view;
        EXPECT_EQ(text.count(first), text.count(next)) << c.view << "\n"
                                                       << c.lines.mid(0, 6).join(QLatin1Char('\n')).toStdString();
    }
    // What prints is the first record's, as the sheet shows it.
    ExpectPrintedAsShown({{104, "201", 2, nullptr, "^\\( 201\\) %1 "}});
}

// The keys of a station print as its 722 sheet shows them, in the print file and in the Key
// Programming report: each key once (the first record of its number, as the sheet finds it), a
// feature without a name as its code, an extra value the sheet cannot show as nothing, and no key
// where the sheet shows an empty row.
TEST_F(PrintedValuesTest, KeysPrintAsTheKeySheetShowsThem)
{
    FillUnusual();
    const QList<QStringList> rows = SheetRows(722); // station 201
    const QList<std::pair<const char *, QStringList>> views = {{"print file", Section(722)}, {"report", Report(722, 0, 2)}};
    for (const auto &[view, lines] : views) {
        // The lines of station 201, below its label.
        const qsizetype first = lines.indexOf(QRegularExpression(QStringLiteral("^\\( 201\\) *$")));
        ASSERT_GE(first, 0) << view;
        qsizetype end = first + 1;
        while (end < lines.size() && lines[end].startsWith(QLatin1Char(' ')))
            ++end;
        const QString keys = lines.mid(first + 1, end - first - 1).join(QLatin1Char('\n'));
        int shown = 0;
        for (const QStringList &row : rows.mid(1)) {
            const QString key = row.value(0).trimmed().rightJustified(2, QLatin1Char('0'));
            const QString feature = row.value(1).trimmed();
            const QRegularExpression item(QStringLiteral("(^| )%1\\(").arg(key), QRegularExpression::MultilineOption);
            if (feature.isEmpty()) {
                EXPECT_FALSE(item.match(keys).hasMatch()) << view << ": key " << key.toStdString() << "\n" << keys.toStdString();
                continue;
            }
            ++shown;
            EXPECT_EQ(keys.count(item), 1) << view << ": key " << key.toStdString() << "\n" << keys.toStdString();
            const QString pattern =
                QStringLiteral("(^| )%1\\(%2 +%3 *\\)")
                    .arg(key, QRegularExpression::escape(feature), QRegularExpression::escape(row.value(2).trimmed()));
            EXPECT_TRUE(QRegularExpression(pattern, QRegularExpression::MultilineOption).match(keys).hasMatch())
                << view << ": " << pattern.toStdString() << "\n"
                << keys.toStdString();
        }
        EXPECT_GE(shown, 3) << view;
    }
}

} // namespace
