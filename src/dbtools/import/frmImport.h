#pragma once
// frmImport, "Import from Excel file": the user chooses a workbook, a sheet and two corner cells,
// reads the rectangle into the preview grid (grdFile), chooses the MMC and the tenant, types for each
// database field the preview column that holds it (grdDatabase), and Create imports the rows
// (ImportRun.h). The overwrite prompt (fraMsg) waits under the field map for Yes or No; meanwhile the
// dialog's other controls are disabled, so no second run starts and the dialog stays open.
//
// Choosing a workbook reads only its worksheet names; Import reads the cells that hold a value in the
// chosen rectangle of the chosen worksheet and nothing else, and previews the rectangle down to its
// last row and across to its last column that hold one (at most a million cells); a field may still
// name a column of the rectangle after the last one previewed (its cells are empty). A cell that
// holds an error value ("#N/A") is shown as such and refused when a field takes it. The workbook is
// closed at once on every path; the last workbook read is remembered in FORMDEF IMPORT_FILE_PATH.
// The workbook reader runs as a process of its own (WorkbookReader.h); while it runs a progress window
// names the workbook, and its Cancel stops the reading, leaving the dialog as it was.
// Entry 8 of DialogOpenFlags is -1 while the dialog is loaded.
#include "dbtools/import/ImportRun.h"
#include "platform/excel/WorkbookReader.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}

class frmImport : public QDialog {
    Q_OBJECT

public:
    explicit frmImport(QWidget *parent = nullptr);
    ~frmImport() override;

    // The controls, by their names.
    QGroupBox *Frame1 = nullptr;
    QLabel *lblFile = nullptr;
    QPushButton *cmdFile = nullptr;
    QComboBox *cboSheet = nullptr;
    QLineEdit *txtCell[2] = {};
    QPushButton *cmdButton[3] = {}; // Import, Create, Close
    grid::FlexGrid *grdFile = nullptr;
    QGroupBox *Frame2 = nullptr;
    QComboBox *cboMmc = nullptr;
    QGroupBox *fraTenant = nullptr;
    QRadioButton *optTenant[2] = {};
    grid::FlexGrid *grdDatabase = nullptr;
    QFrame *fraMsg = nullptr;
    QLabel *lblMsg = nullptr;
    QCheckBox *chkAll = nullptr;
    QPushButton *cmdYes = nullptr;
    QPushButton *cmdNo = nullptr;

    // Dialog state.
    QString ImportFilePath;
    qint16 ImportTenantIndex = 0;
    QList<int> ImportColumnMap; // per field row: 0-based preview column, dbimport::NotMapped when blank
    dbimport::OverwriteAnswer OverwriteAnswer = dbimport::AnswerNo;
    qint16 OverwriteAnswered = -1;

    // The procedures the events call (tests call them directly).
    void cboMmc_Click();
    void optTenant_Click(int index);
    void cmdFile_Click();
    void cmdButton_Click(int index);
    void cmdYes_Click();
    void cmdNo_Click();
    void FillImportFieldGrid(qint16 mmc);
    // Shows the prompt and waits for Yes or No; the answer is then in OverwriteAnswer.
    void AskOverwrite(const QString &message, bool allEnabled);

    // True while a run is in progress.
    bool Running() const { return running_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void ApplyEnablingRules();
    bool ReadSheetNames(const QString &path);
    void ImportRange();
    void Create();
    void SetRunning(bool running);

    bool running_ = false;
    QList<dbimport::ImportField> fields_;
    QString previewSheet_;                // the worksheet the preview was read from, for the messages of a run
    excel::CellRef previewTopLeft_{1, 1}; // the worksheet cell of the preview's first cell
    int previewRangeCols_ = 0;            // the columns of the range previewed (empty ones after the last value too)
    QSet<QPair<int, int>> previewErrors_; // the preview cells (data row, column; 0-based) that hold an error value
    QSet<QPair<int, int>> previewCut_;    // the preview cells whose text goes on past what the import takes
};

// Shows the dialog modally (the Option menu's File Import).
void ShowImport();
// Registers ShowImport with the main window.
void RegisterImportServices();
