#pragma once
// frmPrintFile ("Print for File"): the choice of MMCs by hundreds (a check box each), the output path,
// and the run that writes the chosen MMCs into the print text file in the order of the list.
#include "shell/common/Globals.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
namespace grid {
class FlexGrid;
}

class frmPrintFile : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintFile(QWidget *parent = nullptr);
    ~frmPrintFile() override;

    QLabel *lblPath = nullptr;
    QPushButton *cmdPath = nullptr;
    QLabel *lblKinds = nullptr;
    QComboBox *cboKinds = nullptr;
    QCheckBox *chkAll = nullptr;
    QPushButton *cmdButton[2] = {nullptr, nullptr};
    grid::FlexGrid *grdMMC = nullptr;
    QLabel *lblMmc = nullptr;
    QProgressBar *prgTotal = nullptr;
    QLabel *lblCount = nullptr;

    // The MMCs the dialog offers (Checked 255 chosen, 0 not).
    QList<MmcEntry> PrintFileList;

    void FillMmcGrid();
    void chkAll_Click();
    void cmdPath_Click();
    // 0 Print: writes the chosen MMCs; 1 Cancel.
    void cmdButton_Click(int index);
    void grdMMC_AfterEdit(int row, int col);
    void grdMMC_DblClick();

private:
    void Form_Load();
    // Whether the print file may be written at `path`: a read-only file is refused, an existing one
    // is replaced only after the user agreed (once for the path chosen with "....", else at Print).
    bool MayWrite(const QString &path, bool asked);

    QString replaceAgreed_; // the existing file the user agreed to replace when he chose it
};

// The print file's default path: "Database.txt" in the user's documents folder.
QString DefaultPrintFilePath();

// Shows frmPrintFile modally (File > Print).
void ShowPrintFileDialog();
// Registers File > Print with the main window.
void RegisterPrintFileServices();
