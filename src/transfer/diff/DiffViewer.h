#pragma once
// The difference viewer frmData: table CompareTableNo of the user's file (DbPath) beside the same
// table of workdb.mdb, both opened read-only, rows paired by key columns and every data cell coloured
// added (light red), same (white) or modified (light blue); arrow buttons on each side jump to the
// next or previous added or modified cell of that side. Escape closes it.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QHash>
#include <QWidget>

class QCheckBox;
class QLineEdit;
class QToolButton;
class QGroupBox;
namespace grid {
class FlexGrid;
}

// One column of a grid and the column of the same name in the other grid (0 when it has none).
struct ColumnPair {
    QString Name;
    qint32 OwnCol = 0;
    qint32 OtherCol = 0;
};

class frmData : public QWidget {
    Q_OBJECT
public:
    explicit frmData(QWidget *parent = nullptr);
    ~frmData() override;

    QLineEdit *txtFileName = nullptr;
    QLineEdit *txtFileName2 = nullptr;
    grid::FlexGrid *gridData[2] = {nullptr, nullptr};
    QToolButton *picUp[2] = {nullptr, nullptr};
    QToolButton *picLeft[2] = {nullptr, nullptr};
    QToolButton *picRight[2] = {nullptr, nullptr};
    QToolButton *picDown[2] = {nullptr, nullptr};
    QGroupBox *frmSearch[2] = {nullptr, nullptr};
    QCheckBox *chkAdd[2] = {nullptr, nullptr};
    QCheckBox *chkModify[2] = {nullptr, nullptr};

    // Loads grid `index` (0 the user's file, 1 workdb.mdb) with the sorted query of the table; 0 or
    // the error number of the step that failed.
    qint32 LoadTableGrid(quint8 index);
    bool IsKeyColumn(const QString &header) const;
    qint32 FindColumn(const QString &header, quint8 index) const;
    void MarkDifferences();

    enum class Arrow { Up, Down, Left, Right };
    void Search(quint8 side, Arrow arrow);

    // 0 added, 1 same, 2 modified; one byte per data cell, row by row (empty when nothing was marked).
    QByteArray CellStates[2];

    // The text of a data cell as stored. A passcode cell shows "****" (or nothing) as the sheets do;
    // the differences are found from what is stored behind it.
    QString StoredCellText(int side, int row, int col) const;

    // The database files shown (paths as opened).
    static QString LeftPath();
    static QString RightPath();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Per side: the stored texts of the passcode cells, by (row << 16) | col.
    QHash<quint32, QString> hiddenTexts_[2];

    void Form_Load();
    void ColourCell(int side, int row, int col, quint8 state);
};

// Closes an open viewer and opens a fresh one, not modally, for CompareTableNo; frmLoad (when loaded)
// is enabled again when the viewer closes.
frmData *ShowDifferenceViewer();
// The open viewer, or null.
frmData *DifferenceViewer();
