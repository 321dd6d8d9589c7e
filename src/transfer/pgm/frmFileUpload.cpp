/*
 * Runs the dialog that logs in to the system, lists its stored files, deletes ticked ones and
 * uploads a chosen file. RequestFileUploadConnect comes first: it logs in and asks for the list,
 * and the first activation fills the grid from link->FileReplyBuffer. Choosing a file sets the
 * labels and FileKind; the upload then sends the request, the data, and waits for the write
 * reports. FileListReceived decides whether the list is shown and whether a LAN upload must log in
 * again. theForm points to the open form, and UnloadFileUpload closes its link and lets it go.
 */
#include "transfer/pgm/frmFileUpload.h"

#include "link/core/LinkMessage.h"
#include "link/core/SerialFrame.h"
#include "platform/clock/Clock.h"
#include "platform/comm/Transport.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/PathKind.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PathLabel.h"
#include "platform/ui/TitleRoom.h"
#include "platform/runtime/UserPath.h"
#include "platform/ui/Ui.h"
#include "shell/common/DialogForms.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/ShellProcedures.h"
#include "shell/common/WaitWindow.h"
#include "shell/file/FileTexts.h"
#include "shell/file/PasscodeBox.h"
#include "shell/main/MainHooks.h"
#include "shell/main/ProgramMode.h"
#include "transfer/pgm/SystemPasscodeBox.h"
#include "link/core/CommLog.h"
#include "link/core/Link.h"

#include <QAction>
#include <QScreen>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace pgm {

namespace {

constexpr int FormIndex = 6; // DialogForms entry of this dialog
using runtime::CrLf;
// Becomes null by itself when the form is destroyed. UnloadFileUpload clears it earlier, so a new
// form can be made while the old one still waits for its deletion.
QPointer<frmFileUpload> theForm;
const ui::FormRegistration fileUploadForm{frmFileUpload::staticMetaObject, nullptr, ui::WithParent<frmFileUpload>};

// Texts of this dialog that the language table adds.
constexpr qint16 TextLogInRefused = 9770;
constexpr qint16 TextWriteNotConfirmed = 9771;
constexpr qint16 TextFileUnreadable = 9772;
constexpr qint16 TextOnLineFirst = 9774;
constexpr qint16 TextNotInProgramFolders = 2639; // names the user's folder and the program's
constexpr qint16 TextTickToDelete = 2640;        // Delete with no file ticked: names the column to tick
constexpr qint16 TextBeyondStorage = 2895;       // the file is larger than the system's whole storage

// A number of bytes as the list shows it, its digits grouped ("16,777,216"), and back.
QLocale ByteLocale()
{
    QLocale locale;
    // Turns the grouping on whatever the default locale has set. Writing and reading share this
    // locale, because DeleteStoredFile adds up the sizes from the texts in the grid.
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale;
}
QString BytesText(qint64 bytes)
{
    return ByteLocale().toString(bytes);
}
qint64 BytesOf(const QString &text)
{
    // A text that is no number counts as 0.
    return ByteLocale().toLongLong(text.trimmed());
}

// Cancel and an empty entry both give an empty string, which LogIn takes as giving up. The box is
// cleared after its text is copied and before it is destroyed on return.
QString AskPasscode()
{
    const std::unique_ptr<SystemPasscodeBox> box = ui::MakeForm<SystemPasscodeBox>(MainForm);
    const QString typed = box->exec() == QDialog::Accepted ? box->txtPasscode->text() : QString();
    ClearPasscodeBox(box->txtPasscode);
    return typed;
}

QLabel *Bordered(QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return l;
}

QPushButton *Button(const QString &name, qint16 tag, QWidget *parent)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(name);
    b->setProperty("Tag", QString::number(tag));
    return b;
}

} // namespace

// Hands out a reference, so another prompt can be put in the place of AskPasscode; LogIn calls
// whichever is set at that moment.
std::function<QString()> &PasscodePrompt()
{
    static std::function<QString()> prompt = AskPasscode;
    return prompt;
}

QString ProgramFolder()
{
    return runtime::AppFile(QStringLiteral("\\Program"));
}

QString UserProgramFolder()
{
    return runtime::UserFolder(QStringLiteral("\\Program"));
}

bool InProgramFolder(const QString &path)
{
    // The canonical path has links and ".." resolved, so the place the file really has is
    // compared. It is empty for a file that does not exist, which therefore counts as outside.
    const QString file = QFileInfo(path).canonicalFilePath();
    if (file.isEmpty())
        return false;
    for (const QString &each : {UserProgramFolder(), ProgramFolder()}) {
        const QString folder = QFileInfo(each).canonicalFilePath();
        // The added slash keeps a neighbour such as "Program2" from passing as "Program"; files in
        // subfolders still match.
        if (!folder.isEmpty() && file.startsWith(folder + QLatin1Char('/')))
            return true;
    }
    return false;
}

// Masking with 3 keeps both indexes inside the tables. System type 3 has its own names for kinds 0
// and 2: (3, 0) gives "Vemo 500-QVZ", while (2, 1) gives "Vemo 100-LAN".
QString frmFileUpload::KindName(int systemType, int kind)
{
    static const char *family[4] = {"Vemo xxx", "Vemo 500", "Vemo 100", "Vemo 500"};
    static const char *kinds[4] = {"QVX", "LAN", "JZW", "PRI"};
    QString k = QString::fromLatin1(kinds[kind & 3]);
    if (systemType == 3 && kind == 0)
        k = QStringLiteral("QVZ");
    if (systemType == 3 && kind == 2)
        k = QStringLiteral("JZY");
    return QString::fromLatin1(family[systemType & 3]) + QLatin1Char('-') + k;
}

frmFileUpload::frmFileUpload(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFileUpload"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // As a child of the form, the link is destroyed with it.
    link = new ProgramFileLink(this);

    fraInfo = new QGroupBox(this);
    fraInfo->setObjectName(QStringLiteral("fraInfo"));
    fraInfo->setProperty("Tag", QStringLiteral("268"));
    fraInfo->setContextMenuPolicy(Qt::CustomContextMenu);
    // The context menu request stands for a press of the right button, which fraInfo_MouseDown
    // knows as 2.
    connect(fraInfo, &QWidget::customContextMenuRequested, this, [this] { fraInfo_MouseDown(2); });
    auto *info = new QGridLayout(fraInfo);
    const char *kindCaptions[4] = {"QVX", "LAN", "JZW", "ZOVAK"};
    auto *kinds = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        lblFile[i] = Bordered(fraInfo);
        lblFile[i]->setObjectName(QStringLiteral("lblFile(%1)").arg(i));
        lblFile[i]->setAlignment(Qt::AlignCenter);
        lblFile[i]->setText(QString::fromLatin1(kindCaptions[i]));
        lblFile[i]->setAutoFillBackground(true);
        kinds->addWidget(lblFile[i]);
    }
    info->addLayout(kinds, 0, 0, 1, 2);
    lblPath = new ui::PathLabel(fraInfo);
    lblPath->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblPath->setObjectName(QStringLiteral("lblPath"));
    info->addWidget(lblPath, 1, 0, 1, 2);
    const qint16 captionTags[3] = {271, 272, 273};
    // Pointers to the label members let one loop create the three values beside their captions.
    QLabel **values[3] = {&lblName, &lblVersion, &lblDate};
    const char *valueNames[3] = {"lblName", "lblVersion", "lblDate"};
    for (int i = 0; i < 3; ++i) {
        auto *caption = new QLabel(fraInfo);
        caption->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        caption->setProperty("Tag", QString::number(captionTags[i]));
        *values[i] = Bordered(fraInfo);
        (*values[i])->setObjectName(QString::fromLatin1(valueNames[i]));
        info->addWidget(caption, 2 + i, 0);
        info->addWidget(*values[i], 2 + i, 1);
    }
    // Keeps the name from the file's header out of sight, as cmdOpen_Click may replace the text of
    // lblName but still has to test the name the header gave.
    lblTemp = new QLabel(this);
    lblTemp->setObjectName(QStringLiteral("lblTemp"));
    lblTemp->hide();
    cmdOpen = Button(QStringLiteral("cmdOpen"), 265, this);
    cmdUpload = Button(QStringLiteral("cmdUpload"), 266, this);
    cmdClose = Button(QStringLiteral("cmdClose"), 267, this);
    // Stays off until cmdOpen_Click has accepted a file.
    cmdUpload->setEnabled(false);

    fraList = new QGroupBox(this);
    fraList->setObjectName(QStringLiteral("fraList"));
    fraList->setProperty("Tag", QStringLiteral("261"));
    auto *list = new QGridLayout(fraList);
    // Read in pairs of caption and unit: row 0 takes 262 and 263, row 1 takes 264 and 263, so both
    // sizes share one unit text.
    const qint16 sizeTags[4] = {262, 263, 264, 263};
    for (int row = 0; row < 2; ++row) {
        auto *caption = new QLabel(fraList);
        caption->setObjectName(QStringLiteral("Label1(%1)").arg(3 + row));
        caption->setProperty("Tag", QString::number(sizeTags[row * 2]));
        auto *unit = new QLabel(fraList);
        unit->setObjectName(QStringLiteral("Label1(%1)").arg(5 + row));
        unit->setProperty("Tag", QString::number(sizeTags[row * 2 + 1]));
        QLabel *value = Bordered(fraList);
        (row == 0 ? lblTotal : lblUsed) = value;
        value->setObjectName(row == 0 ? QStringLiteral("lblTotal") : QStringLiteral("lblUsed"));
        // Room for the largest size the list can hold.
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(BytesText(0xFFFFFFFFLL)) + 2 * value->frameWidth() +
                               value->fontMetrics().averageCharWidth());
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        list->addWidget(caption, row, 0);
        list->addWidget(value, row, 1);
        list->addWidget(unit, row, 2);
    }
    cmdRefresh = Button(QStringLiteral("cmdRefresh"), 269, fraList);
    cmdDelete = Button(QStringLiteral("cmdDelete"), 270, fraList);
    list->addWidget(cmdRefresh, 0, 3);
    list->addWidget(cmdDelete, 1, 3);
    grdList = new grid::FlexGrid(fraList);
    grdList->setObjectName(QStringLiteral("grdList"));
    grdList->SetCols(5);
    // Just the heading row; DispFileListIntoGrid adds the rows of the files.
    grdList->SetRows(1);
    grdList->SetFixedRows(1);
    grdList->SetFixedCols(0);
    list->addWidget(grdList, 2, 0, 1, 4);
    list->setRowStretch(2, 1);
    grdList->setMinimumHeight(8 * grdList->fontMetrics().height() * 3 / 2); // about eight stored files

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdOpen);
    buttons->addWidget(cmdUpload);
    buttons->addWidget(cmdClose);
    auto *top = new QVBoxLayout(this);
    top->addWidget(fraInfo);
    top->addLayout(buttons);
    top->addWidget(fraList);

    mnuSelect = new QMenu(this);
    mnuSelect->setObjectName(QStringLiteral("mnuSelect"));
    // Counts from 1 because the index is also the UploadMode value that mnuSelect1_Click stores.
    for (int i = 1; i <= 3; ++i) {
        mnuSelect1[i] = mnuSelect->addAction(QString());
        mnuSelect1[i]->setCheckable(true);
        connect(mnuSelect1[i], &QAction::triggered, this, [this, i] { mnuSelect1_Click(i); });
    }

    connect(cmdOpen, &QPushButton::clicked, this, &frmFileUpload::cmdOpen_Click);
    connect(cmdUpload, &QPushButton::clicked, this, &frmFileUpload::cmdUpload_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmFileUpload::cmdClose_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &frmFileUpload::cmdRefresh_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmFileUpload::cmdDelete_Click);
    grdList->Click = [this] { grdList_Click(); };
    grdList->DblClick = [this] { grdList_DblClick(); };
    // Comes last, as it writes into the menu items and translates the widgets created above.
    Form_Load();
}

frmFileUpload::~frmFileUpload()
{
    // The passcode kept for a later log-in is overwritten, not just released.
    passcode_.fill(QLatin1Char(' '));
    // UnloadFileUpload has made this call already when the form went that way; here it also covers
    // a form destroyed by other means.
    DialogFormUnloaded(FormIndex);
}

void frmFileUpload::Form_Load()
{
    setWindowTitle(GetLangText(260));
    ui::WidenToTitle(*this);
    // Only a first placing: the size still changes when the list is laid out, so showEvent centres
    // the window again.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    TranslateForm(this);
    for (int i = 1; i <= 3; ++i)
        mnuSelect1[i]->setText(GetLangText(qint16(273 + i)));
    // Texts 9174 to 9182 stand for the write error codes 0 to 8, and WaitWriteProgress uses the
    // code as the index.
    for (int i = 0; i < 9; ++i)
        WriteErrorTexts[i] = GetLangText(qint16(9174 + i));
    UploadMode = 2;
    // Makes the next Form_Activate fill or hide the list; later activations leave it alone.
    FirstActivation = true;
    DialogFormLoaded(FormIndex, this);
}

void frmFileUpload::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The first activation lays out the list, and the window takes its size; first shown, the window
    // then stands in the middle of the screen; shown again (after a reopening) it comes back whole on
    // the screen, clear of its edges.
    Form_Activate();
    if (!placed_) {
        placed_ = true;
        if (const QScreen *screen = this->screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            // move() takes the corner of the frame with its title bar, so the frame and not the
            // inner area is centred.
            move(frame.topLeft());
        }
    }
    KeepOnScreen();
}

void frmFileUpload::KeepOnScreen()
{
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect frame = frameGeometry();
    if (area.contains(frame))
        return;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. On an area from 0 to 799 a frame 1000 wide would get 799 - 1000 = -201; the bound
    // becomes 0 and the left edge stays in view. The next line does the same for the top.
    frame.moveLeft(std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() - frame.width())));
    frame.moveTop(std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() - frame.height())));
    move(frame.topLeft());
}

void frmFileUpload::FitListColumns()
{
    // Each shown column as wide as its widest text (the tick column as its box at least), and the list
    // as wide as its columns with room for its scroll bar: the tick column ends inside the list.
    QTableView *view = grdList->View();
    const QFontMetrics metrics = view->fontMetrics();
    const int padding = 3 * view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
    int total = 0;
    for (int c = 0; c < grdList->Cols(); ++c) {
        if (grdList->ColWidth(c) == 0)
            continue; // the tick column of a system whose files are not deleted
        // Column 4 holds the tick boxes, whose width its texts do not tell, so the measuring
        // starts from the box.
        int needed = c == 4 ? view->style()->pixelMetric(QStyle::PM_IndicatorWidth) : 0;
        for (int r = 0; r < grdList->Rows(); ++r)
            needed = std::max(needed, metrics.horizontalAdvance(grdList->TextMatrix(r, c)));
        // The grid takes its widths in twips, while the measuring and total are in pixels.
        grdList->SetColWidth(c, (needed + padding) * grid::TwipsPerPixel);
        total += needed + padding;
    }
    // The grid's own vertical scroll bar stands beside its view, which has its frame.
    grdList->setMinimumWidth(total + 2 * view->frameWidth() + view->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // The window grows to what its controls now need (the list, the sizes), and stays on the screen.
    if (layout())
        layout()->activate();
    // expandedTo only enlarges, so a shorter list does not shrink the window.
    resize(size().expandedTo(minimumSizeHint()));
    if (isVisible())
        KeepOnScreen();
}

void frmFileUpload::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    // UnloadFileUpload clears theForm before it hides the form, so a close that follows an unload
    // does not run it a second time.
    if (theForm == this)
        UnloadFileUpload();
}

void frmFileUpload::Form_Activate()
{
    if (FirstActivation) {
        // RequestFileUploadConnect has settled this flag before the form is shown. Without a list
        // the whole panel goes and the window shrinks to the rest.
        if (FileListReceived == 1) {
            // Starting widths, which FitListColumns replaces once a list is read. They must not be
            // 0, because it passes over such columns as hidden.
            const int widths[5] = {600, 2200, 1500, 2300, 1000};
            const qint16 headers[5] = {8344, 2162, 9173, 273, 270};
            for (int c = 0; c < 5; ++c) {
                grdList->SetColWidth(c, widths[c]);
                grdList->SetTextMatrix(0, c, GetLangText(headers[c]));
                grdList->SetColAlignment(c, grid::AlignCenterCenter);
            }
            DispFileListIntoGrid();
        } else {
            fraList->hide();
            adjustSize();
        }
        FirstActivation = false;
    }
    DialogOpenFlags[FormIndex] = -1;
    link->WriteProgressSeen = false;
}

// Opens the exchange with the system and compares the passcode typed with the one in its reply.
// True always comes with loggedIn_ set; on false the user has seen a message or has given up the
// prompt.
bool frmFileUpload::LogIn()
{
    // On line over the serial link the passcode was checked when the program went on line.
    if (!ProgramFileLink::IsLan() && OnlineFlag == vbTrue)
        return loggedIn_ = true;
    // Returns false itself, so a branch can report and leave in one statement. The wait window
    // goes before the box comes up.
    auto failed = [](qint16 text, qint16 title, int icon) {
        HideWaitMessage();
        ui::MsgBox(GetLangText(text), icon, GetLangText(title));
        return false;
    };
    olink::LinkMessage reply;
    if (!link->ConnectExchange(reply))
        return failed(2157, 2158, ui::vbCritical);
    // Off line the variant is settled by this reply, as on going on line.
    if (OnlineFlag != vbTrue) {
        ProtocolUndecided = vbTrue;
        olink::DecideProtocol(reply);
    }
    // In the old variant only the low four bits hold the answer: 0xF1 is read as 1.
    const quint8 answer = OldProtocol == vbTrue ? quint8(reply.StatusFlag() & 0x0F) : reply.StatusFlag();
    // State 1 goes on to the passcode, 2 has a message of its own, and the others are reported as
    // a failed connection.
    switch (olink::LinkStateOfAnswer(answer)) {
    case 1: break;
    case 2: return failed(2302, 2303, ui::vbExclamation);
    default: return failed(2157, 2158, ui::vbCritical);
    }
    if (OldProtocol == vbTrue) {
        // The old variant's reply carries no passcode; the program checked it when it went on line.
        if (OnlineFlag == vbTrue)
            return loggedIn_ = true;
        return failed(TextOnLineFirst, 2158, ui::vbInformation);
    }
    QString stored = ConnectReplyPasscode(reply);
    // The passcode has been taken out, so the reply is overwritten at once and keeps no copy of
    // it.
    reply.Bytes().fill(char(0xFF));
    // Must run on each way out from here on: after a match, after a cancelled prompt and after the
    // last try.
    auto forget = [&stored] {
        stored.fill(QLatin1Char(' '));
        stored.clear();
    };
    // A passcode kept from an earlier log-in is tried first without a prompt, and a mismatch costs
    // one of the three tries. A match leaves it in passcode_, so a new log-in by the same form
    // need not ask again.
    for (int tries = 0; tries < 3; ++tries) {
        if (passcode_.isEmpty()) {
            HideWaitMessage();
            passcode_ = PasscodePrompt()();
            if (passcode_.isEmpty()) {
                forget();
                return false;
            }
        }
        if (PasscodesMatch(passcode_, stored)) {
            forget();
            return loggedIn_ = true;
        }
        // Emptied so that the next round asks the user again instead of comparing the same text.
        passcode_.fill(QLatin1Char(' '));
        passcode_.clear();
        HideWaitMessage();
        // The third mismatch skips this box, because the refusal below the loop is shown then.
        if (tries < 2)
            ui::MsgBox(GetLangText(2226), ui::vbCritical, GetLangText(2024));
    }
    forget();
    return failed(TextLogInRefused, 2158, ui::vbCritical);
}

// Returns -1 when the dialog may be shown and 0 when it may not. A request that went out but
// brought no list still gives -1, with FileListReceived at 0, and the form then opens without its
// list.
qint16 frmFileUpload::RequestFileUploadConnect()
{
    loggedIn_ = false;
    auto fail = [](qint16 text, qint16 title) {
        HideWaitMessage();
        ui::MsgBox(GetLangText(text), ui::vbCritical, GetLangText(title));
        return qint16(0);
    };
    if (ProgramFileLink::IsLan()) {
        // Each opening starts on a fresh connection, so one left from before is closed first.
        link->Close();
        if (IpAddress.trimmed().isEmpty())
            return fail(2150, 2024);
        if (!link->Connect())
            return fail(2157, 2158);
    }
    // LogIn has reported its own failure, and a cancelled prompt needs no message, so nothing is
    // shown here.
    if (!LogIn()) {
        HideWaitMessage();
        return 0;
    }
    if (!link->RequestList()) {
        // A request that could not be sent means the connection failed and ends the opening; a
        // missing answer only means there is no list.
        if (link->RequestNotSent)
            return fail(2157, 2158);
        FileListReceived = 0;
    }
    HideWaitMessage();
    return -1;
}

qint16 frmFileUpload::RequestFileUploadRefresh()
{
    // The tests run from left to right, so the list is requested only with an open socket on the
    // LAN and after a log-in. Either lack is reported like a failed request.
    if ((ProgramFileLink::IsLan() && !link->SocketOpen()) || !loggedIn_ || !link->RequestList()) {
        ui::MsgBox(GetLangText(2157), ui::vbCritical, GetLangText(2158));
        return 0;
    }
    return -1;
}

// Reads the reply held by the link and rebuilds the grid, the sizes and the system type from it.
// Used for the first list and for each refresh.
void frmFileUpload::DispFileListIntoGrid()
{
    StoredFileList list;
    if (!ParseStoredFileList(link->FileReplyBuffer, list)) {
        // A reply that cannot be read leaves just the heading row and no Delete; the sizes and
        // system type keep their earlier values.
        grdList->SetRows(1);
        cmdDelete->setEnabled(false);
        return;
    }
    // cmdUpload_Click refuses a larger file. It compares only when the value is 0 or more, so a
    // negative one turns that test off.
    StorageSize = list.totalSize;
    lblTotal->setText(BytesText(list.totalSize));
    lblUsed->setText(BytesText(list.usedSize));
    // The name arrives without blanks and in upper case, so "Vemo 500" is found as VEMO500. A name
    // not listed here leaves the system type unchanged.
    if (list.systemName == QLatin1String("VEMO100") || list.systemName == QLatin1String("VEMO500")) {
        UploadSystemType = list.systemName == QLatin1String("VEMO100") ? 2 : 1;
        lblFile[0]->setText(QStringLiteral("QVX"));
        lblFile[2]->setText(QStringLiteral("JZW"));
    } else if (list.systemName == QLatin1String("VEMO500P")) {
        UploadSystemType = 3;
        lblFile[0]->setText(QStringLiteral("QVZ"));
        lblFile[2]->setText(QStringLiteral("JZY"));
    }
    ModeMenuAllowed = list.modeFlag;
    // 64 blocks of four entries could bring 256 files, one more than the grid is meant to take.
    const int n = int(std::min<qsizetype>(list.entries.size(), 255));
    grdList->SetRows(1 + n);
    for (int j = 0; j < n; ++j) {
        grdList->SetTextMatrix(1 + j, 1, list.entries[j].name);
        grdList->SetTextMatrix(1 + j, 2, BytesText(list.entries[j].size));
        grdList->SetTextMatrix(1 + j, 3, list.entries[j].date);
    }
    if (n > 0) {
        // The sort works on the selection, so column 1 of the file rows is selected first; this
        // orders the files by name and leaves the heading out.
        grdList->SetRow(1);
        grdList->SetCol(1);
        grdList->SetRowSel(n);
        grdList->SetColSel(1);
        grdList->SetSort(grid::SortGenericAscending);
        // Done after the sort, so the numbers run from 1 downwards in the order shown. The height
        // also brings back a row that DeleteStoredFile had hidden.
        for (int r = 1; r <= n; ++r) {
            grdList->SetTextMatrix(r, 0, QString::number(r));
            grdList->SetRowHeight(r, 300);
            grdList->SetCellCheckedAt(r, 4, grid::Unchecked);
        }
        grdList->SetRow(0);
        grdList->SetCol(0);
    }
    // Files of system type 2 are not deleted: the button is off, and the tick column gets width 0,
    // which FitListColumns respects.
    cmdDelete->setEnabled(n > 0 && UploadSystemType != 2);
    if (UploadSystemType == 2)
        grdList->SetColWidth(4, 0);
    FitListColumns();
}

// Fills the labels from the file's header and prepares the request. A file that cannot be opened
// gives length 0 and an empty header, so version and date show text 9183; ReadChosenFile decides
// later whether it can be sent. On return name is cut or padded to 14 characters.
void frmFileUpload::FetchUploadFile(QString &name)
{
    QByteArray header;
    qint64 length = 0;
    QFile file(lblPath->Path());
    if (InProgramFolder(file.fileName()) && file.open(QIODevice::ReadOnly)) {
        length = file.size();
        header = file.read(ProgramHeaderSize);
        file.close();
    }
    ProgramFileLength = double(length);
    const ProgramFileHeader h = ReadProgramFileHeader(header);
    lblName->setText(h.name);
    lblTemp->setText(h.name.trimmed());
    lblVersion->setText(h.version.trimmed().isEmpty() ? GetLangText(9183) : h.version);
    lblDate->setText(h.date.trimmed().isEmpty() ? GetLangText(9183) : h.date);
    // Built with the kind known so far; cmdOpen_Click finds this file's kind afterwards, and
    // cmdUpload_Click builds the request again with it.
    UploadRequest = pgm::UploadRequest(header, name, quint32(length), FileKind, UploadMode);
    name = name.left(14).leftJustified(14, QLatin1Char(' '));
}

void frmFileUpload::cmdOpen_Click()
{
    const QString remembered = lblPath->Path();
    ui::FileDialogOptions options;
    options.flags = ui::cdlOFNHideReadOnly | ui::cdlOFNFileMustExist;
    options.filter = GetLangText(2151) + QStringLiteral(" (*.*)|*.*| ") + GetLangText(2152) + QStringLiteral("(*.pgm)|*.PGM|");
    // The filters count from 1, so the dialog opens on *.PGM and not on all files.
    options.filterIndex = 2;
    // The user's own folder, unless it is empty and the program came with program files.
    const QString own = UserProgramFolder();
    const bool ownEmpty = QDir(own).isEmpty(QDir::Files | QDir::NoDotAndDotDot);
    options.initDir = ownEmpty && !QDir(ProgramFolder()).isEmpty(QDir::Files | QDir::NoDotAndDotDot) ? ProgramFolder() : own;
    const QString chosen = ui::Current().GetOpenFileName(options);
    if (chosen.isEmpty()) {
        // Each way out without an accepted file puts the earlier path back, so the label still
        // agrees with the other fields.
        lblPath->SetPath(remembered);
        return;
    }
    if (RefusedAsNotAFile(chosen)) {
        lblPath->SetPath(remembered);
        return;
    }
    if (!InProgramFolder(chosen)) {
        ui::MsgBox(
            GetLangText(TextNotInProgramFolders).arg(QDir::toNativeSeparators(own), QDir::toNativeSeparators(ProgramFolder())),
            ui::vbInformation);
        lblPath->SetPath(remembered);
        return;
    }
    lblPath->SetPath(chosen);
    QString name = QFileInfo(chosen).fileName().trimmed();
    FetchUploadFile(name);
    // FetchUploadFile has padded name, so the file name is taken from the path once more.
    const QString fileName = QFileInfo(chosen).fileName().trimmed();
    // This header name does not tell the kind, so the first three letters of the file name do:
    // "LAN12.PGM" on system type 2 is shown as "Vemo 100-LAN". Other beginnings keep the name from
    // the header.
    if (lblTemp->text() == QLatin1String("Ryx PLUS")) {
        const QString head = fileName.left(3).toUpper();
        int kind = -1;
        if (head == QLatin1String("QVX") || head == QLatin1String("QVZ"))
            kind = 0;
        else if (head == QLatin1String("LAN"))
            kind = 1;
        else if (head == QLatin1String("JZW"))
            kind = 2;
        else if (head == QLatin1String("PRI"))
            kind = 3;
        if (kind >= 0)
            lblName->setText(KindName(UploadSystemType, kind));
    }
    const QString shown = lblName->text().trimmed();
    for (int i = 0; i < 4; ++i) {
        // Only the last three letters count, so the family does not matter here: "Vemo 500-PRI"
        // lights the fourth box and sets FileKind to 3. The names depend on the system type, as
        // QVZ and JZY stand for QVX and JZW on type 3.
        const bool match = shown.right(3) == KindName(UploadSystemType, i).right(3);
        QPalette p = lblFile[i]->palette();
        p.setColor(QPalette::Window, match ? QColor(0x00, 0xFF, 0xFF) : QColor(0xC0, 0xC0, 0xC0));
        lblFile[i]->setPalette(p);
        QFont f = lblFile[i]->font();
        f.setBold(match);
        lblFile[i]->setFont(f);
        if (match)
            FileKind = quint8(i);
    }
    cmdUpload->setEnabled(true);
}

void frmFileUpload::fraInfo_MouseDown(int button)
{
    // The upload mode can be chosen only for system type 2, and then only if the list's mode flag
    // allows it or no list came.
    if (button != 2 || UploadSystemType != 2 || !(ModeMenuAllowed || FileListReceived == 0))
        return;
    for (int i = 1; i <= 3; ++i)
        mnuSelect1[i]->setChecked(i == UploadMode);
    // exec() waits for a choice that nobody can make on the offscreen platform, so there only the
    // marks are set.
    if (QApplication::platformName() != QLatin1String("offscreen"))
        mnuSelect->exec(QCursor::pos());
}

void frmFileUpload::mnuSelect1_Click(int index)
{
    UploadMode = quint8(index);
    // A checkable item flips its own mark when clicked, so choosing the current mode would leave
    // none marked; setting all three keeps exactly one.
    for (int i = 1; i <= 3; ++i)
        mnuSelect1[i]->setChecked(i == index);
}

// Reads the file whole or not at all, checking the folder and the kind of path afresh. Called
// before the request and again before the data.
bool frmFileUpload::ReadChosenFile(QByteArray &data)
{
    QFile file(lblPath->Path());
    // A name that was a file when it was chosen may be something else by now.
    if (!InProgramFolder(file.fileName()) || runtime::KindOfPath(file.fileName()) != runtime::PathKind::File ||
        !file.open(QIODevice::ReadOnly))
        return false;
    data = file.readAll();
    // A read error, an empty file and a file whose size differs from the bytes read all fail, so
    // part of a file is not taken for the whole.
    return file.error() == QFileDevice::NoError && !data.isEmpty() && data.size() == file.size();
}

// Tests everything that can be told locally first and leaves the dialog open on a refusal. After
// that come the request, the log-off, the data and the wait for writing, and from there on the
// form is unloaded whatever the result.
void frmFileUpload::cmdUpload_Click()
{
    // The whole file is read before anything else: an empty or unreadable file is refused as such,
    // not as a file for another system.
    QByteArray data;
    if (!ReadChosenFile(data)) {
        ui::MsgBox(GetLangText(TextFileUnreadable), ui::vbCritical, GetLangText(2156));
        return;
    }
    // The first eight characters name the family, as in "Vemo 500-PRI". A file of the family "Vemo
    // xxx" skips the comparison with the system type.
    const QString family = lblName->text().trimmed().left(8);
    if (family != QLatin1String("Vemo xxx")) {
        if (UploadSystemType == 2 && family != QLatin1String("Vemo 100")) {
            ui::MsgBox(GetLangText(9171), ui::vbInformation);
            return;
        }
        if (UploadSystemType == 1 && family != QLatin1String("Vemo 500")) {
            ui::MsgBox(GetLangText(2169), ui::vbInformation);
            return;
        }
    }
    // A file larger than the whole storage of the system is not sent: the system could not keep it.
    if (StorageSize >= 0 && data.size() > StorageSize) {
        ui::MsgBox(GetLangText(TextBeyondStorage).arg(BytesText(data.size()), BytesText(StorageSize)), ui::vbInformation,
                   GetLangText(2156));
        return;
    }
    ProgramFileLength = double(data.size());
    // Made from the bytes just read, so length and header fields fit the file as it is now, even
    // if it changed after it was chosen.
    UploadRequest = pgm::UploadRequest(data.left(ProgramHeaderSize), QFileInfo(lblPath->Path()).fileName(), quint32(data.size()),
                                       FileKind, UploadMode);
    hide();
    ShowWaitMessage(GetLangText(341), GetLangText(343));
    // The link's timers stay off during the exchange; a refused request turns them on again if the
    // program is on line.
    EnableLinkTimers(0);
    UploadRequest[2] = char(FileKind);
    UploadRequest[3] = char(UploadMode);

    bool requested = false;
    // Without a list a LAN upload connects and logs in anew. LogIn may have hidden the wait window
    // to prompt, so it is shown again afterwards. In the other cases the log-in made at the
    // opening counts.
    if (ProgramFileLink::IsLan() && FileListReceived == 0) {
        requested = link->Connect() && LogIn();
        if (requested)
            ShowWaitMessage(GetLangText(341), GetLangText(343));
    } else {
        requested = loggedIn_;
    }
    // The request goes out only after a log-in, as && stops at the first false.
    requested = requested && link->SendUploadRequest(UploadRequest);
    if (!requested) {
        HideWaitMessage();
        ui::MsgBox(GetLangText(2155), ui::vbCritical, GetLangText(2156));
        UploadMode = 2;
        if (OnlineFlag == -1)
            EnableLinkTimers(-1);
        // The window goes: a reopening starts afresh, with the log-in and a new list.
        UnloadFileUpload();
        return;
    }

    // Log-off from the telephone system before the data.
    QByteArray logOff(olink::MessageSize, char(0xFF));
    logOff[0] = 1;
    logOff[1] = char(254);
    logOff[2] = 0;
    logOff[3] = char(240);
    logOff[4] = 0;
    logOff[5] = char(OldProtocol == -1 ? 0 : 1);
    logOff[6] = 0;
    logOff[7] = char(OldProtocol == -1 ? 255 : 239);
    // The serial link always gets the log-off; on the LAN it is left out when the program is off
    // line or the socket is not open.
    if (!ProgramFileLink::IsLan()) {
        olink::SendBlock(logOff);
    } else if (OnlineFlag == -1 && olink::LanSocket() && olink::LanSocket()->IsOpen()) {
        olink::LanSocket()->Write(logOff);
    }

    const qint64 t0 = osclock::TickCount();
    const qint16 sent = UploadToSystemForProgFile();
    const qint64 t1 = osclock::TickCount();
    qint64 written = t1; // when the system reported the file written, before any box
    bool complete = false;
    if (sent == -1) {
        // Without a list the first report has to arrive before the progress loop starts; if it
        // does not, the user hears that the writing was not confirmed.
        if (FileListReceived == 1 || link->WaitFirstWriteReport()) {
            complete = WaitWriteProgress(&written);
        } else {
            HideWaitMessage();
            ui::MsgBox(GetLangText(TextWriteNotConfirmed), ui::vbInformation, GetLangText(2160));
        }
    } else {
        HideWaitMessage();
        ui::MsgBox(GetLangText(2155), ui::vbCritical, GetLangText(2156));
    }
    if (FileListReceived == 1 && complete) {
        auto span = [](qint64 ms) {
            // 125000 ms give 125 s, shown as "2 : 5"; the seconds are not padded.
            const qint64 s = ms / 1000;
            return QString::number(s / 60) + QStringLiteral(" : ") + QString::number(s % 60);
        };
        ui::MsgBox(QStringLiteral("Elapsed time for file transmission  [ ") + span(t1 - t0) + QStringLiteral(" ]") + CrLf +
                       QStringLiteral("Elapsed time for file writting [ ") + span(written - t1) + QStringLiteral(" ]"),
                   ui::vbInformation, GetLangText(2261));
    }
    // Read before the link is closed, so the mode change below does not depend on what the closing
    // does to the flag.
    const bool online = OnlineFlag == -1;
    // The form is only marked for deletion, so this method can still finish; the lines below use
    // no member of it.
    UnloadFileUpload();
    // The system restarts with its new program: the link is over, so the port (and its lock), the
    // socket and the trace are let go as the program goes off line.
    olink::CloseLink();
    if (CommLogOn == vbTrue)
        olink::CloseCommLog();
    if (online)
        SetProgramMode(3);
}

// Sends the file in pieces and shows the bytes sent in the wait window. Returns -1 when SendData
// succeeds and 0 when it fails or the file can no longer be read.
qint16 frmFileUpload::UploadToSystemForProgFile()
{
    QByteArray data;
    if (!ReadChosenFile(data))
        return 0;
    const qint64 length = data.size();
    const int pieceSize = ProgramFileLink::IsLan() ? LanPieceSize : SerialPieceSize;
    EnableLinkTimers(0);
    ShowWaitMessage(GetLangText(9184) + QStringLiteral("    [0/") + QString::number(length) + QLatin1Char(']'), GetLangText(343));
    // The wait window may be missing, so it is tested here and on each call of the callback; the
    // sending goes on without it.
    frmDispMsg *wait = IsDispMsgLoaded() ? DispMsgForm() : nullptr;
    if (wait)
        wait->prgLoad->setMaximum(int(length / pieceSize) + 1);
    // Counts the callbacks to move the bar. Its maximum is length / pieceSize + 1: 2500 bytes in
    // pieces of 1024 give 3. An exact multiple gives one step too many, 2048 also giving 3, so the
    // bar is set to its end after the sending.
    int sequence = 0;
    const bool ok = link->SendData(data, FileKind, [&](qint64 sent, qint64 total) {
        ++sequence;
        if (IsDispMsgLoaded()) {
            DispMsgForm()->lblDispMsg[0]->setText(GetLangText(9184) + QStringLiteral("    [") + QString::number(sent) +
                                                  QLatin1Char('/') + QString::number(total) + QLatin1Char(']'));
            DispMsgForm()->prgLoad->setValue(std::min(sequence, DispMsgForm()->prgLoad->maximum()));
        }
    });
    if (IsDispMsgLoaded())
        DispMsgForm()->prgLoad->setValue(DispMsgForm()->prgLoad->maximum());
    return ok ? -1 : 0;
}

// Follows the write reports until one of them settles the matter. True only when the system
// reports the file written, and writtenAt is set only then; a write error, a missing report or
// Cancel gives false.
bool frmFileUpload::WaitWriteProgress(qint64 *writtenAt)
{
    const QString total = QString::number(qint64(ProgramFileLength));
    ShowWaitMessage(GetLangText(9172) + QStringLiteral("     [0/") + total + QLatin1Char(']'), GetLangText(343));
    // The system may take a minute between reports: the user can stop waiting for them. The file
    // has gone out whole; Cancel only ends the wait, without a message.
    CancelRequested = vbFalse;
    const auto offerCancel = [](bool on) {
        if (IsDispMsgLoaded()) {
            DispMsgForm()->cmdCancel->setVisible(on);
            DispMsgForm()->cmdCancel->setEnabled(on);
        }
    };
    offerCancel(true);
    // Takes the Cancel button away on each return below.
    const auto hideCancel = qScopeGuard([&] { offerCancel(false); });
    for (;;) {
        const bool reported = link->WaitWriteReport();
        // Tested before the missing report, so a user who gives up does not get the "not
        // confirmed" message as well.
        if (CancelRequested == vbTrue) {
            HideWaitMessage();
            return false;
        }
        if (!reported) {
            // Every byte went out; only the system's word on the writing is missing.
            HideWaitMessage();
            ui::MsgBox(GetLangText(TextWriteNotConfirmed), ui::vbInformation, GetLangText(2160));
            return false;
        }
        // One reply can carry several records; they are taken in order, and the first final one
        // ends the wait.
        for (const WriteRecord &r : WriteRecords(link->FileReplyBuffer)) {
            if (r.status == FlagLast) {
                if (writtenAt)
                    *writtenAt = osclock::TickCount();
                if (IsDispMsgLoaded())
                    DispMsgForm()->prgLoad->setValue(DispMsgForm()->prgLoad->maximum());
                HideWaitMessage();
                ui::MsgBox(GetLangText(2159), ui::vbInformation, GetLangText(2160));
                return true;
            }
            // The limit also keeps the index inside the nine texts loaded by Form_Load.
            if (r.status <= 8) {
                HideWaitMessage();
                ui::MsgBox(WriteErrorTexts[r.status], ui::vbInformation, GetLangText(2160));
                return false;
            }
            // Other statuses are interim reports. 2500 of 10000 bytes with a bar maximum of 10 set
            // the bar to 2. The test also rules out a length of 0 before the division.
            if (double(r.written) < ProgramFileLength) {
                ShowWaitMessage(GetLangText(9172) + QStringLiteral("     [") + QString::number(r.written) + QLatin1Char('/') +
                                    total + QLatin1Char(']'),
                                GetLangText(343));
                if (IsDispMsgLoaded())
                    DispMsgForm()->prgLoad->setValue(
                        int(DispMsgForm()->prgLoad->maximum() * double(r.written) / ProgramFileLength));
            }
        }
    }
}

void frmFileUpload::cmdDelete_Click()
{
    auto isProcessor = [](const QString &name) {
        const QString n = name.trimmed().toUpper();
        return n.startsWith(QLatin1String("QVX")) || n.startsWith(QLatin1String("QVZ"));
    };
    // Counts the processor files in all rows, ticked or not. A row emptied by an earlier delete
    // has no name and does not count.
    int processors = 0;
    // The names are collected before anything is deleted, because DeleteStoredFile changes the
    // rows.
    QStringList checked;
    for (int r = 1; r < grdList->Rows(); ++r) {
        const QString name = grdList->TextMatrix(r, 1).trimmed();
        if (isProcessor(name))
            ++processors;
        if (grdList->CellCheckedAt(r, 4) == grid::Checked)
            checked << name;
    }
    if (checked.isEmpty()) {
        ui::MsgBox(GetLangText(TextTickToDelete).arg(grdList->TextMatrix(0, 4)), ui::vbInformation);
        return;
    }
    for (const QString &name : checked) {
        // With two processor files stored and both ticked, the first delete that succeeds brings
        // the count to 1 and the second file is refused.
        if (isProcessor(name)) {
            // The last processor file stays; only a delete that went through counts.
            if (processors <= 1)
                ui::MsgBox(QLatin1Char('[') + name + QStringLiteral("] ") + GetLangText(2161), ui::vbInformation);
            else if (DeleteStoredFile(name))
                --processors;
        } else {
            DeleteStoredFile(name);
        }
        // The tick goes whether the file was deleted, refused or kept by the user, so a further
        // click on Delete starts from new ticks.
        for (int r = 1; r < grdList->Rows(); ++r)
            if (grdList->TextMatrix(r, 1) == name)
                grdList->SetCellCheckedAt(r, 4, grid::Unchecked);
    }
}

// Asks the user, sends the delete and then updates the grid itself without fetching a new list.
// True only when the system has deleted the file.
bool frmFileUpload::DeleteStoredFile(const QString &name)
{
    if (ui::MsgBox(GetLangText(2162) + name + CrLf + CrLf + GetLangText(2163), ui::vbYesNo + ui::vbQuestion, GetLangText(2246)) !=
        ui::vbYes)
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // On the LAN a closed socket fails at once, without a request.
    const bool ok = (!ProgramFileLink::IsLan() || link->SocketOpen()) && link->Delete(FileKind, name);
    QApplication::restoreOverrideCursor();
    if (!ok) {
        ui::MsgBox(GetLangText(2166) + QStringLiteral(" [") + name + QStringLiteral("] ") + GetLangText(2167), ui::vbInformation);
        return false;
    }
    ui::MsgBox(GetLangText(2164) + QStringLiteral(" [") + name + QStringLiteral("] ") + GetLangText(2165), ui::vbInformation);
    for (int r = 1; r < grdList->Rows(); ++r) {
        if (grdList->TextMatrix(r, 1) != name)
            continue;
        // The row is emptied and given height 0 instead of being removed, so the other rows keep
        // their indexes; the height also marks it as gone for the count below.
        for (int c = 0; c < 4; ++c)
            grdList->SetTextMatrix(r, c, QString());
        grdList->SetCellCheckedAt(r, 4, grid::Unchecked);
        grdList->SetRowHeight(r, 0);
    }
    // The rows left are numbered again without gaps, and the used storage becomes the sum of their
    // sizes as shown.
    int number = 0;
    qint64 used = 0;
    for (int r = 1; r < grdList->Rows(); ++r) {
        if (grdList->RowHeight(r) == 0)
            continue;
        grdList->SetTextMatrix(r, 0, QString::number(++number));
        used += BytesOf(grdList->TextMatrix(r, 2));
    }
    lblUsed->setText(BytesText(used));
    return true;
}

void frmFileUpload::cmdRefresh_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The grid is rebuilt only when the request succeeded and a list came; otherwise the old rows
    // stay.
    if (RequestFileUploadRefresh() == -1 && FileListReceived == 1)
        DispFileListIntoGrid();
    QApplication::restoreOverrideCursor();
}

void frmFileUpload::cmdClose_Click()
{
    link->Close();
    UnloadFileUpload();
}

// Sets the edit mode by the column clicked: 2 for the tick column, 1 for the others.
// grdList_DblClick relies on it and opens a cell only in mode 2.
void frmFileUpload::grdList_Click()
{
    grdList->SetEditable(grdList->Col() == 4 ? 2 : 1);
}

void frmFileUpload::grdList_DblClick()
{
    if (grdList->Editable() == 2)
        grdList->EditCell();
}

// Returns the open form, or makes one when load is true; with load false the result can be null.
// release() is needed because theForm only points and does not own.
frmFileUpload *FileUploadForm(bool load)
{
    if (!theForm && load)
        theForm = ui::MakeForm<frmFileUpload>(MainForm).release();
    return theForm;
}

// Does nothing when no form is open, so it may be called more than once.
void UnloadFileUpload()
{
    if (!theForm)
        return;
    frmFileUpload *form = theForm;
    // Cleared before the form is hidden, so a call that comes back through closeEvent finds
    // nothing left to unload.
    theForm = nullptr;
    form->link->Close();
    form->hide();
    DialogFormUnloaded(FormIndex);
    // Deletion waits for the event loop, because the form's own methods, such as cmdUpload_Click
    // and closeEvent, call this and still have to return.
    form->deleteLater();
}

// Gives the main program its entries to this dialog. Connecting and showing both go through
// FileUploadForm(), so the form shown is the one that logged in and received the list.
void RegisterFileUploadServices()
{
    MainServices &s = Services();
    s.RequestFileUploadConnect = [] { return FileUploadForm()->RequestFileUploadConnect(); };
    s.ShowFileUpload = [] {
        frmFileUpload *form = FileUploadForm();
        // Blocks until the form is hidden, which UnloadFileUpload does.
        form->exec();
    };
    s.UnloadFileUpload = [] { UnloadFileUpload(); };
}

} // namespace pgm
