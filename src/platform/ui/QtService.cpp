#include "platform/ui/QtService.h"

#include "platform/ui/TitleRoom.h"

#include <QApplication>
#include <QColorDialog>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHash>
#include <QSortFilterProxyModel>
#include <QInputDialog>
#include <QMessageBox>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

namespace ui {

namespace {

QWidget *ParentWindow()
{
    return QApplication::activeWindow();
}

QMessageBox::StandardButton QtButton(int result)
{
    switch (result) {
    case vbOK: return QMessageBox::Ok;
    case vbCancel: return QMessageBox::Cancel;
    case vbAbort: return QMessageBox::Abort;
    case vbRetry: return QMessageBox::Retry;
    case vbIgnore: return QMessageBox::Ignore;
    case vbYes: return QMessageBox::Yes;
    case vbNo: return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

QMessageBox::Icon QtIcon(int style)
{
    switch (style & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// The colour a classic colour number stands for: a direct 0x00BBGGRR colour, or for a value with
// the top bit set the system colour of its low byte (the four the program uses, from the palette).
QColor ColourOf(quint32 colour)
{
    if (colour & 0x80000000u) {
        const QPalette palette = QApplication::palette();
        switch (colour & 0xFF) {
        case 0x05: return palette.color(QPalette::Base);
        case 0x08: return palette.color(QPalette::Text);
        case 0x0F: return palette.color(QPalette::Button);
        case 0x12: return palette.color(QPalette::ButtonText);
        default: return palette.color(QPalette::Window);
        }
    }
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

// Leaves out the files the options' test hides; folders always show. A file's answer is kept until
// the file changes, as the model asks for the same rows again and again.
class HiddenFilesProxy : public QSortFilterProxyModel {
public:
    HiddenFilesProxy(std::function<bool(const QString &)> hides, QObject *parent)
        : QSortFilterProxyModel(parent), hides_(std::move(hides))
    {}

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        const QModelIndex index = sourceModel()->index(row, 0, parent);
        if (!files || files->isDir(index))
            return true;
        const QFileInfo info = files->fileInfo(index);
        const QString path = info.absoluteFilePath();
        const Answer seen{info.lastModified(), info.size(), false};
        auto it = answers_.find(path);
        if (it == answers_.end() || it->changed != seen.changed || it->size != seen.size)
            it = answers_.insert(path, {seen.changed, seen.size, hides_(path)});
        return !it->hidden;
    }

private:
    struct Answer {
        QDateTime changed;
        qint64 size = 0;
        bool hidden = false;
    };
    std::function<bool(const QString &)> hides_;
    mutable QHash<QString, Answer> answers_;
};

QString RunFileDialog(const FileDialogOptions &options, bool save)
{
    QFileDialog dialog(ParentWindow(), options.title, options.initDir);
    if (options.hides) {
        // Only the dialog of this toolkit takes a filter of its own.
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        dialog.setProxyModel(new HiddenFilesProxy(options.hides, &dialog));
    }
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(!save && (options.flags & cdlOFNFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (save)
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    const QStringList filters = QtNameFilters(options.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const int index = options.filterIndex >= 1 && options.filterIndex <= filters.size() ? options.filterIndex : 1;
        dialog.selectNameFilter(filters.at(index - 1));
    }
    if (!options.fileName.isEmpty())
        dialog.selectFile(options.fileName);
    if (!options.acceptLabel.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, options.acceptLabel);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : QDir::toNativeSeparators(files.first());
}

// A text taller than most of the screen goes into a scroll area, so that the box and its buttons stay
// on the screen however long the text is.
void FitToScreen(QMessageBox &box)
{
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    QScreen *screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    if (!label || !grid || !screen)
        return;
    const QRect room = screen->availableGeometry();
    const int maxHeight = room.height() / 2;
    const int width = std::min(label->sizeHint().width(), room.width() / 2);
    label->setWordWrap(true);
    if (label->heightForWidth(width) <= maxHeight)
        return;
    const int index = grid->indexOf(label);
    if (index < 0)
        return;
    int row = 0, col = 0, rowSpan = 1, colSpan = 1;
    grid->getItemPosition(index, &row, &col, &rowSpan, &colSpan);
    grid->removeWidget(label);
    auto *area = new QScrollArea(&box);
    area->setObjectName(QStringLiteral("msgbox_scroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(label);
    area->setFixedSize(width + area->verticalScrollBar()->sizeHint().width() + 4, maxHeight);
    grid->addWidget(area, row, col, rowSpan, colSpan);
}

} // namespace

QString PlainLines(const QString &text)
{
    QString s = text;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    s.replace(u'\r', u'\n');
    return s;
}

QStringList QtNameFilters(const QString &classicFilter)
{
    QStringList parts = classicFilter.split(u'|');
    if (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i);
        QStringList patterns = parts.at(i + 1).split(u';', Qt::SkipEmptyParts);
        for (QString &p : patterns)
            p = p.trimmed();
        const QString joined = patterns.join(u' ');
        // Qt reads the patterns from the last parentheses of the text: keep a description whose
        // parentheses already name exactly these patterns, otherwise append them.
        static const QRegularExpression trailing(QStringLiteral("\\(([^()]*)\\)\\s*$"));
        const QRegularExpressionMatch m = trailing.match(description);
        QStringList shown;
        if (m.hasMatch())
            shown = m.captured(1).split(QRegularExpression(QStringLiteral("[\\s;]+")), Qt::SkipEmptyParts);
        if (shown != patterns)
            description = description.trimmed() + QStringLiteral(" (") + joined + u')';
        filters << description;
    }
    return filters;
}

int QtService::MsgBox(const QString &text, int style, const QString &title)
{
    QMessageBox box(QtIcon(style), EffectiveTitle(title), PlainLines(text), QMessageBox::NoButton, ParentWindow());
    box.setTextFormat(Qt::PlainText);
    FitToScreen(box);
    const Buttons buttons = ButtonsOf(style);
    bool hasCancel = false;
    for (int i = 0; i < buttons.count; ++i) {
        box.addButton(QtButton(buttons.result[i]));
        hasCancel = hasCancel || buttons.result[i] == vbCancel;
    }
    box.setDefaultButton(QtButton(DefaultResultOf(style)));
    // A short text ("No data.") makes a narrow box: it is as wide as its title needs.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(TitleBarWidth(box.windowTitle()), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
    // Escape answers Cancel where there is one, OK on a lone OK button, and nothing otherwise.
    if (hasCancel)
        box.setEscapeButton(QtButton(vbCancel));
    else if (buttons.count == 1)
        box.setEscapeButton(QtButton(vbOK));
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    const QMessageBox::StandardButton pressed = clicked ? box.standardButton(clicked) : QMessageBox::NoButton;
    for (int i = 0; i < buttons.count; ++i)
        if (QtButton(buttons.result[i]) == pressed)
            return buttons.result[i];
    return hasCancel ? vbCancel : DefaultResultOf(style);
}

QString QtService::InputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    QInputDialog box(ParentWindow());
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(EffectiveTitle(title));
    box.setLabelText(PlainLines(prompt));
    box.setTextEchoMode(QLineEdit::Normal);
    box.setTextValue(defaultText);
    // A short prompt makes a narrow box: it is as wide as its title needs (the box's layout sets its
    // size, so the room is an item of the layout, as in a message box).
    box.sizeHint(); // lays the box out
    if (QLayout *layout = box.layout())
        layout->addItem(new QSpacerItem(TitleBarWidth(box.windowTitle()), 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

QString QtService::GetOpenFileName(const FileDialogOptions &options)
{
    return RunFileDialog(options, false);
}

QString QtService::GetSaveFileName(const FileDialogOptions &options)
{
    return RunFileDialog(options, true);
}

bool QtService::ChooseColor(quint32 &colour)
{
    const QColor chosen = QColorDialog::getColor(ColourOf(colour), ParentWindow());
    if (!chosen.isValid())
        return false;
    colour = quint32(chosen.red()) | (quint32(chosen.green()) << 8) | (quint32(chosen.blue()) << 16);
    return true;
}

} // namespace ui
