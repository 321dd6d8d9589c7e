// Every output read as a user reads it, on files no fixture was written for: the preview of every
// sheet (opened through the shell with the shipped layouts, printed by the preview dispatcher as the
// sheet's Print does), every section of File > Print with Select all, and every report of the Report
// menu, of a file downloaded from a factory-fresh simulated system and of the same file given unusual
// stored values (UnusualValues.h, with texts holding control bytes).
//
// Every line of every output must read right (OutputLineChecks.h): columns apart, lines within the
// printable width of their page, no control byte but the line end, no "not set" value printed as a
// number. A failure names the output, the MMC, the file and the line.
//
// CI runs model 13 in English. ORVIK_OUTPUT_NET=full runs models 9 to 16 in both languages
// (ctest -C full -L output-net).
#include "print/outputs/OutputNet.h"

#include "print/file/PrintFile.h"
#include "print/file/frmPrintFile.h"
#include "print/preview/PreviewDispatch.h"
#include "print/preview/PreviewSource.h"
#include "platform/printer/PrintDoc.h"
#include "platform/runtime/Ansi.h"
#include "report/ReportFrame.h"
#include "shell/startup/StartWindow.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

using namespace outputnet;

enum class Output { Preview, PrintFile, Report };

struct OutputCase {
    Output output;
    int hundred; // previews: the sheets of MMC hundred..hundred+99 and their four-digit numbers
    quint8 model;
    FileKind kind;
    quint8 language;
};

// How gtest names a case in its messages (the test's name says the same).
void PrintTo(const OutputCase &c, std::ostream *out)
{
    static const char *const outputs[] = {"preview", "print file", "reports"};
    *out << outputs[int(c.output)] << " " << (c.hundred ? std::to_string(c.hundred) + " " : std::string()) << "model "
         << int(c.model) << " " << FileKindNames[int(c.kind)] << " language " << int(c.language);
}

bool FullMatrix()
{
    return qgetenv("ORVIK_OUTPUT_NET") == "full";
}

QList<OutputCase> OutputCases()
{
    QList<OutputCase> cases;
    const bool full = FullMatrix();
    for (quint8 model = 9; model <= 16; ++model) {
        if (!full && model != 13)
            continue;
        for (quint8 language : {quint8(0), quint8(1)}) {
            if (!full && language != 0)
                continue;
            for (FileKind kind : {FileKind::Factory, FileKind::Unusual}) {
                for (int hundred = 100; hundred <= 900; hundred += 100)
                    cases.append({Output::Preview, hundred, model, kind, language});
                cases.append({Output::PrintFile, 0, model, kind, language});
                cases.append({Output::Report, 0, model, kind, language});
            }
            cases.append({Output::Report, 0, model, FileKind::Without724, language});
        }
    }
    return cases;
}

// Previews whose line of a record holds more than a page is wide at the widths of its layout, so that it
// goes on over the next line on any file. Every other preview keeps a record's line within the page
// on a factory download.
const QMap<qint16, const char *> WiderThanThePage = {
    {120, "six settings of 28 characters to a station"},
    {212, "a name of 20 and six members of 17 characters to a station"},
    {403, "six ring plans of 16 characters to a trunk"},
    {406, "six ring plans of 16 characters to a trunk"},
    {410, "six ring plans of 16 characters to a trunk"},
    {421, "six counts of 16 characters and more to a trunk"},
    {422, "eight settings of 18 characters and more to a trunk"},
    {420, "seven settings whose captions and their colons alone are some 100 characters"},
    {432, "six fields of 16 characters to a trunk"},
    {744, "six options of 20 characters"},
    {755, "eight flags of 15 characters"},
    {760, "eight codes of 13 characters"},
    {805, "five settings of 30 characters and more to a line"},
};

class OutputNetTest : public OutputNetFixture, public ::testing::WithParamInterface<OutputCase> {
protected:
    void SetUp() override
    {
        const OutputCase &c = GetParam();
        OpenNetFile(c.kind, c.model, c.language);
    }
};

TEST_P(OutputNetTest, EveryLineReadsRight)
{
    const OutputCase &c = GetParam();
    QStringList faults;
    if (c.output == Output::Preview) {
        for (const MmcEntry &entry : SheetEntries(c.hundred)) {
            QList<std::pair<QString, std::shared_ptr<printer::PrintDoc>>> docs;
            const SheetView view = ViewOf(
                entry.mmc_no,
                [&](frmChild &sheet, const QString &selector) {
                    auto doc = std::make_shared<printer::PrintDoc>();
                    preview::PrintForEachMMC(*doc, preview::PreviewInputOf(sheet), QDate(2027, 1, 5));
                    docs.append({Where(QStringLiteral("Preview"), entry.mmc_no) + selector, doc});
                },
                faults);
            checks_->ordinaryValues = c.kind == FileKind::Factory && !WiderThanThePage.contains(entry.mmc_no);
            for (const auto &[where, doc] : docs)
                faults << checks_->PageFaults(*doc, where, &view);
        }
    } else if (c.output == Output::PrintFile) {
        // File > Print, Select all, Print.
        const QString path = folder.File(QStringLiteral("\\DB_USER\\Database.txt"));
        QList<MmcEntry> offered;
        {
            frmPrintFile dialog;
            dialog.lblPath->setText(path);
            dialog.chkAll->setChecked(true);
            dialog.chkAll_Click();
            offered = dialog.PrintFileList;
            scripted().Clear();
            dialog.cmdButton_Click(0);
        }
        ASSERT_FALSE(offered.isEmpty());
        EXPECT_EQ(printfile::FailedMmcs(), QStringList());
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::ReadOnly));
        const QString text = runtime::FromAnsi(out.readAll());
        // The sections by their "[ name ]" lines.
        QMap<QString, qint16> numbers;
        for (const MmcEntry &e : offered)
            numbers.insert(QStringLiteral("[ ") + e.EntryName + QStringLiteral(" ]"), e.mmc_no);
        // What each sheet shows, once the file is printed.
        QMap<qint16, SheetView> views;
        for (const MmcEntry &entry : SheetEntries(0))
            views.insert(entry.mmc_no, ViewOf(entry.mmc_no, {}, faults));
        qint16 mmc = 0;
        QStringList lines;
        const auto flush = [&] {
            auto view = views.constFind(mmc);
            // Where the tree offers the sheets 8370 to 8375 instead of the sheet of 837, they show
            // what its section prints.
            if (view == views.cend() && mmc == 837)
                view = views.constFind(8370);
            faults << checks_->FileFaults(lines.join(QStringLiteral("\r\n")), Where(QStringLiteral("Print file section"), mmc),
                                          view == views.cend() ? nullptr : &*view);
            lines.clear();
        };
        for (const QString &line : text.split(QStringLiteral("\r\n"))) {
            if (numbers.contains(line)) {
                flush();
                mmc = numbers.value(line);
                continue;
            }
            lines << line;
        }
        flush();
    } else {
        // The Report menu's items, as the main window's menu runs them.
        const QList<std::array<qint16, 3>> reports = ReportMenu();
        ASSERT_GE(reports.size(), 14);
        for (const auto &[mmc, group, item] : reports) {
            scripted().Clear();
            ShowReport(mmc, group, item);
            frmReport *window = frmReport::Current();
            const QString where = Where(QStringLiteral("Report \"%1\"").arg(report::ReportTitle(group, item)), mmc);
            // A report shows what the file holds, or says which table it cannot read.
            const QString messages = scripted().MsgBoxTexts().join(QLatin1Char('|'));
            const QStringList lines = window ? window->Doc.Paragraphs() : QStringList();
            const bool blank = std::all_of(lines.begin(), lines.end(), [](const QString &l) { return l.trimmed().isEmpty(); });
            if (c.kind == FileKind::Without724) {
                if (blank && !messages.contains(QStringLiteral("724")))
                    faults << where + QStringLiteral(": a blank report that does not say it lacks table 724") +
                                  (messages.isEmpty() ? QString() : QStringLiteral(" (it says: %1)").arg(messages));
                continue;
            }
            if (!messages.isEmpty())
                faults << where + QStringLiteral(": ") + messages;
            else if (blank)
                faults << where + QStringLiteral(": a blank report");
            if (window) {
                // What the sheet of the report's MMC shows in its cells is printed as it shows it.
                SheetView shown;
                shown.mmc = mmc;
                if (HasSheetLoader(mmc))
                    shown.data = ViewOf(mmc, {}, faults).data;
                faults << checks_->PageFaults(window->Doc, where, &shown);
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << Faults(faults);
}

std::string OutputCaseName(const ::testing::TestParamInfo<OutputCase> &info)
{
    const OutputCase &c = info.param;
    static const char *const outputs[] = {"Preview", "PrintFile", "Reports"};
    return QStringLiteral("%1%2%3Model%4Lang%5")
        .arg(QString::fromLatin1(FileKindNames[int(c.kind)]).left(1).toUpper() +
             QString::fromLatin1(FileKindNames[int(c.kind)]).mid(1))
        .arg(QLatin1String(outputs[int(c.output)]))
        .arg(c.output == Output::Preview ? QString::number(c.hundred) : QString())
        .arg(c.model)
        .arg(c.language)
        .toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryOutput, OutputNetTest, ::testing::ValuesIn(OutputCases()), OutputCaseName);

} // namespace
