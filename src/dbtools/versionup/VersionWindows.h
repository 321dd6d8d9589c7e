#pragma once
// The Help menu's version history window (frmDetails: each version's changes from ver_details of the
// language table, in up to three blocks) and the viewer of the last upgrade's log (frmLogPrint: the
// log as pages of a print preview). Both only read; both print through the print preview's dialog;
// both close by Escape.
#include "platform/dao/Dao.h"
#include "platform/printer/PrintDoc.h"
#include "print/preview/LineDocWindow.h"

#include <QDate>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace versionup {

// The versions of the history list; an entry's position is the key of its rows in ver_details.
const QStringList &HistoryVersions();

// The list lines of a version's history: for each block with rows an empty line, its heading (texts
// 9168-9170) and the rows numbered "01: " on. `korean` reads the Korean column. A text of over 200
// characters (130 for Korean) goes on with a second line of seven blanks and the rest.
QStringList HistoryLines(dao::Database &langDb, int position, bool korean);

// The printed history: header "Orvik <Version> : <entry>", footer date and page, a line each, a heading
// line set apart by one more empty line.
void BuildHistoryDoc(printer::PrintDoc &doc, const QString &versionText, const QStringList &lines, const QDate &today);

// The log's lines as written: the file's CR LF pairs divide them, the last line's own CR LF ends it.
QStringList LogLines(const QByteArray &log);

} // namespace versionup

class frmDetails : public QWidget {
    Q_OBJECT

public:
    explicit frmDetails(QWidget *parent = nullptr);
    ~frmDetails() override;

    QLabel *Label1[2]{};
    QComboBox *cboList = nullptr;
    QPushButton *Command1[2]{};
    QListWidget *lstDetail = nullptr;
    printer::PrintDoc Doc;

    void ShowVersionDetails(int position);
    void Command1_Click(int index);

protected:
    void closeEvent(QCloseEvent *event) override;
};

// The upgrade log viewer: the log as pages headed "Database Upgrade Log", read once when the window opens.
class frmLogPrint : public LineDocWindow {
    Q_OBJECT

public:
    explicit frmLogPrint(QWidget *parent = nullptr);
    ~frmLogPrint() override;

protected:
    void closeEvent(QCloseEvent *event) override;
};

// Registers the Help menu's ShowDetails and ShowLogPrint.
void RegisterVersionWindowServices();
