/*
 * Lets the user compose, store and print a paper label for each key of a sheet. Opening copies
 * what is needed out of the sheet, builds the controls and then loads both grids, the programmed
 * keys on the left and the labels on the right. Row r of either grid stands for the same key, and
 * lists hold it at position r - 1. Edits raise KeyPrintChanged, which decides whether closing asks
 * to store the labels through DataReadWriteToGrid. Printing takes its text straight from the
 * controls, so labels can be printed without being stored.
 */
#include "print/preview/frmKeyPrint.h"

#include "platform/grid/FlexGrid.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Ui.h"
#include "print/preview/OpenOnce.h"
#include "print/preview/frmPrint.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/DialogForms.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/SettingsKeys.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The number goes both to the OpenOnce helper and to DialogFormUnloaded in closeEvent, so the two
// must go on using the same constant.
constexpr int KeyPrintDialogIndex = 9;
using KeyPrintWindow = preview::OpenOnce<frmKeyPrint, KeyPrintDialogIndex>;
// The key labels of the key sheet it opens from, a window of its own.
const ui::FormRegistration keyPrintForm{frmKeyPrint::staticMetaObject, &frmChild::staticMetaObject,
                                        [](QWidget *opener) { return new frmKeyPrint(*static_cast<frmChild *>(opener)); }};
constexpr int KeyBackspace = 8;

// Owner puts the station name in place of %1.
const QString NoStationRowText =
    QStringLiteral("Station %1 has no row in the numbering table (MMC 724): its key labels cannot be read or stored.");
const QString OnlineLabelsText =
    QStringLiteral("You are on line: the key labels are kept in the working copy of the system's data, which is made anew at "
                   "the next connection. To keep them, print them now or prepare them off line in the file.");
const QString LabelPrintFailedText = QStringLiteral("The key labels could not be printed: the printer could not be started.");

// A value that is not in the registry comes back as an empty text. The margin field then stays
// empty, and Print refuses to start until a number is typed there.
QString MarginValue(const QString &name)
{
    return registry::GetRegistryValue(registry::HKEY_LOCAL_MACHINE, OPTION, name).value_or(QString());
}

} // namespace

frmKeyPrint *frmKeyPrint::Current()
{
    return KeyPrintWindow::Current();
}

// Reads the sheet here and nowhere else: the window keeps copies and no pointer to the sheet. The
// order matters further down, because the grids must exist before they are sized, and must have
// their rows before "Get" writes into them.
frmKeyPrint::frmKeyPrint(const frmChild &sheet, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmKeyPrint"));
    setAttribute(Qt::WA_DeleteOnClose);
    mmc_ = sheet.MmcNumber();
    rows_ = sheet.grdForm->Rows();
    const QComboBox *group = sheet.cboGroup;
    // No choice in the combo box (empty text or index -1) counts as index 0. The test comes before
    // the cast because -1 in a quint8 would become 255.
    KeyPrintGroupIndex = group->currentText().isEmpty() || group->currentIndex() < 0 ? 0 : quint8(group->currentIndex());
    const QComboBox *tenant = sheet.cboTenant;
    KeyPrintTenantIndex = tenant->currentText().isEmpty() || tenant->currentIndex() < 0 ? 0 : quint8(tenant->currentIndex());
    // Uses the index worked out above, so with nothing chosen this is the first station of the
    // list; an empty list gives an empty name.
    station_ = group->itemText(KeyPrintGroupIndex).trimmed();
    // Row 0 is the heading, so sheet row 1 lands at position 0 of programmed_. "Get" relies on
    // this shift when it reads position r - 1.
    for (int r = 1; r < rows_; ++r)
        programmed_.append(sheet.grdForm->TextMatrix(r, 1).trimmed() + sheet.grdForm->TextMatrix(r, 2).trimmed());

    BuildControls();
    setWindowTitle(GetLangText(310));
    TranslateForm(this);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move((area.width() - width()) / 2, (area.height() - height()) / 2);
    }
    // Filling the controls below does not raise the flag: setText sends no textEdited signal, and
    // the grid raises it from key presses in a cell. A freshly loaded window therefore closes
    // without a question.
    KeyPrintChanged = vbFalse;
    // Both grids get the same number of rows and columns, which lets a click in one select the
    // same cell in the other.
    for (grid::FlexGrid *g : grdPrint) {
        g->SetRows(rows_);
        g->SetCols(2);
        g->SetFixedRows(1);
        g->SetFixedCols(1);
        g->SetColWidth(0, 1000);
        g->SetColWidth(1, 2000);
        g->SetColAlignment(0, 4);
        g->SetTextMatrix(0, 0, GetLangText(8294));
        g->SetTextMatrix(0, 1, GetLangText(323));
        for (int r = 1; r < rows_; ++r)
            g->SetTextMatrix(r, 0, QString::number(r));
    }
    DataReadWriteToGrid(QStringLiteral("Get"));
    KeyPrintWindow::Loaded(this);
}

frmKeyPrint::~frmKeyPrint()
{
    KeyPrintWindow::Unloaded(this);
}

// Creates the controls and ties their events together; it puts no data into them. The grids take
// layout columns 0 and 2, with the buttons, numbers and margins between them in column 1.
void frmKeyPrint::BuildControls()
{
    auto *layout = new QGridLayout(this);
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(this);
        SetTag(Label1[i], i == 0 ? 311 : 312);
        grdPrint[i] = new grid::FlexGrid(this);
        grdPrint[i]->setObjectName(QStringLiteral("grdPrint%1").arg(i));
        grdPrint[i]->setMinimumSize(220, 300);
        layout->addWidget(Label1[i], 0, i == 0 ? 0 : 2);
        layout->addWidget(grdPrint[i], 1, i == 0 ? 0 : 2);
    }
    auto *middle = new QVBoxLayout;
    // A 0 means no text number: that button gets its fixed caption below.
    const int tags[6] = {0, 313, 314, 315, 320, 321};
    for (int i = 0; i < 6; ++i) {
        cmdButton[i] = new QPushButton(this);
        cmdButton[i]->setObjectName(QStringLiteral("cmdButton%1").arg(i));
        if (tags[i])
            SetTag(cmdButton[i], tags[i]);
        connect(cmdButton[i], &QPushButton::clicked, this, [this, i] { cmdButton_Click(i); });
    }
    cmdButton[0]->setText(QStringLiteral("14B  AOM"));
    // Button 0 serves as a caption only; cmdButton_Click has no case for it.
    cmdButton[0]->setEnabled(false);
    // Copying selected rows needs a selection in the left grid, so the button waits for a click
    // there.
    cmdButton[2]->setEnabled(false);
    for (int i = 0; i < 4; ++i)
        middle->addWidget(cmdButton[i]);
    auto *numbers = new QGroupBox(this);
    SetTag(numbers, 316);
    auto *numberLayout = new QGridLayout(numbers);
    auto *margins = new QGroupBox(this);
    SetTag(margins, 317);
    auto *marginLayout = new QGridLayout(margins);
    for (int i = 0; i < 6; ++i) {
        txtInfo[i] = new QLineEdit(this);
        txtInfo[i]->setObjectName(QStringLiteral("txtInfo%1").arg(i));
        // Ten characters for a telephone number, two for a margin. The limit also cuts text set by
        // the program, so a stored margin of "12.5" would show as "12".
        txtInfo[i]->setMaxLength(i < 4 ? 10 : 2);
        // textEdited reports typing by the user but not setText, so loading values leaves the flag
        // alone.
        connect(txtInfo[i], &QLineEdit::textEdited, this, [this] { KeyPrintChanged = vbTrue; });
        if (i < 4) {
            numberLayout->addWidget(new QLabel(QString::number(i + 1), numbers), i, 0);
            numberLayout->addWidget(txtInfo[i], i, 1);
        } else {
            auto *label = new QLabel(margins);
            SetTag(label, i == 4 ? 318 : 319);
            marginLayout->addWidget(label, i - 4, 0);
            marginLayout->addWidget(txtInfo[i], i - 4, 1);
        }
    }
    middle->addWidget(numbers);
    middle->addWidget(margins);
    middle->addStretch();
    middle->addWidget(cmdButton[4]);
    middle->addWidget(cmdButton[5]);
    layout->addLayout(middle, 1, 1);

    grdPrint[1]->SetEditable(2);
    // A click on the left makes it the source: both copy buttons are enabled and the label grid
    // follows to the same cell. A click on the right does the reverse and disables them.
    grdPrint[0]->Click = [this] {
        cmdButton[1]->setEnabled(true);
        cmdButton[2]->setEnabled(true);
        grdPrint[1]->Select(grdPrint[0]->Row(), grdPrint[0]->Col());
        grdPrint[1]->ShowCell(grdPrint[0]->Row(), grdPrint[0]->Col());
    };
    grdPrint[1]->Click = [this] {
        cmdButton[1]->setEnabled(false);
        cmdButton[2]->setEnabled(false);
        grdPrint[0]->Select(grdPrint[1]->Row(), grdPrint[1]->Col());
        grdPrint[0]->ShowCell(grdPrint[1]->Row(), grdPrint[1]->Col());
    };
    // Runs for each key typed into a label cell. Backspace leaves before the length test, so a
    // label that is already full can still be shortened. For other keys the test looks at the text
    // as it would become, and a key that would make it too long is replaced by 0 through the
    // reference.
    grdPrint[1]->KeyPressEdit = [this](int, int, int &keyAscii) {
        if (keyAscii == KeyBackspace)
            return;
        // The label as it will be: the key takes the place of a selected part.
        if (grdPrint[1]->EditTextWithKey(QChar(char16_t(keyAscii))).size() > keylabels::MaxLabelLength)
            keyAscii = 0;
        KeyPrintChanged = vbTrue;
    };
    // Centres the label again once editing ends, with the width meant for edited labels; labels
    // loaded by "Get" are centred with StoredLabelWidth instead.
    grdPrint[1]->AfterEdit = [this](int row, int col) {
        grdPrint[1]->SetTextMatrix(row, col, keylabels::Centred(grdPrint[1]->TextMatrix(row, col), keylabels::EditedLabelWidth));
    };
}

// Finds whose labels these are from the values kept at opening, so the answer does not depend on
// the sheet active now. It is empty when no owner is found, and callers must test it before use;
// `report` decides whether the user is told.
std::optional<keylabels::LabelOwner> frmKeyPrint::Owner(bool report)
{
    const std::optional<keylabels::LabelOwner> owner =
        keylabels::FindLabelOwner(SystemDb, mmc_, KeyPrintTenantIndex, station_, KeyPrintGroupIndex);
    if (!owner && report)
        ui::MsgBox(NoStationRowText.arg(station_), ui::vbExclamation);
    return owner;
}

void frmKeyPrint::DataReadWriteToGrid(const QString &mode)
{
    if (mode == QStringLiteral("Get")) {
        for (int r = 1; r < rows_; ++r)
            grdPrint[0]->SetTextMatrix(r, 1, keylabels::Centred(programmed_.value(r - 1), keylabels::StoredLabelWidth));
        txtInfo[4]->setText(MarginValue(QStringLiteral("TOPMARGIN")));
        txtInfo[5]->setText(MarginValue(QStringLiteral("LEFTMARGIN")));
        if (OnlineFlag == vbTrue)
            ui::MsgBox(OnlineLabelsText, ui::vbInformation);
        // Without an owner the window still opens: the empty set leaves the label column blank,
        // while the programmed keys and margins are already in place.
        const std::optional<keylabels::LabelOwner> owner = Owner(true);
        const keylabels::LabelSet set = owner ? keylabels::ReadLabels(SystemDb, *owner, rows_ - 1) : keylabels::LabelSet{};
        for (int r = 1; r < rows_; ++r) {
            // value() gives an empty text past the end of the list, so a set shorter than the grid
            // simply leaves the remaining rows blank.
            const QString label = set.labels.value(r - 1);
            grdPrint[1]->SetTextMatrix(r, 1,
                                       label.isEmpty() ? QString() : keylabels::Centred(label, keylabels::StoredLabelWidth));
        }
        // If nothing was stored, the number fields are left as they are.
        if (set.stored)
            for (int n = 0; n < 4; ++n)
                txtInfo[n]->setText(set.numbers.value(n));
        return;
    }
    const std::optional<keylabels::LabelOwner> owner = Owner(true);
    if (!owner)
        return;
    // Labels are gathered in row order from row 1, the same order in which "Get" puts them back.
    keylabels::LabelSet set;
    for (int r = 1; r < rows_; ++r)
        set.labels.append(grdPrint[1]->TextMatrix(r, 1));
    for (int n = 0; n < 4; ++n)
        set.numbers.append(txtInfo[n]->text());
    // A failed write is turned into a message here, so that the exception does not travel on into
    // the Qt event handling that led to this call.
    try {
        keylabels::WriteLabels(SystemDb, *owner, set);
    } catch (const std::exception &e) {
        ui::MsgBox(QStringLiteral("The key labels could not be stored: %1").arg(QString::fromUtf8(e.what())), ui::vbCritical);
    }
}

// Sets both margins even when it returns false: a text that is not a number, or an empty one, is
// read as 0. Callers that need real values must test the result.
bool frmKeyPrint::ReadMargins(int &top, int &left) const
{
    bool topOk = false, leftOk = false;
    const double t = txtInfo[4]->text().trimmed().toDouble(&topOk);
    const double l = txtInfo[5]->text().trimmed().toDouble(&leftOk);
    top = keylabels::NearestMm(t);
    left = keylabels::NearestMm(l);
    return topOk && leftOk;
}

// Does not test what ReadMargins returns, so an unreadable margin is printed as 0; the Print
// button checks the margins before it calls this. False means that painting could not be started
// or finished.
bool frmKeyPrint::ExcuteKeyProgramPrint(QPagedPaintDevice &device)
{
    int top = 0, left = 0;
    ReadMargins(top, left);
    QStringList numbers, labels;
    for (int n = 0; n < 4; ++n)
        numbers.append(txtInfo[n]->text());
    for (int r = 1; r < rows_; ++r)
        labels.append(grdPrint[1]->TextMatrix(r, 1));
    // Set before the painter begins, so the page is started as A4 portrait. No page margins are
    // asked for, because LabelPage works the top and left distances into its positions.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Positions come in millimetres and are drawn in device units. At 600 dots per inch this is
    // about 23.6, so a text 10 mm from the edge starts at about 236.
    const double perMm = device.logicalDpiX() / 25.4;
    for (const keylabels::PlacedText &text : keylabels::LabelPage(top, left, rows_, numbers, labels)) {
        QFont font(printer::FixedPitchFamily());
        font.setPointSizeF(text.points);
        painter.setFont(font);
        // Measured for the device and not for the screen, whose resolution would give a different
        // ascent.
        const QFontMetricsF metrics(font, &device);
        // drawText takes the baseline while text.y is the top of the text, so the ascent is added;
        // without it the text would stand too high.
        painter.drawText(QPointF(text.x * perMm, text.y * perMm + metrics.ascent()), text.text);
    }
    return painter.end();
}

void frmKeyPrint::cmdButton_Click(int index)
{
    switch (index) {
    case 1:
        for (int r = 1; r < rows_; ++r)
            grdPrint[1]->SetTextMatrix(r, 1, grdPrint[0]->TextMatrix(r, 1));
        KeyPrintChanged = vbTrue;
        break;
    case 2: {
        // A selection may be drawn upwards, so its ends are put in order first: Row 7 with RowSel
        // 3 copies rows 3 to 7. The loop also keeps off heading row 0 and stops at the last row.
        const int from = std::min(grdPrint[0]->Row(), grdPrint[0]->RowSel());
        const int to = std::max(grdPrint[0]->Row(), grdPrint[0]->RowSel());
        for (int r = std::max(1, from); r <= to && r < rows_; ++r)
            grdPrint[1]->SetTextMatrix(r, 1, grdPrint[0]->TextMatrix(r, 1));
        KeyPrintChanged = vbTrue;
        break;
    }
    case 3:
        if (ui::MsgBox(GetLangText(2190), ui::vbYesNo | ui::vbQuestion, GetLangText(2191)) == ui::vbYes)
            for (int r = 1; r < rows_; ++r)
                grdPrint[1]->SetTextMatrix(r, 1, QString());
        KeyPrintChanged = vbTrue;
        break;
    case 4: {
        int top = 0, left = 0;
        // Checked before the print dialog opens, so no job is started with margins that cannot be
        // read.
        if (!ReadMargins(top, left)) {
            ui::MsgBox(GetLangText(2192), ui::vbCritical, GetLangText(2024));
            return;
        }
        // Each Print is one complete job of one page.
        QPrinter printer(QPrinter::HighResolution);
        // Cancelling the dialog leaves here, before the margins are written to the registry.
        if (!frmPrint::PrintDialogHook()(printer, this))
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool printed = ExcuteKeyProgramPrint(printer);
        // Override cursors are stacked, so this must match the one set above, and it comes before
        // the message so that the box does not show a wait cursor.
        QApplication::restoreOverrideCursor();
        if (!printed) {
            ui::MsgBox(LabelPrintFailedText, ui::vbCritical);
            return;
        }
        // The margins printed with are kept for the next labels (a store that cannot take them tells why).
        registry::SetRegistryValues(registry::HKEY_LOCAL_MACHINE,
                                    {{OPTION, QStringLiteral("TOPMARGIN"), txtInfo[4]->text().trimmed()},
                                     {OPTION, QStringLiteral("LEFTMARGIN"), txtInfo[5]->text().trimmed()}});
        break;
    }
    case 5: close(); break;
    default: break;
    }
}

bool frmKeyPrint::Form_QueryUnload()
{
    if (KeyPrintChanged != vbTrue)
        return true;
    const int answer = ui::MsgBox(GetLangText(2010), ui::vbYesNoCancel | ui::vbQuestion, GetLangText(2011));
    if (answer == ui::vbCancel)
        return false;
    if (answer == ui::vbYes)
        DataReadWriteToGrid(QStringLiteral("Put"));
    return true;
}

// Cancel in the question ignores the event and the window stays. Once closing is allowed, closing_
// remains set, so a further close event does not ask again. Accepting the event also deletes the
// window, because of WA_DeleteOnClose.
void frmKeyPrint::closeEvent(QCloseEvent *event)
{
    if (!closing_) {
        if (!Form_QueryUnload()) {
            event->ignore();
            return;
        }
        closing_ = true;
    }
    DialogFormUnloaded(KeyPrintDialogIndex);
    event->accept();
}

void ShowKeyPrint()
{
    KeyPrintWindow::Show();
}
