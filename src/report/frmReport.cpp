/*
 * Shows reports in one window that is reused from call to call. The program reaches it through the
 * hooks RegisterReportServices sets; ShowReport finds or makes the window, and ReportForEachMMC
 * checks the tables, builds the lines and only then changes what the window shows. The constructor
 * records the window and the destructor forgets it.
 */
#include "report/frmReport.h"

#include "platform/runtime/RuntimeError.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Ui.h"
#include "report/ReportFrame.h"
#include "shell/common/LangText.h"
#include "shell/main/MainHooks.h"

#include <QApplication>
#include <QPointer>

namespace {
const ui::FormRegistration reportForm{frmReport::staticMetaObject, nullptr, ui::WithParent<frmReport>};

QPointer<frmReport> &OpenReportWindow()
{
    static QPointer<frmReport> window;
    return window;
}

} // namespace

frmReport::frmReport(QWidget *parent) : LineDocWindow(Item1::PageSetup, parent)
{
    setObjectName(QStringLiteral("frmReport"));
    SetTexts(GetLangText(360), GetLangText(25), GetLangText(25), GetLangText(362), GetLangText(356));
    OpenReportWindow() = this;
}

// The test keeps an older window, destroyed late, from wiping out the record of a newer one.
frmReport::~frmReport()
{
    if (OpenReportWindow() == this)
        OpenReportWindow() = nullptr;
}

frmReport *frmReport::Current()
{
    return OpenReportWindow().data();
}

void frmReport::ReportForEachMMC(qint16 mmc, qint16 group, qint16 item)
{
    const QStringList missing = report::MissingTables(mmc);
    if (!missing.isEmpty()) {
        // Without them the report would read as empty: say which tables are missing, and leave the
        // window as it was.
        ui::MsgBox(
            QStringLiteral("The report cannot be built: this file has no table %1.").arg(missing.join(QStringLiteral(", "))),
            ui::vbExclamation);
        // A window just made for this call is still hidden and is closed again; a visible one
        // keeps its earlier report.
        if (!isVisible())
            close();
        return;
    }
    QStringList lines;
    bool built = true;
    QString failure;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        lines = report::BuildReportLines(mmc);
    } catch (const runtime::RuntimeError &error) {
        built = false;
        failure = error.Description();
    }
    // The override is restored after success and a caught failure alike, and before the message
    // box, which would otherwise appear under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (!built) {
        // A damaged table: say so, and leave the window as it was.
        ui::MsgBox(QStringLiteral("The report could not be built from this file: %1").arg(failure), ui::vbExclamation);
        if (!isVisible())
            close();
        return;
    }
    // Title and lines change together after a successful build, so one report's title never stands
    // over another's lines.
    SetHeader(report::ReportTitle(group, item));
    SetLines(lines);
    ShowWindow();
}

void ShowReport(qint16 mmc, qint16 group, qint16 item)
{
    frmReport *window = frmReport::Current();
    if (!window)
        window =
            ui::MakeForm<frmReport>(QApplication::activeWindow() ? QApplication::activeWindow()->window() : nullptr).release();
    window->ReportForEachMMC(mmc, group, item);
}

void RegisterReportServices()
{
    Services().ReportForEachMMC = [](qint16 mmc, qint16 group, qint16 item) { ShowReport(mmc, group, item); };
    // The window is looked up when the hook runs, so no pointer is held between calls; with no
    // window open nothing happens.
    Services().CloseReports = [] {
        if (frmReport *window = frmReport::Current())
            window->close();
    };
}
