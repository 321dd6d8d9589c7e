/*
 * Finds the help page for a topic and displays it in one reusable window. Control runs from
 * HelpTopicOfActiveSheet, which derives a topic from the sheet in front, to ShowHelp, which has
 * HelpPageFile build the path and falls back to the index. ShowHelp and HelpWindow share one
 * guarded pointer to the window.
 */
#include "shell/main/HelpWindow.h"

#include "platform/runtime/AppPath.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Ui.h"
#include "shell/common/LangText.h"
#include "shell/main/mdiOrvik.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Closing the window deletes it (WA_DeleteOnClose); QPointer then becomes null, so the next
// ShowHelp builds a new window instead of touching a deleted one.
QPointer<frmHelp> helpWindow;
constexpr qint16 TextClose = 12760;
const ui::FormRegistration helpForm{frmHelp::staticMetaObject, nullptr, ui::WithParent<frmHelp>};
} // namespace

frmHelp::frmHelp(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Orvik Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    txtHelp = new QTextBrowser(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    txtHelp->setOpenLinks(true);
    txtHelp->setOpenExternalLinks(false);
    layout->addWidget(txtHelp);
    cmdClose = new QPushButton(GetLangText(TextClose), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 6, 6, 6);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    resize(720, 560);
}

QString HelpFolder()
{
    return runtime::AppFile(QStringLiteral("\\help"));
}

QString HelpPageFile(const QString &topic)
{
    const QString name = topic.trimmed().isEmpty() ? QStringLiteral("index") : topic.trimmed();
    return QDir(HelpFolder()).filePath(name + QStringLiteral(".html"));
}

QString ShowHelp(const QString &topic)
{
    QString page = HelpPageFile(topic);
    // Only a plain topic name is looked up; anything that could leave the help folder gets the index.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_]*$"));
    // The pattern tests the trimmed topic because HelpPageFile trims too. An empty topic passes,
    // as its page is already the index.
    if (!plainName.match(topic.trimmed()).hasMatch() || !QFileInfo(page).isFile())
        page = HelpPageFile(QString());
    if (!QFileInfo(page).isFile()) {
        ui::MsgBox(QStringLiteral("The help pages are missing. They were looked for in:\r\n") + HelpFolder(), ui::vbInformation);
        return QString();
    }
    // release() ends the smart pointer's ownership, since the window deletes itself on close and a
    // second owner would delete it again.
    if (!helpWindow)
        helpWindow = ui::MakeForm<frmHelp>(MainWindow()).release();
    helpWindow->txtHelp->setSearchPaths({HelpFolder()});
    helpWindow->txtHelp->setSource(QUrl::fromLocalFile(page));
    helpWindow->show();
    // A window that was already open may lie behind others, so it is brought forward as well as
    // shown.
    helpWindow->raise();
    helpWindow->activateWindow();
    return page;
}

QString HelpTopicOfActiveSheet()
{
    mdiOrvik *main = MainWindow();
    if (!main)
        return QString();
    QMdiSubWindow *sub = main->mdiArea->activeSubWindow();
    // activeSubWindow can be null while the application is inactive; currentSubWindow still gives
    // the sheet last in use.
    if (!sub)
        sub = main->mdiArea->currentSubWindow();
    if (!sub || !sub->widget())
        return QString();
    QObject *txtMmc = sub->widget()->findChild<QObject *>(QStringLiteral("txtMmc"));
    if (!txtMmc)
        return QString();
    // Text "724" gives "mmc724"; zero or a negative value gives an empty topic, which ShowHelp
    // answers with the index.
    const int mmc = int(runtime::Val(txtMmc->property("text").toString()));
    return mmc > 0 ? QStringLiteral("mmc%1").arg(mmc) : QString();
}

frmHelp *HelpWindow()
{
    return helpWindow.data();
}
