#pragma once
// The pick-list popup frmCellSelection and ShowCellSelection: after a cell was edited, a typed value
// that is one of the allowed values of a list kind stands; otherwise the allowed values are offered
// in a small modal popup and the chosen entry replaces the cell's text.
#include "sheet/dispatch/GroupHooks.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QListWidget;
class frmChild;

class frmCellSelection : public QDialog {
    Q_OBJECT

public:
    explicit frmCellSelection(QWidget *parent = nullptr);

    QListWidget *lstCellItem = nullptr; // keeps its entries sorted as text

    // Entries in the order the list shows them.
    QStringList Entries() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Choose(const QString &entry);

    bool closing_ = false; // a choice (or none) was made; the popup is going away
    void HandleKey(QKeyEvent *event);
};

// The list kinds of the port blocks of table 724 that a key's group and block B features name: the
// numbered ports from GroupPortBase up to BlockBPortBase (the station groups), and from there up to
// FeaturePortBase (block B, the trunk groups).
inline constexpr qint16 GroupPortsKind = 7202;
inline constexpr qint16 BlockBPortsKind = 420;

// The allowed values of a list kind being collected for a cell (ShowCellSelection), as a group's
// rule sees them: each Offer adds what it finds and is true, ending the collecting, as soon as the
// typed text is one of the values.
class CellChoices {
public:
    virtual ~CellChoices() = default;
    virtual frmChild &Sheet() = 0;
    virtual qint32 Row() const = 0;
    virtual qint32 Col() const = 0;
    virtual qint16 Kind() const = 0;
    // The text typed into the cell.
    virtual const QString &Typed() const = 0;
    // The values collected so far.
    virtual QStringList &Entries() = 0;
    // The port numbers of the rows of table 724 an SQL text selects.
    virtual bool OfferPorts(const QString &sql) = 0;
    virtual bool OfferPort(int port) = 0;
    // The pseudo ports of the groups of the tenant of a type (a condition on the group table,
    // StationGroupsOf).
    virtual bool OfferGroups(const QString &typeCondition) = 0;
    // The model's extra port (none: -1).
    virtual int ExtraPort() const = 0;
};
// What a group's sheet offers besides the values of the list kind (after the groups of kinds 87 and
// 17): true when the typed text was one of them, false when the collecting ends without; nothing to
// go on with what the list kind adds.
using CellChoicesProc = std::function<std::optional<bool>(CellChoices &choices)>;
inline constexpr auto CellChoiceRules = GroupHooks<CellChoicesProc>::Of<struct CellChoiceRulesTag>;
// The values of a list kind that a group owns (a list of its groups or of its own entries), on
// whatever sheet a cell opens it, registered by the kind's number (RegisterGroupCellRules' listKinds):
// `values` in place of the ports of the kind's LineType row, `extras` after them and before what the
// sheet's group adds (CellChoiceRules). Each answers as a CellChoicesProc; a kind no group registers
// offers the ports of its LineType row alone.
struct ListKindRule {
    CellChoicesProc values = {};
    CellChoicesProc extras = {};
};
// Replaces what was registered for the kind before and returns it, so that a test can put it back.
ListKindRule RegisterListKind(qint16 kind, ListKindRule rule);
// What is registered for the kind; nothing while no group is registered.
ListKindRule ListKindOf(qint16 kind);
// Whether a group's sheet shows and stores the tenant-1 number of a port whatever tenant it shows.
using TenantOneNumbersProc = std::function<bool(qint16 mmc)>;
inline constexpr auto TenantOneNumbers = GroupHooks<TenantOneNumbersProc>::Of<struct TenantOneNumbersTag>;

// Checks the typed text of cell (row, col) against the allowed values of list kind `kind` (those a
// group registers, ListKindRule; GroupPortsKind and BlockBPortsKind: the ports of a block; any other:
// the ports of the device types of the LineType row `kind`, with the extra entries of some kinds and
// sheets). A typed allowed value
// is accepted at once. Otherwise the cell is emptied and the popup offers the values: the chosen one
// is written into the cell; closing without a choice puts OldCellText back and sets CellEditAccepted
// to 0; with no allowed value at all, message 2023 (title 2024), the cell stays empty and
// CellEditAccepted becomes 0. A sheet that stores and shows the tenant-1 number of a port whatever
// tenant it shows (TenantOneNumbers) offers tenant-1 numbers.
void ShowCellSelection(frmChild &sheet, qint16 kind, const QString &typed, qint32 row, qint32 col);

// The popup offering `entries`, the first one marked (Enter takes the entry the list shows marked),
// placed beside the tree pane and shown modally: the entry chosen, or "" when it was closed without
// a choice (CellSelectionResult holds the same).
QString ChooseCellEntry(frmChild &sheet, const QStringList &entries);

// The second half of ShowCellSelection, for a cell whose allowed values are `entries` and whose typed
// text is not among them: the cell is emptied and the popup offers the entries (the first one marked,
// so that Enter takes it), or message 2023 when there is none.
void ShowCellChoices(frmChild &sheet, const QStringList &entries, qint32 row, qint32 col);
