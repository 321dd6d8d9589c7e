#pragma once
// "Select Range": the modal dialog of the print preview in which the user moves keys between the list
// of rows (or columns) not chosen and the list of those chosen. OK applies the choice to the preview's
// grid copy and builds the document again; Cancel changes nothing.
#include "print/preview/RangeSelection.h"

#include <QDialog>

#include <array>

class QListWidget;
class QPushButton;

class frmSelect : public QDialog {
    Q_OBJECT

public:
    // The keys of `grid` for MMC `mmc`; nothing chosen.
    frmSelect(qint16 mmc, const preview::GridCopy &grid, QWidget *parent = nullptr);
    ~frmSelect() override;

    QListWidget *lstInput = nullptr;
    QListWidget *lstOutput = nullptr;
    std::array<QPushButton *, 6> cmdButton{}; // Add All, Add, Delete All, Delete, OK, Cancel

    // Runs button `index` (0..5) as a click does.
    void cmdButton_Click(int index);
    // True once OK was chosen; the choice is then in Selection().
    bool Accepted() const { return accepted_; }
    const preview::RangeSelection &Selection() const { return selection_; }

private:
    void Refill();
    QList<int> SelectedRows(QListWidget *list) const;

    preview::RangeSelection selection_;
    bool accepted_ = false;
};
