#pragma once
// The key label window of the MMC 722 (one station's keys) and 723 (one key set's keys) sheets with 9
// or 45 rows. Left, what the sheet has programmed on each key; right, the label to print for each key,
// which the user composes; four telephone numbers and the two print margins. The labels and numbers
// are kept in stn_key / sys_key of the open system database; Print puts one page of strips on the
// printer. The window takes its sheet's number, station or key set and programmed keys when it opens
// and keeps them, whatever sheet is active later.
#include "print/preview/KeyLabels.h"

#include <QWidget>

#include <array>
#include <optional>

class QLineEdit;
class QPushButton;
class QLabel;
class frmChild;
class QPagedPaintDevice;

namespace grid {
class FlexGrid;
}

class frmKeyPrint : public QWidget {
    Q_OBJECT

public:
    explicit frmKeyPrint(const frmChild &sheet, QWidget *parent = nullptr);
    ~frmKeyPrint() override;

    static frmKeyPrint *Current();

    std::array<grid::FlexGrid *, 2> grdPrint{}; // 0 programmed keys, 1 labels
    std::array<QLabel *, 2> Label1{};
    std::array<QPushButton *, 6> cmdButton{};
    std::array<QLineEdit *, 6> txtInfo{}; // 0-3 telephone numbers, 4 top margin, 5 left margin

    qint16 KeyPrintChanged = 0;
    quint8 KeyPrintGroupIndex = 0;
    quint8 KeyPrintTenantIndex = 0;

    // "Get" fills the programmed keys, the margins, the labels and the numbers; anything else stores
    // the labels and numbers.
    void DataReadWriteToGrid(const QString &mode);
    void cmdButton_Click(int index);
    // Draws the page of strips on the device (Print).
    bool ExcuteKeyProgramPrint(QPagedPaintDevice &device);
    // The closing question, when labels or numbers changed: Yes stores them, No drops them, Cancel
    // (Escape) keeps the window with its changes. True when the window may close.
    bool Form_QueryUnload();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildControls();
    std::optional<keylabels::LabelOwner> Owner(bool report);
    bool ReadMargins(int &top, int &left) const;

    qint16 mmc_ = 0;
    int rows_ = 0;
    QString station_;        // the station chosen in the sheet (MMC 722)
    QStringList programmed_; // function + data text of each key row, as the sheet showed them
    bool closing_ = false;
};

// The sheet's Print for the key label sheets: shows the open key label window again, or opens one for
// the active sheet window.
void ShowKeyPrint();
