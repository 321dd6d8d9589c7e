#pragma once
// The report window: one window for the reports of the Report menu. Each report call builds the
// report of an MMC into it, replacing the report it showed, and shows it (not modally); its menu
// prints the report, sets up the page and closes the window.
#include "print/preview/LineDocWindow.h"

class frmReport : public LineDocWindow {
    Q_OBJECT

public:
    explicit frmReport(QWidget *parent = nullptr);
    ~frmReport() override;

    // The open report window, or nullptr.
    static frmReport *Current();

    // Builds the report of MMC `mmc` under the title of menu group `group` and item `item` and shows it.
    void ReportForEachMMC(qint16 mmc, qint16 group, qint16 item);
};

// Builds a report into the report window, loading the window on the first call.
void ShowReport(qint16 mmc, qint16 group, qint16 item);

// Registers the shell's ReportForEachMMC.
void RegisterReportServices();
