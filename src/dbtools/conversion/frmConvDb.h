#pragma once
// frmConvDb, "Database Conversion": the user chooses a system database file, types its passcode,
// picks the target model (the families a source may go to, and the kind within a family), names the
// new file and presses Start (ConvRun.h). For a 500M or 500MP source the card relocation grid
// (CardGrid.h) says where the cards of slots 8 to 11 go.
//
// The source is only read until its passcode is accepted: the read-only check of the shell, no
// repair. Its passcode is compared as the shell compares it (PasscodesMatch on the stored, trimmed
// form), three tries; it is kept only to be written into the new file and never shown or logged.
// A source older than the current version stays as the user left it: a copy of it in the program's
// scratch folder is upgraded (the shell's upgrade service), and the conversion reads that copy; the
// copy goes with the window, or when another source is accepted.
#include "dbtools/conversion/CardGrid.h"
#include "dbtools/conversion/ConvTypes.h"

#include <QDialog>
#include <QList>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}

class frmConvDb : public QDialog {
    Q_OBJECT

public:
    explicit frmConvDb(QWidget *parent = nullptr);
    ~frmConvDb() override;

    // The controls, by their names.
    QGroupBox *fraSelect = nullptr;
    QLabel *lblSource = nullptr;
    QPushButton *cmdSource = nullptr;
    QLabel *lblSystem[5] = {};
    QProgressBar *prgConv = nullptr;
    QGroupBox *fraSystem = nullptr;
    QRadioButton *optSystem[6] = {};
    QComboBox *cboSystem = nullptr;
    QLineEdit *txtName = nullptr;
    QPushButton *cmdStart = nullptr;
    QPushButton *cmdClose = nullptr;
    QGroupBox *fraPassword = nullptr;
    QLineEdit *txtPassword = nullptr;
    QPushButton *cmdButtons[2] = {}; // OK, Cancel
    QGroupBox *fraMove = nullptr;
    grid::FlexGrid *grdCard = nullptr;

    // Form state.
    QString SourcePath;
    quint8 SourceModel = 0;
    quint8 SourceCountry = 0;
    QString SourceCountryText;
    quint8 TargetKind = 0;
    quint8 TargetModel = 0;
    conversion::CardMoves CardMoves;
    QString CardCellText;

    // The procedures the events call (tests call them directly).
    void Form_Load();
    void cmdSource_Click();
    void cmdButtons_Click(int index);
    // False when the source is refused (the user was told).
    bool ShowConversionTargets();
    void optSystem_Click(int index);
    void cboSystem_Click();
    void cmdStart_Click();
    void cmdClose_Click();
    void txtPassword_KeyDown(int keyCode);
    void txtName_KeyDown(int keyCode);
    void grdCard_Click();
    void grdCard_BeforeEdit(int row, int col, bool &cancel);
    void grdCard_AfterEdit(int row, int col);

    // True while the window is at its tall height (the card grid in view).
    bool Tall() const { return tall_; }
    // The number of wrong passcodes typed for the current source.
    int WrongTries() const { return wrongTries_; }
    // The file the last run made ("" before one succeeded).
    QString MadeFile() const { return madeFile_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void SetTall(bool tall);
    void BackToSelection();
    // The file the conversion reads for the accepted source: the source itself, or its upgraded copy.
    QString ReadPath() const;
    void DropUpgradedCopy();
    void UpdateCaption(const QString &from, const QString &to);
    QString KindText(int index) const;
    bool IsMpSource() const;

    // What the window holds of the source it shows. A source accepted by its passcode and refused
    // after (its family, its upgrade, its card tables) leaves the window as it was.
    struct ShownSource {
        quint8 model = 0, country = 0, systemModel = 0;
        QString countryText, passcode;
        qint16 sourceVersion = 0, activeVersion = 0;
        conversion::CardMoves cards;
        QList<QStringList> cardTexts;
        QString cardTitle;
        bool kindEnabled = false, systemEnabled = false;
    };
    ShownSource Shown() const;
    void ShowAgain(const ShownSource &shown);

    QString sourcePasscode_; // the source's stored passcode; never shown or logged
    bool tall_ = false;
    int wrongTries_ = 0;
    QList<conversion::CardTargetEntry> cardList_;
    QString madeFile_;
    // The scratch names of the upgraded copies: of the source the window shows, and of the one whose
    // passcode is being accepted; "" when the source is of the current version.
    QString upgradedCopy_;
    QString newCopy_;
    int copies_ = 0;
};

// Closes nothing itself: shows frmConvDb modally (the menu closed the sheets).
void ShowConvDb();
// Registers ShowConvDb with the shell's services.
void RegisterConvDbServices();
