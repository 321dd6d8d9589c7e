/*
 * Builds the version history window and the upgrade log viewer. Choosing a version runs
 * ShowVersionDetails, which refills the list box from HistoryLines; printing reads those lines
 * back from the list box and hands them to BuildHistoryDoc. The log viewer reads its file in the
 * constructor and passes it through LogLines. Each window reports itself as loaded at the end of
 * its constructor and as unloaded both on closing and on destruction.
 */
#include "dbtools/versionup/VersionWindows.h"

#include "dbtools/versionup/VersionUp.h"
#include "platform/runtime/Ansi.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Ui.h"
#include "print/preview/frmPrint.h"
#include "shell/common/DialogForms.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"
#include "shell/main/MainHooks.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace versionup {
namespace {

constexpr int DetailsFormIndex = 3;
constexpr int LogPrintFormIndex = 16;
const ui::FormRegistration detailsForm{frmDetails::staticMetaObject, nullptr, ui::WithParent<frmDetails>};
const ui::FormRegistration logPrintForm{frmLogPrint::staticMetaObject, nullptr, ui::WithParent<frmLogPrint>};
constexpr qint16 TextUpgradeLog = 2633; // the page header: what the log holds

// Uses the widget's current size, so it has to follow resize(). Left and top are added because the
// free area need not start at 0,0. A 900 by 560 window in a 1920 by 1040 area at 0,0 goes to
// 510,240.
void CentreOnScreen(QWidget *w)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->availableGeometry();
        w->move(s.left() + (s.width() - w->width()) / 2, s.top() + (s.height() - w->height()) / 2);
    }
}

} // namespace

// Positions run from 0 (V1.04) to 27 (V3.04). New versions belong at the end, since an entry put
// in between would shift the later ones onto other rows. V3.00 stands twice, so the version number
// alone does not identify an entry.
const QStringList &HistoryVersions()
{
    static const QStringList versions = {
        QStringLiteral("V1.04  2002-02-26"),  QStringLiteral("V1.05  2002-03-22"),  QStringLiteral("V1.06  2002-04-01"),
        QStringLiteral("V1.07  2002-04-18"),  QStringLiteral("V1.08  2002-05-27"),  QStringLiteral("V1.20  2002-07-18"),
        QStringLiteral("V1.21  2002-09-09"),  QStringLiteral("V1.22  2002-10-21"),  QStringLiteral("V1.23  2002-11-18"),
        QStringLiteral("V1.24  2003-01-24"),  QStringLiteral("V2.01  2003-03-31"),  QStringLiteral("V2.02  2003-04-11"),
        QStringLiteral("V2.03  2003-04-29 "), QStringLiteral("V2.04  2003-05-29 "), QStringLiteral("V2.05  2003-06-04"),
        QStringLiteral("V2.06  2003-07-15"),  QStringLiteral("V2.07  2003-07-30"),  QStringLiteral("V2.08  2003-08-21"),
        QStringLiteral("V2.09  2003-09-01"),  QStringLiteral("V2.10  2003-10-01"),  QStringLiteral("V2.11  2003-10-15"),
        QStringLiteral("V2.12  2003-10-30"),  QStringLiteral("V3.00  2003-12-30"),  QStringLiteral("V3.00  2004-01-09"),
        QStringLiteral("V3.01  2004-05-01"),  QStringLiteral("V3.02  2004-07-26"),  QStringLiteral("V3.03  2004-10-08"),
        QStringLiteral("V3.04  2005-08-09"),
    };
    return versions;
}

QStringList HistoryLines(dao::Database &langDb, int position, bool korean)
{
    const int limit = korean ? 130 : 200;
    QStringList lines;
    for (int block = 1; block <= 3; ++block) {
        dao::Recordset rs = langDb.OpenRecordset(
            QStringLiteral("SELECT * FROM ver_details WHERE nindex = %1 and bindex = %2").arg(position).arg(block), dao::Dynaset);
        if (rs.EOF()) {
            rs.Close();
            continue;
        }
        lines << QString() << GetLangText(qint16(9167 + block));
        for (int j = 1; !rs.EOF(); rs.MoveNext(), ++j) {
            // Columns are taken by position from SELECT *, so the column order of ver_details must
            // not change.
            const QVariant v = rs.Value(korean ? 3 : 2);
            const QString text = TrimmedText(v);
            const QString number = QStringLiteral("%1: ").arg(j, 2, 10, QLatin1Char('0'));
            // With the limit of 200, a text of 250 characters gives the number and 200 characters,
            // then the blanks and the other 50. The rest is not divided again: 450 characters
            // leave 250 on the second line.
            lines << number + text.left(limit);
            if (text.size() > limit)
                lines << QString(7, QLatin1Char(' ')) + text.mid(limit);
        }
        rs.Close();
    }
    return lines;
}

void BuildHistoryDoc(printer::PrintDoc &doc, const QString &versionText, const QStringList &lines, const QDate &today)
{
    doc.Header = QStringLiteral("Orvik ") + GetLangText(132) + QStringLiteral(" : ") + versionText.trimmed();
    doc.Footer = preview::FooterDate(today) + QStringLiteral("|| Page %d");
    doc.Flags = 7;
    doc.StartDoc();
    for (const QString &line : lines) {
        // A heading is known only by its leading bracket, so the heading texts must keep it. Text
        // rows cannot match, as HistoryLines starts them with a number or blanks.
        if (line.startsWith(QLatin1Char('[')))
            doc.AddParagraph(QString());
        doc.AddParagraph(line);
    }
    doc.EndDoc();
}

QStringList LogLines(const QByteArray &log)
{
    // split() leaves an empty piece after a final CR LF, which is dropped below. Only one is
    // dropped, so a blank line at the end of the log survives; an empty log gives an empty list.
    QStringList lines = runtime::FromAnsi(log).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the file's last line ends with CR LF
    return lines;
}

} // namespace versionup

// ------------------------------------------------------------------ frmDetails

frmDetails::frmDetails(QWidget *parent) : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowModality(Qt::ApplicationModal);
    // Closing deletes the window, so it must be created with new, and no pointer to it may be used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    Label1[0] = new QLabel(QStringLiteral("Orvik"), this);
    Label1[1] = new QLabel(this);
    SetTag(Label1[1], QStringLiteral("132"));
    cboList = new QComboBox(this);
    cboList->addItems(versionup::HistoryVersions());
    cboList->setMinimumWidth(240);
    for (int i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(this);
        SetTag(Command1[i], i == 0 ? QStringLiteral("171") : QStringLiteral("250"));
        // Button 0 prints, button 1 closes. The index is captured by value because the loop
        // variable is gone when a click arrives.
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    lstDetail = new QListWidget(this);
    lstDetail->setFont(QFont(printer::FixedPitchFamily()));
    auto *top = new QHBoxLayout;
    top->addWidget(Label1[0]);
    top->addWidget(Label1[1]);
    top->addWidget(cboList);
    top->addStretch();
    top->addWidget(Command1[0]);
    top->addWidget(Command1[1]);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lstDetail);
    resize(900, 560);
    setWindowTitle(GetLangText(251));
    TranslateForm(this);
    // Connected only after addItems(), which already selects the first entry and would otherwise
    // start a query for it.
    connect(cboList, &QComboBox::currentIndexChanged, this, [this](int position) {
        if (position >= 0)
            ShowVersionDetails(position);
    });
    // Escape closes the window as its Close button does.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { Command1_Click(1); });
    cboList->setCurrentIndex(cboList->count() - 1);
    // The signal comes only when the index changes; this call fills the list in any case. As
    // ShowVersionDetails clears first, a second fill adds no duplicates.
    ShowVersionDetails(cboList->currentIndex());
    versionup::CentreOnScreen(this);
    DialogFormLoaded(versionup::DetailsFormIndex, this);
}

frmDetails::~frmDetails()
{
    // Covers a window destroyed without a close event, for instance along with its parent. After a
    // normal close this is the second call.
    DialogFormUnloaded(versionup::DetailsFormIndex);
}

void frmDetails::ShowVersionDetails(int position)
{
    lstDetail->clear();
    lstDetail->addItems(versionup::HistoryLines(LangTableDb, position, ItemTableName == QStringLiteral("item_korea")));
}

void frmDetails::Command1_Click(int index)
{
    if (index == 1) {
        close();
        return;
    }
    // Taken from the list box, so the print shows what is on screen without another query.
    QStringList lines;
    for (int i = 0; i < lstDetail->count(); ++i)
        lines << lstDetail->item(i)->text();
    versionup::BuildHistoryDoc(Doc, cboList->currentText(), lines, QDate::currentDate());
    QPrinter printer;
    preview::PrintLineDoc(Doc, printer, this);
}

void frmDetails::closeEvent(QCloseEvent *event)
{
    DialogFormUnloaded(versionup::DetailsFormIndex);
    event->accept();
}

// ------------------------------------------------------------------ frmLogPrint

frmLogPrint::frmLogPrint(QWidget *parent) : LineDocWindow(Item1::Separator, parent)
{
    setObjectName(QStringLiteral("frmLogPrint"));
    QByteArray log;
    QFile file(versionup::ConversionLogPath());
    // Opened without text mode, which would turn CR LF into LF and leave LogLines nothing to split
    // at. If the log cannot be opened, the viewer gets no lines.
    if (file.open(QIODevice::ReadOnly))
        log = file.readAll();
    SetTexts(GetLangText(400), GetLangText(25), GetLangText(25), QString(), GetLangText(356));
    resize(1000, 760);
    SetHeader(GetLangText(versionup::TextUpgradeLog));
    SetLines(versionup::LogLines(log));
    DialogFormLoaded(versionup::LogPrintFormIndex, this);
}

frmLogPrint::~frmLogPrint()
{
    DialogFormUnloaded(versionup::LogPrintFormIndex);
}

void frmLogPrint::closeEvent(QCloseEvent *event)
{
    DialogFormUnloaded(versionup::LogPrintFormIndex);
    event->accept();
}

void RegisterVersionWindowServices()
{
    // release() gives up ownership; the window's delete-on-close attribute frees it later. show()
    // returns at once, while the window's modality blocks the others.
    Services().ShowDetails = [] { ui::MakeForm<frmDetails>(QApplication::activeWindow()).release()->show(); };
    Services().ShowLogPrint = [] { ui::MakeForm<frmLogPrint>(QApplication::activeWindow()).release()->ShowModal(); };
}
