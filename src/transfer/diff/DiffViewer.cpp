/*
 * Shows one table from two databases side by side, colours the cells that differ and lets the user
 * jump from one difference to the next. The constructor builds the widgets, then Form_Load reads
 * CompareTableNo, which must therefore be set before a viewer is created. LoadTableGrid fills each
 * grid from its own database, and MarkDifferences pairs the rows and records a state per cell in
 * CellStates, which Search later walks. Passcode texts are kept outside the grid in hiddenTexts_,
 * so comparisons go through StoredCellText and not through the grid text. ShowDifferenceViewer
 * keeps at most one viewer open and disables the load form meanwhile.
 */
#include "transfer/diff/DiffViewer.h"

#include "transfer/TransferState.h"
#include "transfer/Verify.h"
#include "transfer/frmLoad.h"

#include "platform/clock/Clock.h"
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/UserPath.h"
#include "shell/common/Passcodes.h"

#include <QDir>
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Ui.h"
#include "shell/common/Globals.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace {

// Sizes and positions are written in twips, 15 to a pixel, and pass through Px before they reach
// Qt: 255 twips give 17 pixels.
constexpr int Twips = 15;
// The grid colours hold blue in the high byte and red in the low one, so 0x00AAAAFF is the
// rgb(255,170,170) of the legend. Change both places together, or the legend no longer matches the
// cells.
constexpr quint32 AddedColour = 0x00AAAAFF;
constexpr quint32 ModifiedColour = 0x00FFBBBB;
constexpr quint32 SameColour = 0x00FFFFFF;
// Smallest outer size, frame included. The constructor takes off 120 and 405 twips of frame, which
// leaves a client area of 934 by 359 pixels.
constexpr int MinWidth = 14130;
constexpr int MinHeight = 5790;

int Px(double twips)
{
    return int(twips / Twips);
}

// A QPointer turns null by itself when the form is destroyed, so closing the window, which deletes
// it, leaves no dangling pointer here.
QPointer<frmData> &Instance()
{
    static QPointer<frmData> form;
    return form;
}

const ui::FormRegistration differenceForm{frmData::staticMetaObject, nullptr, ui::WithParent<frmData>};

// Names of the columns that identify a row, per table. They must be in upper case, because
// IsKeyColumn converts the header before it looks here. A table that is not listed has only the
// key names common to all tables, and without any of those its rows are paired by position.
QStringList KeyNamesOf(qint16 table)
{
    switch (table) {
    case 105: return {"SPD_NO"};
    case 112: return {"ALARM_NO"};
    case 321: return {"TABLE_NO"};
    case 501: return {"TIMER_NO"};
    case 507: return {"WEEK_NO"};
    case 512: return {"ENTRY_NO"};
    case 514: return {"TONE_NO"};
    case 601: return {"GRP_NO"};
    case 603: return {"GROUP_NO"};
    case 604:
    case 605: return {"ZONE_NO"};
    case 610: return {"ENTRY_NO"};
    case 701: return {"COS_NO", "FEAT_NO"};
    case 707:
    case 708:
    case 709:
    case 710: return {"ENTRY_NO"};
    case 711: return {"WEEK_NO", "TIME_NO"};
    case 712: return {"ROUTE_NO", "ZONE_NO", "LCR_CLASS"};
    case 713:
    case 714:
    case 718: return {"ENTRY_NO"};
    case 715: return {"MSG_NO"};
    case 722: return {"KEY_NO"};
    case 723: return {"KEYSET", "KEY_NO"};
    case 729: return {"RATE"};
    case 732: return {"TABLE_NO", "ENTRY_NO"};
    case 733: return {"PLAN_NO"};
    case 734: return {"TABLE_NO"};
    case 803: return {"SLOT_NO"};
    case 853: return {"TYPE"};
    case 999: return {"CABINET_NO", "SLOT_NO"};
    default: return {};
    }
}

QToolButton *ArrowButton(QWidget *parent, Qt::ArrowType type, const QString &name)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setArrowType(type);
    b->setFixedSize(Px(255), Px(255));
    return b;
}

} // namespace

QString frmData::LeftPath()
{
    return QString(DbPath).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString frmData::RightPath()
{
    return runtime::ScratchFile(QStringLiteral("workdb.mdb"));
}

frmData::frmData(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmData"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Table Name"));
    setMinimumSize(Px(MinWidth - 120), Px(MinHeight - 405));
    // resizeEvent uses the child widgets, which do not exist yet. Qt holds back the resize event
    // of a hidden widget until it is shown, so the layout runs only after the constructor has
    // finished.
    resize(Px(14010), Px(5385));

    txtFileName = new QLineEdit(this);
    txtFileName->setObjectName(QStringLiteral("txtFileName"));
    txtFileName->setReadOnly(true);
    txtFileName2 = new QLineEdit(this);
    txtFileName2->setObjectName(QStringLiteral("txtFileName2"));
    txtFileName2->setReadOnly(true);
    for (int k = 0; k < 2; ++k) {
        const QString i = QStringLiteral("(%1)").arg(k);
        gridData[k] = new grid::FlexGrid(this);
        gridData[k]->setObjectName(QStringLiteral("gridData") + i);
        gridData[k]->SetRows(1);
        gridData[k]->SetCols(2);
        gridData[k]->SetFixedRows(1);
        gridData[k]->SetFixedCols(1);
        picUp[k] = ArrowButton(this, Qt::UpArrow, QStringLiteral("picUp") + i);
        picLeft[k] = ArrowButton(this, Qt::LeftArrow, QStringLiteral("picLeft") + i);
        picRight[k] = ArrowButton(this, Qt::RightArrow, QStringLiteral("picRight") + i);
        picDown[k] = ArrowButton(this, Qt::DownArrow, QStringLiteral("picDown") + i);
        // Each lambda copies k, so a button keeps searching its own side after the loop has moved
        // on.
        connect(picUp[k], &QToolButton::clicked, this, [this, k] { Search(quint8(k), Arrow::Up); });
        connect(picDown[k], &QToolButton::clicked, this, [this, k] { Search(quint8(k), Arrow::Down); });
        connect(picLeft[k], &QToolButton::clicked, this, [this, k] { Search(quint8(k), Arrow::Left); });
        connect(picRight[k], &QToolButton::clicked, this, [this, k] { Search(quint8(k), Arrow::Right); });
        frmSearch[k] = new QGroupBox(QStringLiteral("< Search Option >"), this);
        frmSearch[k]->setObjectName(QStringLiteral("frmSearch") + i);
        QFont bold(QStringLiteral("Tahoma"), 9, QFont::Bold);
        frmSearch[k]->setFont(bold);
        frmSearch[k]->resize(Px(2055), Px(1335));
        chkAdd[k] = new QCheckBox(QStringLiteral("Added"), frmSearch[k]);
        chkAdd[k]->setObjectName(QStringLiteral("chkAdd") + i);
        chkAdd[k]->setGeometry(Px(240), Px(240), Px(1095), Px(495));
        chkModify[k] = new QCheckBox(QStringLiteral("Modified"), frmSearch[k]);
        chkModify[k]->setObjectName(QStringLiteral("chkModify") + i);
        chkModify[k]->setGeometry(Px(240), Px(720), Px(1095), Px(495));
        // Each box as wide as its caption needs, the colour it marks beside the wider one.
        int colourLeft = Px(1440);
        for (QCheckBox *box : {chkAdd[k], chkModify[k]}) {
            box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
            colourLeft = std::max(colourLeft, box->geometry().right() + 3);
        }
        auto *red = new QWidget(frmSearch[k]);
        red->setObjectName(QStringLiteral("picRed"));
        red->setGeometry(colourLeft, Px(360), Px(255), Px(255));
        red->setStyleSheet(QStringLiteral("background-color: rgb(255,170,170);"));
        auto *blue = new QWidget(frmSearch[k]);
        blue->setObjectName(QStringLiteral("picBlue"));
        blue->setGeometry(colourLeft, Px(840), Px(255), Px(255));
        blue->setStyleSheet(QStringLiteral("background-color: rgb(187,187,255);"));
        frmSearch[k]->resize(std::max(frmSearch[k]->width(), blue->geometry().right() + Px(240)), frmSearch[k]->height());
    }
    // Fills the grids and ticks the boxes, so it has to follow the loop that creates them.
    Form_Load();
    // Escape closes the viewer, as it closes the program's other viewers.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

frmData::~frmData()
{
    // Undoes the disabling done by ShowDifferenceViewer. The load form may have been closed in the
    // meantime, hence the test.
    if (IsLoadFormLoaded())
        LoadForm()->setEnabled(true);
}

void frmData::Form_Load()
{
    setWindowTitle(QStringLiteral("Table : ") + QString::number(CompareTableNo));
    // The paths as the system writes them (forward slashes here, backslashes on Windows).
    txtFileName->setText(QDir::toNativeSeparators(LeftPath()));
    txtFileName2->setText(QDir::toNativeSeparators(RightPath()));
    for (quint8 k = 0; k < 2; ++k) {
        // Only a missing table empties the grid completely. After a failure before the columns are
        // set, such as an empty query, the grid keeps its heading row; with fewer than two rows on
        // either side MarkDifferences does nothing.
        if (LoadTableGrid(k) == runtime::ErrTableNotFound) {
            // The fixed counts go down first, so they never exceed the total number of rows or
            // columns.
            gridData[k]->SetFixedRows(0);
            gridData[k]->SetFixedCols(0);
            gridData[k]->SetRows(0);
            gridData[k]->SetCols(0);
        }
    }
    // Needs both grids loaded, since each side is judged against the other.
    MarkDifferences();
    for (int k = 0; k < 2; ++k) {
        chkAdd[k]->setChecked(true);
        chkModify[k]->setChecked(true);
    }
}

// Runs the sorted query on one database and copies the result into the grid, with row 0 for the
// field names and column 0 for the row numbers. A RuntimeError ends the loading and comes back as
// its number; the grid keeps what was written up to then.
qint32 frmData::LoadTableGrid(quint8 index)
{
    grid::FlexGrid *g = gridData[index];
    try {
        const QString q = MakeSQL(CompareTableNo);
        if (q.isEmpty())
            return runtime::ErrSqlSyntax;
        // Both databases are only read: opened read-only, released when the grid is filled.
        dao::Database db = dao::Database::Open(index == 0 ? LeftPath() : RightPath(), dao::ReadOnly);
        dao::Recordset rs = db.OpenRecordset(q, dao::Snapshot);
        const int fields = rs.FieldCount();
        g->SetCols(fields + 1);
        g->SetColWidth(0, 500);
        const QList<dao::FieldDef> defs = db.TableFields(QString::number(CompareTableNo));
        for (int i = 0; i < fields; ++i) {
            // Names come from the table definition by position, which fits a query that selects
            // all fields. The recordset's own name serves where the definition has fewer entries.
            g->SetTextMatrix(0, i + 1, i < defs.size() ? defs[i].name : rs.Fields(i).Name());
            g->SetColWidth(i + 1, 1000);
        }
        // Cleared before the test for an empty table, so that a reload without rows leaves no old
        // passcodes behind.
        hiddenTexts_[index].clear();
        if (rs.EOF())
            return 0;
        g->SetRows(rs.RecordCount() + 1);
        for (int i = 0; !rs.EOF(); ++i, rs.MoveNext()) {
            g->SetTextMatrix(i + 1, 0, QString::number(i + 1));
            for (int j = 0; j < fields; ++j) {
                const QVariant v = rs.Value(j);
                // Null becomes an empty text, so in the comparison Null and an empty text are
                // equal.
                const QString text = dao::IsNull(v) ? QString() : v.toString();
                if (IsPasscodeField(CompareTableNo, j)) {
                    // The key is built from the grid position, not the record index: the second
                    // field of the third record is grid row 3, column 2, giving (3 << 16) | 2 =
                    // 196610. Columns must stay below 65536, or keys of different rows would
                    // collide.
                    hiddenTexts_[index].insert((quint32(i + 1) << 16) | quint32(j + 1), text);
                    g->SetTextMatrix(i + 1, j + 1, PasscodeCellText(v));
                } else if (!dao::IsNull(v)) {
                    g->SetTextMatrix(i + 1, j + 1, text);
                }
            }
        }
        return 0;
    } catch (const runtime::RuntimeError &e) {
        return e.Number();
    }
}

// Uses the same key as LoadTableGrid. A cell without an entry is an ordinary one, whose grid text
// is already the stored text. Comparing the grid texts instead would make two different passcodes
// look equal, as both are masked.
QString frmData::StoredCellText(int side, int row, int col) const
{
    const auto hidden = hiddenTexts_[side].constFind((quint32(row) << 16) | quint32(col));
    if (hidden != hiddenTexts_[side].constEnd())
        return *hidden;
    return gridData[side]->TextMatrix(row, col);
}

bool frmData::IsKeyColumn(const QString &header) const
{
    // These three names count as keys in whatever table they occur; the rest depends on the table.
    // Case is ignored through the conversion to upper case.
    const QString h = header.toUpper();
    if (h == QStringLiteral("TENANT_NO") || h == QStringLiteral("PORT_NO") || h == QStringLiteral("ITEM_NO"))
        return true;
    return KeyNamesOf(CompareTableNo).contains(h);
}

// Finds the first column with that heading, ignoring case. 0 can stand for "not found" because
// column 0 holds the row numbers and is never searched. A grid emptied by Form_Load has no heading
// row to read, hence the test on Rows.
qint32 frmData::FindColumn(const QString &header, quint8 index) const
{
    const grid::FlexGrid *g = gridData[index];
    if (g->Rows() < 1)
        return 0;
    for (int c = 1; c < g->Cols(); ++c)
        if (g->TextMatrix(0, c).toUpper() == header.toUpper())
            return c;
    return 0;
}

// Records the state and paints the cell. The index counts data cells only, from 0: with 5 data
// columns, row 3, column 2 is 2 * 5 + 1 = 11. CellStates must already have its full size. Painting
// works on the current cell, so this moves the grid's current position.
void frmData::ColourCell(int side, int row, int col, quint8 state)
{
    grid::FlexGrid *g = gridData[side];
    CellStates[side][(row - 1) * (g->Cols() - 1) + (col - 1)] = char(state);
    g->SetRow(row);
    g->SetCol(col);
    g->SetCellBackColor(state == 1 ? SameColour : state == 2 ? ModifiedColour : AddedColour);
}

// Starts with each cell as added and then makes two passes, one in each direction, that turn cells
// with a partner into same or modified. What no pass reaches stays added. With key ZONE_NO, zone 7
// on both sides but with different names gets its name cell modified on both; zone 9 on one side
// only stays added there.
void frmData::MarkDifferences()
{
    // Emptied before the early return, because Search takes empty states as nothing to search.
    CellStates[0].clear();
    CellStates[1].clear();
    if (gridData[0]->Rows() < 2 || gridData[1]->Rows() < 2)
        return;
    QList<ColumnPair> keys[2], data[2];
    for (quint8 side = 0; side < 2; ++side) {
        const grid::FlexGrid *g = gridData[side];
        for (int c = 1; c < g->Cols(); ++c) {
            const QString name = g->TextMatrix(0, c);
            ColumnPair pair{name, c, FindColumn(name, quint8(1 - side))};
            // A key column the other side lacks cannot pair rows; its cells stay added.
            if (IsKeyColumn(name)) {
                if (pair.OtherCol != 0)
                    keys[side].append(pair);
            } else {
                data[side].append(pair);
            }
        }
    }
    for (int side = 0; side < 2; ++side) {
        gridData[side]->SetBackColor(AddedColour);
        // State 0 means added, so the zero fill matches the background colour set just above. This
        // also gives ColourCell the size it relies on.
        CellStates[side] = QByteArray((gridData[side]->Cols() - 1) * (gridData[side]->Rows() - 1), '\0');
    }
    // Pass `from` marks the cells of the other grid against the rows of grid `from`.
    for (int from = 0; from < 2; ++from) {
        const int to = 1 - from;
        grid::FlexGrid *a = gridData[from];
        grid::FlexGrid *b = gridData[to];
        for (int ra = 1; ra < a->Rows(); ++ra) {
            // 0 means no partner, as row 0 is the heading.
            int rb = 0;
            if (keys[from].isEmpty()) {
                // Without usable key columns, rows pair by position. If the other grid has 3 data
                // rows, its Rows() is 4 and row 4 here finds no partner.
                rb = ra < b->Rows() ? ra : 0;
            } else {
                // Stops at the first row whose keys are all equal. Where several rows share the
                // same keys, only the first is matched and the later ones stay added.
                for (int r = 1; r < b->Rows() && rb == 0; ++r) {
                    bool equal = true;
                    for (const ColumnPair &k : std::as_const(keys[from]))
                        if (StoredCellText(from, ra, k.OwnCol) != StoredCellText(to, r, k.OtherCol)) {
                            equal = false;
                            break;
                        }
                    if (equal)
                        rb = r;
                }
            }
            if (rb != 0) {
                // The rows were paired because these cells are equal, so they are same without
                // another comparison.
                for (const ColumnPair &k : std::as_const(keys[from]))
                    ColourCell(to, rb, k.OtherCol, 1);
                // Columns the other grid lacks have OtherCol 0 and are passed over; writing to
                // column 0 would give a wrong index in ColourCell.
                for (const ColumnPair &d : std::as_const(data[from]))
                    if (d.OtherCol != 0)
                        ColourCell(to, rb, d.OtherCol,
                                   StoredCellText(from, ra, d.OwnCol) == StoredCellText(to, rb, d.OtherCol) ? 1 : 2);
            }
            // The search above makes the work grow with the product of the two row counts, so
            // pending events get a turn after each row. Their handlers may run while the states
            // are only partly filled.
            osclock::DoEvents();
        }
    }
    // ColourCell has moved the current cell about. Search starts from the current cell, so both
    // grids go back to the first data cell.
    for (int side = 0; side < 2; ++side) {
        gridData[side]->SetCol(1);
        gridData[side]->SetRow(1);
    }
}

// Looks from the current cell in the arrow's direction for the next cell whose state is ticked,
// without wrapping round at the ends. Left and Right go cell by cell and run on into neighbouring
// rows; Up and Down first leave the current row.
void frmData::Search(quint8 side, Arrow arrow)
{
    if (gridData[0]->Rows() < 2 || gridData[1]->Rows() < 2 || CellStates[side].isEmpty())
        return;
    if (!chkAdd[side]->isChecked() && !chkModify[side]->isChecked()) {
        ui::MsgBox(QStringLiteral("Select Search Option"), ui::vbOKOnly);
        return;
    }
    grid::FlexGrid *g = gridData[side];
    const int w = g->Cols() - 1, h = g->Rows() - 1;
    const int r = g->Row(), c = g->Col();
    // Start indexes, with the current cell at row 3, column 2 of 5 data columns (index 11): Down
    // starts at 15, the first cell of row 4; Up at 9, the last cell of row 2; Right at 12 and Left
    // at 10.
    int first = 0, last = 0, step = 1;
    switch (arrow) {
    case Arrow::Down:
        first = r * w;
        last = h * w - 1;
        step = 1;
        break;
    case Arrow::Up:
        first = (r - 1) * w - 1;
        last = 0;
        step = -1;
        break;
    case Arrow::Right:
        first = (r - 1) * w + c;
        last = h * w - 1;
        step = 1;
        break;
    case Arrow::Left:
        first = (r - 1) * w + c - 2;
        last = 0;
        step = -1;
        break;
    }
    const QByteArray &states = CellStates[side];
    for (int i = first; step > 0 ? i <= last : i >= last; i += step) {
        // The start can lie outside the states: Right from row 0, column 1 with 5 columns gives
        // -4. From the first row, Up gives -1 and the loop does not run at all, which leads to the
        // message below.
        if (i < 0 || i >= states.size())
            continue;
        const quint8 s = quint8(states[i]);
        if ((s == 0 && chkAdd[side]->isChecked()) || (s == 2 && chkModify[side]->isChecked())) {
            // Reverses the index of ColourCell: 11 with 5 columns gives column 11 % 5 + 1 = 2 and
            // row (11 - 1) / 5 + 1 = 3.
            const int col = i % w + 1;
            const int row = (i - i % w) / w + 1;
            g->Select(row, col);
            g->ShowCell(row, col);
            return;
        }
    }
    ui::MsgBox(QStringLiteral("Can't Find the Result"), ui::vbOKOnly);
}

void frmData::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (isMinimized())
        return;
    // Outer size in twips as the layout rules count it (client plus the frame of the design).
    const double width = qMax<double>(MinWidth, (event->size().width()) * Twips + 120.0);
    const double height = qMax<double>(MinHeight, (event->size().height()) * Twips + 405.0);
    const double e = (width - MinWidth) / 2;
    txtFileName->setGeometry(Px(2280), Px(120), Px(4695 + e), Px(270));
    txtFileName2->setGeometry(Px(7080 + e), Px(120), Px(4695 + e), Px(270));
    gridData[0]->setGeometry(Px(2280), Px(480), Px(4695 + e), Px(height - 975));
    gridData[1]->setGeometry(Px(7080 + e), Px(480), Px(4695 + e), Px(height - 975));
    picUp[0]->move(Px(1680), Px(120));
    picLeft[0]->move(Px(1440), Px(360));
    picRight[0]->move(Px(1920), Px(360));
    picDown[0]->move(Px(1680), Px(600));
    frmSearch[0]->move(Px(120), Px(1080));
    // The controls of the right side are placed from the right edge, so they stay beside the
    // second grid as it grows.
    picUp[1]->move(Px(width - 2010), Px(120));
    picDown[1]->move(Px(width - 2010), Px(600));
    picLeft[1]->move(Px(width - 2250), Px(360));
    picRight[1]->move(Px(width - 1770), Px(360));
    frmSearch[1]->move(Px(width - 2250), Px(1080));
}

frmData *ShowDifferenceViewer()
{
    // The old viewer must go before the load form is disabled: its destructor enables that form,
    // which would otherwise be usable while the new viewer is open.
    if (frmData *open = Instance()) {
        Instance() = nullptr;
        delete open;
    }
    if (IsLoadFormLoaded())
        LoadForm()->setEnabled(false);
    // Ownership passes to the window itself, which is deleted when it closes; Instance only
    // observes it.
    Instance() = ui::MakeForm<frmData>().release();
    Instance()->show();
    return Instance();
}

frmData *DifferenceViewer()
{
    return Instance();
}
