#pragma once
// The ui service of the running program: Qt dialogs parented to the active window.
#include "platform/ui/Ui.h"

#include <QStringList>

namespace ui {

class QtService : public Service {
public:
    int MsgBox(const QString &text, int style = vbOKOnly, const QString &title = {}) override;
    QString InputBox(const QString &prompt, const QString &title = {}, const QString &defaultText = {}) override;
    QString GetOpenFileName(const FileDialogOptions &options) override;
    QString GetSaveFileName(const FileDialogOptions &options) override;
    bool ChooseColor(quint32 &colour) override;
};

// Converts a classic filter ("Text (*.*)|*.*|Files(*.ZVK)|*.ZVK|") into Qt name filters, one per
// pair: the description with the pair's patterns in parentheses ("Text (*.*)", "Files(*.ZVK)"); a
// description that does not already end with its patterns gets them appended.
QStringList QtNameFilters(const QString &classicFilter);

// Message box text with its line breaks (CR LF, LF CR, lone CR) made single line feeds.
QString PlainLines(const QString &text);

} // namespace ui
