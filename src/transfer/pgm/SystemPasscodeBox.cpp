/*
 * Builds a small dialog around one line edit, a public member so that AskPasscode can read the
 * typed text after exec() returns and then clear it; the box itself neither checks nor keeps the
 * passcode.
 */
#include "transfer/pgm/SystemPasscodeBox.h"

#include "platform/ui/Forms.h"
#include "platform/ui/TitleRoom.h"
#include "shell/common/LangText.h"
#include "shell/file/PasscodeBox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace pgm {

namespace {
const ui::FormRegistration systemPasscodeForm{SystemPasscodeBox::staticMetaObject, nullptr, ui::WithParent<SystemPasscodeBox>};
} // namespace

SystemPasscodeBox::SystemPasscodeBox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SystemPasscodeBox"));
    setWindowTitle(GetLangText(380));
    txtPasscode = new QLineEdit(this);
    MakePasscodeBox(txtPasscode);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The buttons only set the dialog's result; AskPasscode takes the text on Accepted and returns
    // an empty string otherwise.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(GetLangText(382), this));
    layout->addWidget(txtPasscode);
    layout->addWidget(buttons);
    ui::WidenToTitle(*this);
}

} // namespace pgm
