#pragma once
// Display Setup: the five colours of the sheet grids, previewed on a sample grid, applied to the
// active sheet window and stored in OPTION on OK.
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace grid {
class FlexGrid;
}

class frmDisplay : public QDialog {
    Q_OBJECT
public:
    explicit frmDisplay(QWidget *parent = nullptr);
    ~frmDisplay() override;

    // Controls (object names as given; arrays as "cmdColor(0)" ...).
    grid::FlexGrid *grdSheet = nullptr;
    QGroupBox *fraColor = nullptr;
    QLabel *lblFixed = nullptr;
    QLabel *lblField[2] = {nullptr, nullptr};
    QPushButton *cmdColor[5] = {}; // 0 fixed back, 1 fixed text, 2 data back, 3 data text, 4 alternate back
    QLabel *lblColor[5] = {};      // the swatches
    QCheckBox *chkAlter = nullptr;
    QPushButton *cmdButton[3] = {}; // 0 OK, 1 defaults, 2 Close

    void Form_Load();
    void chkAlter_Click();
    void cmdColor_Click(int index);
    void cmdButton_Click(int index);

    bool Changed() const { return changed_; }
    // The colour swatch i shows.
    quint32 SwatchColour(int index) const { return swatch_[index]; }

protected:
    void closeEvent(QCloseEvent *event) override;
    // Escape and the title-bar X close as Close does: a changed colour is asked about, not dropped.
    void reject() override;

private:
    void SetSwatch(int index, quint32 colour);
    void SetSampleColour(int index, quint32 colour);
    quint32 SampleColour(int index) const;
    void Unload();

    bool changed_ = false;
    quint32 rememberedAlternate_ = 0;
    quint32 swatch_[5] = {};
};

// Shows Display Setup modally (the Window menu's Display Setup item).
void ShowDisplaySetup(QWidget *parent = nullptr);
