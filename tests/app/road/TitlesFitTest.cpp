// Titles and buttons that show whole in every language: a window is wide enough for its title beside
// a window manager's icon and buttons, and a button for its caption. Measured with the fonts the
// windows draw in, not with the toolkit's own guesses.
#include "shell/file/FileFixture.h"

#include "platform/ui/QtService.h"
#include "shell/display/frmAbout.h"
#include "shell/file/frmPW.h"
#include "sheet/rules/CellSelection.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// The least room a window manager's frame takes beside the title: its icon and three buttons.
constexpr int LeastFrameRoom = 100;

int TitleTextWidth(const QString &title)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title);
}

void ExpectTitleFits(const QWidget &window)
{
    EXPECT_GE(window.width(), TitleTextWidth(window.windowTitle()) + LeastFrameRoom)
        << window.windowTitle().toStdString() << " in a window " << window.width() << " wide";
}

class TitlesFitTest : public FileRoadTest {
protected:
    void SetUp() override
    {
        FileRoadTest::SetUp();
        DbPath = UserFile(QStringLiteral("site.zvk"));
        MakeFile(DbPath, 12, 5, QStringLiteral("4321"));
    }

    // The languages of the table: each column that holds texts.
    static QList<quint8> Languages()
    {
        QList<quint8> languages;
        for (quint8 index = 0; int(index) + 1 < LangTexts.FieldCount(); ++index)
            languages.append(index);
        return languages;
    }
};

TEST_F(TitlesFitTest, PasscodeListAboutAndMessageBoxTitlesShowWholeInEveryLanguage)
{
    ui::QtService boxes;
    for (const quint8 language : Languages()) {
        LangIndex = language;
        SCOPED_TRACE(int(language));
        // The file's passcode box, and the system's (on line, without a system to read: the box
        // goes, its title and width stay).
        for (const qint16 online : {vbFalse, vbTrue}) {
            OnlineFlag = online;
            frmPW passcode;
            passcode.Form_Load();
            passcode.show();
            EXPECT_EQ(passcode.windowTitle(), GetLangText(online == vbTrue ? 380 : 381));
            ExpectTitleFits(passcode);
            passcode.hide();
        }
        OnlineFlag = vbFalse;
        frmCellSelection list;
        list.show();
        ExpectTitleFits(list);
        frmAbout about;
        about.show();
        ExpectTitleFits(about);
        EXPECT_TRUE(about.cmdOk->isVisible());
        EXPECT_GE(about.cmdOk->width(), about.cmdOk->fontMetrics().horizontalAdvance(about.cmdOk->text()) + 8);
        about.cmdOk->click();
        // The short boxes: "No data." of an empty sheet and of Find, and Find's question.
        for (const qint16 title : {2250, 2013}) {
            int width = 0, needed = 0;
            QTimer::singleShot(0, [&] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    width = box->width();
                    needed = TitleTextWidth(box->windowTitle()) + LeastFrameRoom;
                    box->button(QMessageBox::Ok)->click();
                }
            });
            boxes.MsgBox(GetLangText(2247), ui::vbInformation, GetLangText(title));
            EXPECT_GE(width, needed) << GetLangText(title).toStdString();
        }
    }
}

// An input box shows its title whole beside a short prompt, as a message box does: the program's own
// (the start address, the fill with numbers, the site search) in every language, and a prompt shorter
// than its title.
TEST_F(TitlesFitTest, InputBoxTitlesShowWhole)
{
    ui::QtService boxes;
    for (const quint8 language : Languages()) {
        LangIndex = language;
        SCOPED_TRACE(int(language));
        const QList<QPair<QString, QString>> asked = {
            {GetLangText(2362), GetLangText(2363)},
            {GetLangText(9324), GetLangText(9325)},
            {GetLangText(2364), GetLangText(175)},
            {QStringLiteral("1:"), GetLangText(9325) + QLatin1Char(' ') + GetLangText(2363)},
        };
        for (const auto &[prompt, title] : asked) {
            int width = 0, needed = 0;
            QTimer::singleShot(0, [&] {
                if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                    width = box->width();
                    needed = TitleTextWidth(box->windowTitle()) + LeastFrameRoom;
                    box->reject();
                }
            });
            boxes.InputBox(prompt, title);
            EXPECT_GE(width, needed) << title.toStdString();
        }
    }
}

} // namespace
