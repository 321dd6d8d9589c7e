// Where the keys go after a modal window closes, with no window manager to give the activation back
// (the offscreen platform has none).
#include "platform/ui/FocusReturn.h"
#include "platform/ui/QtService.h"

#include "support/QtApp.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Closes the modal window as soon as it shows, as the user's Escape or OK does.
void CloseWhenShown(std::function<void(QWidget *)> close)
{
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, close] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            close(modal);
        }
    });
    poll->start();
}

class FocusReturnTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ui::ReturnFocusAfterModalWindows();
        holder = std::make_unique<QWidget>();
        QWidget &window = *holder;
        window.setLayout(new QVBoxLayout);
        first = new QLineEdit;
        second = new QLineEdit;
        window.layout()->addWidget(first);
        window.layout()->addWidget(second);
        window.show();
        window.activateWindow();
        second->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &window);
    }
    void TearDown() override { holder.reset(); }

    // Whether the typed keys reach the widget that had them before the modal window.
    void ExpectKeysBackOnSecond()
    {
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), holder.get());
        EXPECT_EQ(QApplication::focusWidget(), second);
    }

    std::unique_ptr<QWidget> holder;
    QLineEdit *first = nullptr;
    QLineEdit *second = nullptr;
};

} // namespace

TEST_F(FocusReturnTest, AClosedMessageBoxOrDialogGivesTheKeysBackToTheWindowBeneath)
{
    ui::QtService service;
    CloseWhenShown([](QWidget *box) { QTest::keyClick(box, Qt::Key_Escape); });
    service.MsgBox(QStringLiteral("No data."), ui::vbInformation);
    ExpectKeysBackOnSecond();

    // A dialog of the program's own, opened over the window and closed with Escape.
    QDialog dialog(holder.get());
    dialog.setLayout(new QVBoxLayout);
    dialog.layout()->addWidget(new QLineEdit);
    CloseWhenShown([](QWidget *shown) { QTest::keyClick(shown, Qt::Key_Escape); });
    dialog.exec();
    ExpectKeysBackOnSecond();

    // A box over a dialog gives the keys back to the dialog, and the dialog's close to the window.
    CloseWhenShown([&service](QWidget *shown) {
        CloseWhenShown([](QWidget *box) { QTest::keyClick(box, Qt::Key_Return); });
        service.MsgBox(QStringLiteral("Saved."));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), shown);
        static_cast<QDialog *>(shown)->reject();
    });
    dialog.exec();
    ExpectKeysBackOnSecond();
}
