// The check list's viewer.
#include "dbtools/conversion/CheckListWindow.h"

#include "dbtools/conversion/ConvRun.h"
#include "dbtools/versionup/VersionWindows.h"
#include "shell/common/DialogForms.h"
#include "shell/common/LangText.h"

#include "platform/ui/Forms.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QPointer>

namespace conversion::lp {
// The tool window entry the check list's viewer shares with the upgrade log viewer.
constexpr int CheckListFormIndex = 16;
// The check list of the last conversion.
const ui::FormRegistration checkListForm{frmResult::staticMetaObject, nullptr,
                                         [](QWidget *opener) { return new frmResult(CheckListPath(), opener); }};
} // namespace conversion::lp

namespace {
constexpr qint16 TextCheckList = 2635; // the page header: what the list holds
} // namespace

frmResult::frmResult(const QString &checkListPath, QWidget *parent) : LineDocWindow(Item1::Separator, parent)
{
    setObjectName(QStringLiteral("frmResult"));
    QByteArray text;
    QFile file(checkListPath);
    if (file.open(QIODevice::ReadOnly))
        text = file.readAll();
    SetTexts(GetLangText(400), GetLangText(25), GetLangText(25), QString(), GetLangText(356));
    SetHeader(GetLangText(TextCheckList));
    SetLines(versionup::LogLines(text));
    DialogFormLoaded(conversion::lp::CheckListFormIndex, this);
}

frmResult::~frmResult()
{
    DialogFormUnloaded(conversion::lp::CheckListFormIndex);
}

void frmResult::closeEvent(QCloseEvent *event)
{
    DialogFormUnloaded(conversion::lp::CheckListFormIndex);
    event->accept();
}

namespace conversion {

void ShowCheckList(QWidget *parent)
{
    auto *w = ui::MakeForm<frmResult>(parent).release(); // deletes itself when closed
    QPointer<frmResult> alive(w);
    QEventLoop loop;
    QObject::connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
    w->ShowModal();
    if (alive)
        loop.exec();
}

} // namespace conversion

void RegisterCheckListViewer()
{
    conversion::CheckListViewer() = [](QWidget *parent) { conversion::ShowCheckList(parent); };
}
