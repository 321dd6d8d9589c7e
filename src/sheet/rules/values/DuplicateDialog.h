#pragma once
// The duplicate-number dialog of the numbering sheet (MMC 724): lists the station numbers of other
// ports that clash with a number just typed (one begins the other, same tenant) and lets the user
// overwrite them (they are cleared in Mmc724Ports) or cancel the edit.
#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QWidget;
class frmChild;

namespace grid {
class FlexGrid;
}

class frmDuplicate : public QDialog {
    Q_OBJECT

public:
    struct Clash {
        qint32 port = 0; // index in Mmc724Ports
        QString number;  // the number that OverWrite clears
    };

    explicit frmDuplicate(QWidget *parent = nullptr);

    QWidget *Picture1 = nullptr;
    QLabel *lblInfo2 = nullptr;
    QLabel *lblInfo3 = nullptr;
    QPushButton *cmdSave = nullptr; // OverWrite
    QPushButton *cmdCancel = nullptr;
    grid::FlexGrid *grdData = nullptr;

    // Empties the list and sets it for tenant 1 or 2 (header of column 2).
    void PrepareList(int tenant);
    // Adds one clashing number; the list shows port, device name and number.
    void AddClash(const Clash &clash);
    const QList<Clash> &Clashes() const { return clashes_; }

    void Form_Load();
    void Form_Activate();
    // OverWrite: clears exactly the numbers the list shows, in the tenant of the list.
    void cmdSave_Click();
    void cmdCancel_Click();
    // Escape and the window's close button are Cancel too: the typed number is not taken.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    int tenant_ = 1;
    QList<Clash> clashes_;
    bool activated_ = false;
};
