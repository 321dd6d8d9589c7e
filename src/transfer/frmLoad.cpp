#include "transfer/frmLoad.h"

#include "link/core/Link.h"

#include "transfer/TransferState.h"

#include "platform/grid/FlexGrid.h"
#include "platform/ui/Forms.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int Twips = 15; // twips per pixel
constexpr int ProgressPaintMs = 250;
constexpr qint16 TextVerifyCaption = 12762;
constexpr qint16 TextVerifyNotCompared = 2372;
constexpr qint16 TextClose = 102;

int Px(int twips)
{
    return twips / Twips;
}

QPointer<frmLoad> &Instance()
{
    static QPointer<frmLoad> form;
    return form;
}

const ui::FormRegistration loadForm{frmLoad::staticMetaObject, nullptr, ui::WithParent<frmLoad>};

void Place(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

// A plain transfer shows a bare progress panel. An upload with verification stays open with its
// results once it has run: a window of its own with a caption, which the user can find again.
Qt::WindowFlags WindowFlagsOfRun()
{
    if (VerifyAfterUpload == vbTrue)
        return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    return Qt::Tool | Qt::FramelessWindowHint;
}

// The width in twips a column needs for the widest of `texts` in the grid's font.
int ColumnTwipsFor(const grid::FlexGrid &g, const QStringList &texts)
{
    constexpr int MarginPx = 12; // the cell's inner margins and a little air
    const QFontMetrics metrics(g.font());
    int widest = 0;
    for (const QString &text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return (widest + MarginPx) * grid::TwipsPerPixel;
}

} // namespace

frmLoad::frmLoad(QWidget *parent) : QWidget(parent, WindowFlagsOfRun())
{
    setObjectName(QStringLiteral("frmLoad"));
    setAttribute(Qt::WA_DeleteOnClose);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(9.75);
    setFont(font);

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Place(Picture1, 0, 0, 5085, 3525);
    grdMMC = new grid::FlexGrid(Picture1);
    grdMMC->setObjectName(QStringLiteral("grdMMC"));
    Place(grdMMC, 30, 30, 4965, 3150);
    lstLoad = new QListWidget(Picture1);
    lstLoad->setObjectName(QStringLiteral("lstLoad"));
    // A grey ground through the palette: a style sheet would paint the list and its scroll bars
    // through the much slower style sheet style.
    QPalette grey = lstLoad->palette();
    grey.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
    lstLoad->setPalette(grey);
    // One line of text each: moving the current line then needs no measuring of every line.
    lstLoad->setUniformItemSizes(true);
    Place(lstLoad, 30, 30, 4965, 3150);
    lstLoad->raise();

    prgMmc = new QProgressBar(this);
    prgMmc->setObjectName(QStringLiteral("prgMmc"));
    prgMmc->setRange(0, 100);
    prgMmc->setTextVisible(false);
    Place(prgMmc, 0, 3540, 5085, 195);
    // While a transfer runs, the link moves this bar as the messages of an MMC go out or come in.
    olink::SetTransferProgressBar(prgMmc);
    prgAll = new QProgressBar(this);
    prgAll->setObjectName(QStringLiteral("prgAll"));
    prgAll->setRange(0, 100);
    prgAll->setTextVisible(false);
    Place(prgAll, 0, 3750, 4095, 195);
    lblCount = new QLabel(this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    QFont small(QStringLiteral("MS Sans Serif"));
    small.setPointSizeF(8.25);
    lblCount->setFont(small);
    // Wide enough for "999/999" in any font the system gives.
    lblCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Place(lblCount, 4140, 3750, 915, 195);
    lblLoad = new QLabel(this);
    lblLoad->setObjectName(QStringLiteral("lblLoad"));
    Place(lblLoad, 60, 4020, 4125, 225);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    SetTag(Label1, 343);
    Place(Label1, 60, 4230, 3975, 195);
    Label1->resize(Label1->width(), std::max(Label1->height(), Label1->fontMetrics().height())); // its letters whole
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    SetTag(cmdCancel, 340);
    Place(cmdCancel, 4170, 4140, 885, 315);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    grdStatus = new grid::FlexGrid(this);
    grdStatus->setObjectName(QStringLiteral("grdStatus"));
    Place(grdStatus, 120, 4560, 4905, 1195);
    grdMMC->DblClick = [this] { grdMMC_DblClick(); };
    // Four paints a second: on a line a paint costs more than the messages between two of them, and the
    // bars still move in small steps.
    pacer_.SetInterval(ProgressPaintMs);
    pacer_.SetBeforePaint([this] { ShowPendingStep(); });
    // The controls that change message by message fill their own ground (the window's colour), so a
    // change repaints the control alone and not the window and the picture beneath it as well.
    for (QWidget *changing : std::initializer_list<QWidget *>{lstLoad, prgMmc, prgAll, lblCount})
        changing->setAutoFillBackground(true);

    Form_Load();
}

frmLoad::~frmLoad()
{
    // A pacer still running when the window goes stops with it; nothing of the window is shown then.
    pacer_.SetBeforePaint({});
    if (MainForm)
        MainForm->setEnabled(true);
}

void frmLoad::Form_Load()
{
    const int width = Px(5115);
    const int designHeight = Px(5865);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - width) / 2, area.top() + (area.height() - designHeight) / 2);
    }
    lblLoad->setText(GetLangText(qint16(340 + TransferKind)));
    TranslateForm(this);
    // The result grid lies under the message list until a verification compares; hidden meanwhile,
    // it is not painted beneath the list at every step.
    grdMMC->hide();
    if (VerifyAfterUpload != vbTrue) {
        setFixedSize(width, Px(4500));
        return;
    }
    setFixedSize(width, designHeight);
    setWindowTitle(GetLangText(TextVerifyCaption));

    grdStatus->SetCols(3);
    grdStatus->SetRows(4);
    grdStatus->SetFixedRows(1);
    grdStatus->SetFixedCols(0);
    const int widths[3] = {500, 2880, 1470};
    const char *heads[3] = {"Step", "Description", "Status"};
    for (int c = 0; c < 3; ++c) {
        grdStatus->SetColWidth(c, widths[c]);
        grdStatus->SetTextMatrix(0, c, heads[c]);
        grdStatus->SetColAlignment(c, grid::AlignCenterCenter);
    }
    const char *steps[3] = {"Uploading to the System", "Downloading from the System", "Verifying the Database"};
    for (int r = 1; r <= 3; ++r) {
        grdStatus->SetTextMatrix(r, 0, QString::number(r));
        grdStatus->SetTextMatrix(r, 1, steps[r - 1]);
        grdStatus->SetRow(r);
        grdStatus->SetCol(1);
        grdStatus->SetCellAlignment(grid::AlignLeftCenter);
    }
    grdStatus->SetRow(0);
    grdStatus->SetCol(0);

    grdMMC->SetCols(2);
    grdMMC->SetRows(1);
    grdMMC->SetFixedRows(1);
    grdMMC->SetFixedCols(0);
    grdMMC->SetColWidth(0, 3380);
    grdMMC->SetColWidth(1, 1620);
    grdMMC->SetTextMatrix(0, 0, "MMC Name");
    grdMMC->SetTextMatrix(0, 1, "Result");
    for (int c = 0; c < 2; ++c) {
        grdMMC->SetRow(0);
        grdMMC->SetCol(c);
        grdMMC->SetCellAlignment(grid::AlignCenterCenter);
    }
    grdMMC->SetRow(0);
    grdMMC->SetCol(0);
}

void frmLoad::FitVerifyTexts()
{
    // The columns take the widest of what they show or will show.
    QStringList names;
    for (int r = 0; r < grdMMC->Rows(); ++r)
        names << grdMMC->TextMatrix(r, 0);
    const QStringList results{QStringLiteral("Result"), QStringLiteral("Same"), QStringLiteral("Not Same"),
                              QStringLiteral("No Data"), GetLangText(TextVerifyNotCompared)};
    QStringList steps, states{QStringLiteral("Status"),  QStringLiteral("Running"), QStringLiteral("Cancelled"),
                              QStringLiteral("Refused"), QStringLiteral("Stopped"), QStringLiteral("59 : 59")};
    for (int r = 0; r < grdStatus->Rows(); ++r)
        steps << grdStatus->TextMatrix(r, 1);
    const QList<QPair<grid::FlexGrid *, QList<QStringList>>> grids{
        {grdMMC, {names, results}},
        {grdStatus, {{QStringLiteral("Step"), QStringLiteral("3")}, steps, states}},
    };
    // Room beside the columns for a vertical scroll bar (the result list has one) and the frame.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const auto room = [&](const grid::FlexGrid *g) { return (g == grdMMC ? scrollBar : 0) + 4; };
    const auto columnsWidth = [](const grid::FlexGrid *g) {
        int total = 0;
        for (int c = 0; c < g->Cols(); ++c)
            total += Px(g->ColWidth(c));
        return total;
    };
    int extra = 0;
    for (const auto &[g, columns] : grids) {
        for (int c = 0; c < columns.size(); ++c)
            g->SetColWidth(c, std::max(g->ColWidth(c), ColumnTwipsFor(*g, columns[c])));
        extra = std::max(extra, columnsWidth(g) + room(g) - g->width());
    }
    if (extra > 0) {
        // The window grows to the right: what spans it grows with it, what stands at its right moves.
        for (QWidget *w : std::initializer_list<QWidget *>{Picture1, grdMMC, lstLoad, prgMmc, prgAll, lblLoad, grdStatus})
            w->resize(w->width() + extra, w->height());
        for (QWidget *w : std::initializer_list<QWidget *>{lblCount, cmdCancel})
            w->move(w->x() + extra, w->y());
        const QRect before = frameGeometry();
        setFixedSize(width() + extra, height());
        move(before.x() - extra / 2, before.y());
    }
    // The names and the descriptions take what is left of their grid's width.
    for (const auto &[g, column] : {std::pair{grdMMC, 0}, std::pair{grdStatus, 1}}) {
        const int left = g->width() - room(g) - columnsWidth(g);
        if (left > 0)
            g->SetColWidth(column, g->ColWidth(column) + left * Twips);
    }
}

void frmLoad::cmdCancel_Click()
{
    if (closes_) {
        close();
        return;
    }
    cancelPressed_ = true;
    cmdCancel->setEnabled(false);
}

void frmLoad::OfferClose()
{
    closes_ = true;
    cmdCancel->setEnabled(true);
    cmdCancel->setText(GetLangText(TextClose));
}

void frmLoad::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (cmdCancel->isEnabled())
            cmdCancel_Click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmLoad::ShowStep(int k, int n)
{
    step_ = k;
    steps_ = n;
    stepPending_ = true;
    if (pacer_.Running())
        pacer_.RequestPaint();
    else
        ShowPendingStep();
}

void frmLoad::ShowPendingStep()
{
    if (!stepPending_)
        return;
    stepPending_ = false;
    // Selecting a line scrolls the list just far enough to show it, and not at all while it is in view.
    if (step_ < lstLoad->count())
        lstLoad->setCurrentRow(step_);
    prgAll->setValue(steps_ > 0 ? int(double(step_ + 1) / steps_ * 100.0) : 0);
    lblCount->setText(QString::number(step_ + 1) + QLatin1Char('/') + QString::number(steps_));
}

void frmLoad::closeEvent(QCloseEvent *event)
{
    if (running_) {
        // The run still works through this window and the main window must stay disabled until it
        // ends: the close button asks the run to stop, as Cancel does.
        if (cmdCancel->isEnabled())
            cmdCancel_Click();
        event->ignore();
        return;
    }
    if (MainForm)
        MainForm->setEnabled(true);
    event->accept();
}

frmLoad *LoadForm()
{
    if (!Instance())
        Instance() = ui::MakeForm<frmLoad>().release();
    return Instance();
}

bool IsLoadFormLoaded()
{
    return !Instance().isNull();
}

void UnloadLoadForm()
{
    if (frmLoad *form = Instance()) {
        Instance() = nullptr;
        form->close();
        delete form;
    }
}
