// The Qt dialogs behind the ui service, driven by a timer that answers the modal dialog.
#include "platform/ui/QtService.h"

#include "support/QtApp.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace ui;

namespace {

// Runs act on the modal dialog of type T as soon as it shows.
template <class T>
void WhenShown(std::function<void(T *)> act)
{
    // The timer has no parent because it must outlive this function. Only the tick that finds the
    // dialog frees it, so with no modal dialog of type T it goes on polling.
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        // The cast gives null both when nothing is modal and when another kind of dialog is, so
        // the poll simply waits for the next tick.
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            // Stopping before act runs means the dialog is answered once, even when act itself
            // spins the event loop, as the wait for the file list does further down.
            poll->stop();
            poll->deleteLater();
            act(dialog);
        }
    });
    // Callers arm this before the service call, since that call blocks in the dialog's own event
    // loop, and it is this loop that delivers the ticks.
    poll->start();
}

// Each test gets a new fixture and so a new service. The member is constructed before SetUp runs,
// so for the first test the QtService constructor has to work without the application object.
class QtServiceTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureQApplication(); }
    QtService service;
};

} // namespace

TEST_F(QtServiceTest, MessageBoxShowsIconButtonsDefaultAndTitle)
{
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // Capturing locals by reference works because MsgBox returns only after the box is answered.
    // Everything is read before the click, which closes the box.
    WhenShown<QMessageBox>([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        defaultButton = box->standardButton(box->defaultButton());
        box->button(QMessageBox::Yes)->click();
    });
    // The style is a sum of buttons, icon and default button. vbDefaultButton2 makes No the
    // default of Yes/No, yet Yes is clicked, so the result must come from the click and not from
    // the default.
    EXPECT_EQ(service.MsgBox("Delete the site?\r\nIt cannot be undone.", vbYesNo + vbQuestion + vbDefaultButton2), vbYes);
    // No title was passed, so this is the default one.
    EXPECT_EQ(title, "Orvik");
    EXPECT_EQ(text, "Delete the site?\nIt cannot be undone.");
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(defaultButton, QMessageBox::No);

    WhenShown<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Cancel)->click(); });
    EXPECT_EQ(service.MsgBox("Save?", vbYesNoCancel + vbExclamation, "Upload"), vbCancel);
    // The Escape key answers Cancel where the box has one (the sheets' save question).
    WhenShown<QMessageBox>([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(service.MsgBox("Save Changes?", vbYesNoCancel + vbQuestion), vbCancel);

    WhenShown<QMessageBox>([&](QMessageBox *box) {
        icon = box->icon();
        // With no Cancel button to report, closing the box this way must still give vbOK.
        box->reject(); // Escape on a lone OK button
    });
    EXPECT_EQ(service.MsgBox("Failed.", vbCritical), vbOK);
    EXPECT_EQ(icon, QMessageBox::Critical);
}

// A report of hundreds of lines keeps the box, and its OK button, on the screen: the text scrolls.
TEST_F(QtServiceTest, ALongTextScrollsInsideABoxThatFitsTheScreen)
{
    for (int lines : {3, 400}) {
        QStringList text;
        for (int i = 0; i < lines; ++i)
            text << QStringLiteral("Problem %1 of the save").arg(i);
        QRect frame, screen, ok;
        bool scrolls = false;
        WhenShown<QMessageBox>([&](QMessageBox *box) {
            frame = box->frameGeometry();
            screen = box->screen()->availableGeometry();
            // The button's own position is relative to its parent widget, so its origin is mapped
            // into the box's coordinates before the two are compared.
            ok = QRect(box->button(QMessageBox::Ok)->mapTo(box, QPoint(0, 0)), box->button(QMessageBox::Ok)->size());
            scrolls = box->findChild<QScrollArea *>() != nullptr;
            box->button(QMessageBox::Ok)->click();
        });
        EXPECT_EQ(service.MsgBox(text.join(QStringLiteral("\r\n")), vbCritical), vbOK);
        // The 100 only separates the two cases, 3 lines without a scroll area and 400 with one. It
        // does not fix the length at which the service starts to scroll.
        EXPECT_EQ(scrolls, lines > 100) << lines;
        EXPECT_LE(frame.height(), screen.height()) << lines;
        EXPECT_LE(ok.bottom(), frame.height()) << lines;
    }
}

TEST_F(QtServiceTest, InputBoxGivesTheTextOrEmptyOnCancel)
{
    WhenShown<QInputDialog>([](QInputDialog *d) {
        d->setTextValue("1234");
        d->accept();
    });
    EXPECT_EQ(service.InputBox("Passcode", "Connect", "0000"), "1234");
    WhenShown<QInputDialog>([](QInputDialog *d) { d->reject(); });
    // Cancel gives the empty string, not the "0000" that was offered as the default text.
    EXPECT_EQ(service.InputBox("Passcode", "Connect", "0000"), "");
}

TEST_F(QtServiceTest, FileDialogsConvertTheFilterAndDoNotAskAboutOverwriting)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString existing = dir.filePath("site.ZVK");
    // The file has to exist, or the dialog would have nothing to ask about overwriting.
    QFile(existing).open(QIODevice::WriteOnly);

    FileDialogOptions opt;
    opt.title = "Save File";
    // Captions and patterns alternate between the bars, and the closing bar adds no third filter.
    // The index below counts from 1, so 2 selects "Files(*.ZVK)".
    opt.filter = "Text (*.*)|*.*|Files(*.ZVK)|*.ZVK|";
    opt.filterIndex = 2;
    opt.initDir = dir.path();
    QStringList filters;
    QString selectedFilter;
    bool confirms = true;
    WhenShown<QFileDialog>([&](QFileDialog *d) {
        filters = d->nameFilters();
        selectedFilter = d->selectedNameFilter();
        // A confirmation would open a second modal box, which nothing here answers because the
        // poll has already stopped.
        confirms = !d->testOption(QFileDialog::DontConfirmOverwrite);
        d->selectFile(existing);
        // The slot is protected in QFileDialog, so it is invoked by name through the meta-object.
        QMetaObject::invokeMethod(d, "accept"); // what the Save button does
    });
    EXPECT_EQ(service.GetSaveFileName(opt), existing);
    EXPECT_EQ(filters, QStringList({"Text (*.*)", "Files(*.ZVK)"}));
    EXPECT_EQ(selectedFilter, "Files(*.ZVK)");
    EXPECT_FALSE(confirms);

    WhenShown<QFileDialog>([](QFileDialog *d) { d->reject(); });
    EXPECT_EQ(service.GetOpenFileName(opt), "");
}

// The files the options' test hides are never listed, whatever filter is chosen.
TEST_F(QtServiceTest, FileDialogsNeverListTheHiddenNames)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Two of the five names may remain: "OTHER.ZVK.PART" goes because the test on ".part" ignores
    // case, while "notes.partial" stays because it does not end in it.
    const QStringList names{"site.zvk", "site.zvk.part", "site.zvk.upgrade-journal", "OTHER.ZVK.PART", "notes.partial"};
    for (const QString &name : names)
        QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
    FileDialogOptions opt;
    opt.title = "Open File";
    opt.filter = "Text (*.*)|*.*|";
    opt.initDir = dir.path();
    opt.hides = [](const QString &path) {
        return path.endsWith(".part", Qt::CaseInsensitive) || path.endsWith(".upgrade-journal");
    };
    QStringList listed;
    WhenShown<QFileDialog>([&](QFileDialog *d) {
        auto *files = d->findChild<QFileSystemModel *>();
        QAbstractProxyModel *shown = d->proxyModel();
        // If either model is absent, the list stays empty and the comparison at the end fails
        // instead of the test crashing.
        if (files && shown) {
            // The file system model loads a folder in the background. Waiting until the source
            // holds all the names shows that a name absent from the proxy was filtered out, not
            // merely late.
            const QModelIndex folder = files->index(dir.path());
            (void)QTest::qWaitFor([&] { return files->rowCount(folder) == names.size(); }, 5000); // the rows are compared below
            // The folder's index belongs to the source model and has to be mapped before the proxy
            // accepts it as a parent.
            const QModelIndex root = shown->mapFromSource(folder);
            for (int r = 0; r < shown->rowCount(root); ++r)
                listed << shown->index(r, 0, root).data().toString();
        }
        d->reject();
    });
    EXPECT_EQ(service.GetOpenFileName(opt), "");
    listed.sort();
    EXPECT_EQ(listed, QStringList({"notes.partial", "site.zvk"}));
}

TEST_F(QtServiceTest, ColourDialogUsesTheColourConvention)
{
    QColor start;
    WhenShown<QColorDialog>([&](QColorDialog *d) {
        start = d->currentColor();
        d->setCurrentColor(QColor(0x10, 0x20, 0x30));
        d->accept();
    });
    quint32 colour = 0x00030201; // red 1, green 2, blue 3
    EXPECT_TRUE(service.ChooseColor(colour));
    EXPECT_EQ(start, QColor(1, 2, 3));
    // Red is the lowest byte, so red 0x10, green 0x20 and blue 0x30 come back as 0x00302010 in the
    // variable that also supplied the starting colour.
    EXPECT_EQ(colour, 0x00302010u);

    WhenShown<QColorDialog>([](QColorDialog *d) { d->reject(); });
    EXPECT_FALSE(service.ChooseColor(colour));
    EXPECT_EQ(colour, 0x00302010u);
}
