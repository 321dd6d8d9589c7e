#pragma once
// The search window of a sheet: finds a value typed in txtFind in the column chosen in cboFind of the
// sheet's grdForm and moves the grid's cursor to it. Shown modal over the sheet (toolbar function 9).
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class frmChild;

class frmFind : public QDialog {
    Q_OBJECT

public:
    explicit frmFind(frmChild &sheet, QWidget *parent = nullptr);

    QComboBox *cboFind = nullptr;
    QLineEdit *txtFind = nullptr;
    QPushButton *cmdFind = nullptr;
    QLabel *Label1[2] = {nullptr, nullptr};

    // Fills cboFind from the sheet's header texts, selects its first entry, focuses txtFind.
    void Form_Activate();
    // Runs the search; the window is closed (Unloaded() true) after a search that found its cell.
    void cmdFind_Click();
    void txtFind_KeyDown(int keyCode);

    bool Unloaded() const { return unloaded_; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Finish();
    void NotFound();
    void StepwiseSearch(const QString &value, bool columnsOneTwo);

    frmChild &sheet_;
    bool unloaded_ = false;
};

// Shows frmFind modal over the sheet.
void ShowFind(frmChild &sheet);
