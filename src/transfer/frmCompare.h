#pragma once
// frmCompare: before an upload, the card in every slot (table 999) and the device on every port
// (table 9991) of the user's file are compared with the system's copy in workdb.mdb. Differences are
// listed; OK goes on to the item selection, Close abandons the upload. When nothing differs the item
// selection follows at once. When a table cannot be read the dialog says so and offers only Close.
#include "platform/dao/Dao.h"

#include <QDialog>

class QLabel;
class QPushButton;
namespace grid {
class FlexGrid;
}

class frmCompare : public QDialog {
    Q_OBJECT
public:
    explicit frmCompare(QWidget *parent = nullptr);
    ~frmCompare() override;

    grid::FlexGrid *grdCard = nullptr;
    grid::FlexGrid *grdPort = nullptr;
    QPushButton *cmdButton[2] = {nullptr, nullptr};
    QLabel *Label1[4] = {nullptr, nullptr, nullptr, nullptr};

    // False when a card or port table of either side is empty or cannot be read; the dialog then
    // shows texts 9146 and 9147 and only Close is enabled.
    bool Compared() const { return compared_; }
    // True when a comparison ran and listed nothing (and the card tables have equal row counts).
    bool NothingDiffers() const;

    void CompareCards();
    void ComparePorts();
    void cmdButton_Click(int index);
    // Closes the dialog's own database handles.
    void CloseHandles();

protected:
    // The title-bar X, Escape and the end of the link abandon the upload as Close does.
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void Form_Load();
    QString CardName(const QVariant &id);
    QString DeviceName(const QVariant &id);

    dao::Database workDb_, fileDb_;
    dao::Recordset sysCards_, sysPorts_, fileCards_, filePorts_, cardDefs_, deviceDefs_;
    bool compared_ = false;
    bool answered_ = false; // a button (or a close) has ended the dialog
};

// Shows the comparison (the hook frmPW calls on the upload road): passes on to the item selection
// when nothing differs, else leaves the dialog open without waiting. Returns the dialog while it is
// open, else null.
frmCompare *ShowCompareDialog();
