/*
 * Lets the user edit the five sheet colours on a small sample grid before they are stored. The
 * grid holds the colours being edited and swatch_ a copy for the labels; index 0 to 4 means fixed
 * background, fixed text, field background, field text and alternate row background throughout.
 * Form_Load fills both from the global colours, cmdColor_Click and chkAlter_Click change them, and
 * cmdButton_Click stores, resets or leaves. Storing goes to the registry first, then to the active
 * sheet's grid and the globals, so a failed store changes neither.
 */
#include "shell/display/frmDisplay.h"

#include "shell/common/DialogForms.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/SettingsKeys.h"
#include "shell/startup/StartUp.h"

#include "platform/grid/FlexGrid.h"
#include "platform/registry/Registry.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using runtime::SkipOnError;

namespace {

constexpr int DisplayFlagIndex = 5;
const ui::FormRegistration displayForm{frmDisplay::staticMetaObject, nullptr, ui::WithParent<frmDisplay>};

// The sheet grid of the main window's active sheet window, or nullptr.
grid::FlexGrid *ActiveSheetGrid()
{
    // A gap anywhere in the chain gives nullptr: no main window, no area, no active sheet, or no
    // grid called grdForm in it.
    if (!MainForm)
        return nullptr;
    auto *area = MainForm->findChild<QMdiArea *>();
    QMdiSubWindow *sheet = area ? area->activeSubWindow() : nullptr;
    if (!sheet)
        return nullptr;
    return sheet->findChild<grid::FlexGrid *>(QStringLiteral("grdForm"));
}

} // namespace

frmDisplay::frmDisplay(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmDisplay"));

    grdSheet = new grid::FlexGrid(this);
    grdSheet->setObjectName(QStringLiteral("grdSheet"));
    grdSheet->SetRows(4);
    grdSheet->SetCols(3);
    grdSheet->SetFixedRows(1);
    grdSheet->SetFixedCols(1);
    grdSheet->setMinimumSize(240, 110);

    fraColor = new QGroupBox(this);
    fraColor->setObjectName(QStringLiteral("fraColor"));
    SetTag(fraColor, 241);
    lblFixed = new QLabel(fraColor);
    lblFixed->setObjectName(QStringLiteral("lblFixed"));
    SetTag(lblFixed, 242);
    for (int i = 0; i < 2; ++i) {
        lblField[i] = new QLabel(fraColor);
        lblField[i]->setObjectName(QStringLiteral("lblField(%1)").arg(i));
        SetTag(lblField[i], 243 + i);
    }
    for (int i = 0; i < 5; ++i) {
        cmdColor[i] = new QPushButton(fraColor);
        cmdColor[i]->setObjectName(QStringLiteral("cmdColor(%1)").arg(i));
        // Buttons 0, 2 and 4 set backgrounds and share tag 245; 1 and 3 set text colours and share
        // 246.
        SetTag(cmdColor[i], (i % 2 == 0) ? 245 : 246);
        connect(cmdColor[i], &QPushButton::clicked, this, [this, i] { cmdColor_Click(i); });
        lblColor[i] = new QLabel(fraColor);
        lblColor[i]->setObjectName(QStringLiteral("lblColor(%1)").arg(i));
        lblColor[i]->setFrameShape(QFrame::Box);
        lblColor[i]->setFixedSize(36, 20);
        lblColor[i]->setAutoFillBackground(true);
    }
    chkAlter = new QCheckBox(fraColor);
    chkAlter->setObjectName(QStringLiteral("chkAlter"));
    SetTag(chkAlter, 247);
    // clicked, unlike toggled, is not sent by setChecked, so code that changes the box must call
    // chkAlter_Click itself where it wants the effects, as button 1 does.
    connect(chkAlter, &QCheckBox::clicked, this, [this] { chkAlter_Click(); });

    auto *rows = new QGridLayout(fraColor);
    rows->addWidget(lblFixed, 0, 0);
    rows->addWidget(cmdColor[0], 0, 1);
    rows->addWidget(lblColor[0], 0, 2);
    rows->addWidget(cmdColor[1], 0, 3);
    rows->addWidget(lblColor[1], 0, 4);
    rows->addWidget(lblField[0], 1, 0);
    rows->addWidget(cmdColor[2], 1, 1);
    rows->addWidget(lblColor[2], 1, 2);
    rows->addWidget(cmdColor[3], 1, 3);
    rows->addWidget(lblColor[3], 1, 4);
    rows->addWidget(lblField[1], 2, 0);
    rows->addWidget(cmdColor[4], 2, 1);
    rows->addWidget(lblColor[4], 2, 2);
    rows->addWidget(chkAlter, 2, 3, 1, 2);

    auto *buttons = new QHBoxLayout();
    buttons->addStretch();
    for (int i = 0; i < 3; ++i) {
        cmdButton[i] = new QPushButton(this);
        cmdButton[i]->setObjectName(QStringLiteral("cmdButton(%1)").arg(i));
        // Keeps Enter from pressing one of these through QDialog's automatic default button.
        cmdButton[i]->setAutoDefault(false);
        SetTag(cmdButton[i], 248 + i);
        connect(cmdButton[i], &QPushButton::clicked, this, [this, i] { cmdButton_Click(i); });
        buttons->addWidget(cmdButton[i]);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grdSheet);
    layout->addWidget(fraColor);
    layout->addLayout(buttons);

    // Runs last, since TranslateForm and the colour settings need the finished controls and their
    // tags.
    Form_Load();
}

frmDisplay::~frmDisplay()
{
    DialogFormUnloaded(DisplayFlagIndex);
}

void frmDisplay::Form_Load()
{
    // Each step has its own SkipOnError, so that one failing does not keep the later ones from
    // being tried.
    SkipOnError([&] {
        setWindowTitle(GetLangText(240));
        TranslateForm(this);
    });
    SkipOnError([&] {
        adjustSize();
        if (QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    });
    changed_ = false;
    SkipOnError([&] { grdSheet->SetBackColorFixed(quint32(FixedBackColor)); });
    SkipOnError([&] { grdSheet->SetForeColorFixed(quint32(FixedForeColor)); });
    SkipOnError([&] { grdSheet->SetBackColor(quint32(FieldBackColor)); });
    SkipOnError([&] { grdSheet->SetForeColor(quint32(FieldForeColor)); });
    SkipOnError([&] { grdSheet->SetBackColorAlternate(quint32(AlterBackColor)); });
    for (int col = 0; col <= 2; ++col)
        SkipOnError([&] { grdSheet->SetColAlignment(col, grid::AlignCenterCenter); });
    SkipOnError([&] { grdSheet->SetTextMatrix(0, 0, QStringLiteral("ABC")); });
    SkipOnError([&] { grdSheet->SetTextMatrix(1, 1, QStringLiteral("123")); });
    SkipOnError([&] { grdSheet->SetTextMatrix(1, 2, QStringLiteral("456")); });
    // The swatches are read back from the grid, so this must follow the colour settings above and
    // shows what the grid really took.
    for (int i = 0; i < 5; ++i)
        SkipOnError([&] { SetSwatch(i, SampleColour(i)); });
    // Kept apart from the swatch, so that the alternate colour survives while the box is unticked.
    rememberedAlternate_ = grdSheet->BackColorAlternate();
    const bool on = AlternateRows != 0;
    chkAlter->setChecked(on);
    cmdColor[4]->setEnabled(on);
    DialogFormLoaded(DisplayFlagIndex, this);
}

quint32 frmDisplay::SampleColour(int index) const
{
    // The default branch serves index 4; SetSampleColour uses the same numbering, and the two must
    // stay in step.
    switch (index) {
    case 0: return grdSheet->BackColorFixed();
    case 1: return grdSheet->ForeColorFixed();
    case 2: return grdSheet->BackColor();
    case 3: return grdSheet->ForeColor();
    default: return grdSheet->BackColorAlternate();
    }
}

void frmDisplay::SetSampleColour(int index, quint32 colour)
{
    switch (index) {
    case 0: grdSheet->SetBackColorFixed(colour); break;
    case 1: grdSheet->SetForeColorFixed(colour); break;
    case 2: grdSheet->SetBackColor(colour); break;
    case 3: grdSheet->SetForeColor(colour); break;
    default: grdSheet->SetBackColorAlternate(colour); break;
    }
}

void frmDisplay::SetSwatch(int index, quint32 colour)
{
    // swatch_ keeps the colour number as given, which may stand for a system colour; only the
    // label gets the resolved colour.
    swatch_[index] = colour;
    QPalette palette = lblColor[index]->palette();
    palette.setColor(QPalette::Window, grid::FlexGrid::ResolveColor(colour));
    lblColor[index]->setPalette(palette);
}

void frmDisplay::chkAlter_Click()
{
    const bool on = chkAlter->isChecked();
    cmdColor[4]->setEnabled(on);
    lblColor[4]->setEnabled(on);
    // Off gives the alternate rows the field background, so they look like the others, and leaves
    // rememberedAlternate_ alone. With field background 16777215 and remembered 12632256,
    // unticking shows 16777215 and ticking again brings back 12632256.
    const quint32 colour = on ? rememberedAlternate_ : swatch_[2];
    grdSheet->SetBackColorAlternate(colour);
    SetSwatch(4, colour);
}

void frmDisplay::cmdColor_Click(int index)
{
    if (index < 0 || index > 4)
        return;
    changed_ = true;
    // Starts from the present colour, so a choice that fails or leaves it alone sets the same
    // colour again.
    quint32 colour = swatch_[index];
    SkipOnError([&] { ui::Current().ChooseColor(colour); });
    SkipOnError([&] { SetSampleColour(index, colour); });
    SetSwatch(index, colour);
    // While alternation is off the alternate colour follows the field background; otherwise the
    // sample would show stripes.
    if (index == 2 && !chkAlter->isChecked()) {
        SkipOnError([&] { grdSheet->SetBackColorAlternate(colour); });
        SetSwatch(4, colour);
    }
    if (index == 4)
        rememberedAlternate_ = colour;
}

void frmDisplay::cmdButton_Click(int index)
{
    switch (index) {
    case 0: {
        // The colours are stored together, or none: a store that cannot take them has told why, and the
        // window stays with the colours in it; the sheets keep theirs.
        const char *names[5] = {"FIXEDBACK", "FIXEDFONT", "FIELDBACK", "FIELDFONT", "ALTERCOLOR"};
        QList<registry::Value> values;
        // Written as signed numbers, matching the qint32 globals: 0x8000000F becomes -2147483633.
        for (int i = 0; i < 5; ++i)
            values.append({OPTION, QString::fromLatin1(names[i]), QString::number(qint32(SampleColour(i)))});
        values.append(
            {OPTION, QStringLiteral("ALTERNATE"), chkAlter->isChecked() ? QStringLiteral("True") : QStringLiteral("False")});
        // A true result means that the store failed, the reverse of the usual sense.
        if (SetRegistryValues(HKEY_LOCAL_MACHINE, values))
            return;
        // Only the active sheet's grid is recoloured here; without one, the globals below are set
        // all the same.
        if (grid::FlexGrid *sheetGrid = ActiveSheetGrid()) {
            SkipOnError([&] { sheetGrid->SetBackColorFixed(SampleColour(0)); });
            SkipOnError([&] { sheetGrid->SetForeColorFixed(SampleColour(1)); });
            SkipOnError([&] { sheetGrid->SetBackColor(SampleColour(2)); });
            SkipOnError([&] { sheetGrid->SetForeColor(SampleColour(3)); });
            SkipOnError([&] { sheetGrid->SetBackColorAlternate(SampleColour(4)); });
        }
        FixedBackColor = qint32(SampleColour(0));
        FixedForeColor = qint32(SampleColour(1));
        FieldBackColor = qint32(SampleColour(2));
        FieldForeColor = qint32(SampleColour(3));
        AlterBackColor = qint32(SampleColour(4));
        // The global holds -1 for on and 0 for off, while the registry holds "True" or "False".
        AlternateRows = chkAlter->isChecked() ? qint16(-1) : qint16(0);
        Unload();
        break;
    }
    case 1: {
        changed_ = true;
        // In index order; the alternate default equals the field background, so the sample starts
        // without stripes.
        const quint32 defaults[5] = {quint32(ColorButtonFace), quint32(ColorButtonText), quint32(ColorWindowBackground),
                                     quint32(ColorWindowText), quint32(ColorWindowBackground)};
        for (int i = 0; i < 5; ++i) {
            SkipOnError([&] { SetSampleColour(i, defaults[i]); });
            SetSwatch(i, defaults[i]);
        }
        chkAlter->setChecked(false);
        chkAlter_Click();
        break;
    }
    case 2:
        if (changed_) {
            // Cancel (Escape) keeps the window and the changes in it.
            const int answer = ui::MsgBox(GetLangText(2010), ui::vbYesNoCancel | ui::vbQuestion, GetLangText(2011));
            if (answer == ui::vbCancel)
                return;
            if (answer == ui::vbYes) {
                // A failed store returns with the window open and changed_ still set, so leaving
                // asks again.
                cmdButton_Click(0);
                return;
            }
        }
        changed_ = false;
        Unload();
        break;
    default: break;
    }
}

void frmDisplay::Unload()
{
    DialogFormUnloaded(DisplayFlagIndex);
    // done hides the dialog without going through reject, so the question is not asked a second
    // time.
    done(0);
}

void frmDisplay::reject()
{
    // Escape and the window's close both arrive here from QDialog, so they ask the same question
    // as button 2.
    cmdButton_Click(2);
}

void frmDisplay::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event); // the closing question: Cancel keeps the window
    // QDialog ignores the event if the window is still visible after reject, as it is after Cancel
    // or a failed store.
    if (event->isAccepted())
        DialogFormUnloaded(DisplayFlagIndex);
}

void ShowDisplaySetup(QWidget *parent)
{
    const std::unique_ptr<frmDisplay> form = ui::MakeForm<frmDisplay>(parent);
    form->exec();
}
