#pragma once
// The program's own help: HTML pages in the folder "help" beside the program, shown in a help window
// (frmHelp). A page per topic ("mmc724.html"); a missing topic shows the index page "index.html".
// The window closes by its Close button and by Escape, as the program's other viewers do.
#include <QString>
#include <QWidget>

class QPushButton;
class QTextBrowser;

class frmHelp : public QWidget {
    Q_OBJECT
public:
    explicit frmHelp(QWidget *parent = nullptr);
    QTextBrowser *txtHelp = nullptr; // "txtHelp"
    QPushButton *cmdClose = nullptr; // "cmdClose"
};

// The help folder: the program folder followed by "\help".
QString HelpFolder();
// The page file of a topic ("mmc724" -> <help>/mmc724.html); the index page for an empty topic.
QString HelpPageFile(const QString &topic);

// Shows the help window (one for the program) at the page of `topic`, or at the index page when the
// topic has no page. When not even the index page is there, tells the user where the help was
// looked for and shows no window. Returns the page shown ("" for none).
QString ShowHelp(const QString &topic);

// The help topic of the active sheet window: "mmc" followed by its MMC number (the value of its
// txtMmc); "" when no sheet window is active.
QString HelpTopicOfActiveSheet();

// The help window, nullptr while none was shown.
frmHelp *HelpWindow();
