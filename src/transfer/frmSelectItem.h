#pragma once
// frmSelectItem: the choice of the MMCs of a whole-database transfer (TransferList) by hundreds, the
// "Verify After Uploading" box, and the Up/Down button that runs the transfer.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
namespace grid {
class FlexGrid;
}

class frmSelectItem : public QDialog {
    Q_OBJECT
public:
    explicit frmSelectItem(QWidget *parent = nullptr);
    ~frmSelectItem() override;

    QLabel *lblKinds = nullptr;
    QComboBox *cboKinds = nullptr;
    QCheckBox *chkAll = nullptr;
    QCheckBox *chkUpload = nullptr;
    grid::FlexGrid *grdMMC = nullptr;
    QPushButton *cmdButton[2] = {nullptr, nullptr};

    void FillItemGrid();
    void chkAll_Click();
    void grdMMC_AfterEdit(int row, int col);
    void grdMMC_DblClick();
    // 0 Up/Down: the run; 1 Cancel: the end of the run without transfer.
    void cmdButton_Click(int index);

protected:
    // Escape and the title-bar X end the run as Cancel does.
    void reject() override;

private:
    void Form_Load();
};

// The hook of the file road: loads frmSelectItem and shows it modally (ShowModal).
void ShowSelectItemDialog();
