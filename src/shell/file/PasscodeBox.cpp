/*
 * Sets up and empties the boxes a passcode is typed in, and compares a typed passcode with the
 * stored one.
 */
#include "shell/file/PasscodeBox.h"

#include <QLineEdit>

void MakePasscodeBox(QLineEdit *box)
{
    box->setMaxLength(PasscodeLength);
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setDragEnabled(false);
}

void ClearPasscodeBox(QLineEdit *box)
{
    box->clear();
    box->setModified(false);
}

bool PasscodesMatch(const QString &typed, const QString &stored)
{
    if (stored.isEmpty())
        return false;
    const qsizetype length = qMax(typed.size(), stored.size());
    // The loop runs to the longer text, with 0 for missing characters, and gathers differences
    // without leaving early. Unequal lengths start it at 1, so they can't match.
    char16_t difference = typed.size() == stored.size() ? 0 : 1;
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t a = i < typed.size() ? typed.at(i).unicode() : 0;
        const char16_t b = i < stored.size() ? stored.at(i).unicode() : 0;
        difference |= char16_t(a ^ b);
    }
    return difference == 0;
}
