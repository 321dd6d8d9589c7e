// The pick-list popup and the check of a typed value against the allowed values of a list kind.
#include "sheet/rules/CellSelection.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Forms.h"
#include "platform/ui/TitleRoom.h"
#include "platform/ui/Ui.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/ModelKeys.h"
#include "shell/common/NotSet.h"

#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>

#include <utility>

namespace {
// Checks the text typed into a cell against the values its list kind allows and, when it is none
// of them, has the user pick one. ShowCellSelection has a SelectionList run through the sources of
// values in a fixed order, ending at the first match; without a match, the values collected on the
// way become the entries of the modal popup. The popup hands its choice back through the global
// CellSelectionResult, which ShowCellChoices writes into the cell, and a refused edit is reported
// through CellEditAccepted. Groups take part through the rules registered for a list kind and for
// a sheet.
const ui::FormRegistration cellSelectionForm{frmCellSelection::staticMetaObject, nullptr, ui::WithParent<frmCellSelection>};

// Twips per pixel at 96 dpi (1440 / 96). Sizes are divided as integers, so 2310 becomes 154 pixels
// and 100 becomes 6.
constexpr int kTwips = 15;

// Collects the allowed values; stops as soon as the typed text is one of them.
class SelectionList : public CellChoices {
public:
    SelectionList(frmChild &sheet, qint16 kind, const QString &typed, qint32 row, qint32 col)
        : sheet_(sheet), kind_(kind), typed_(typed), row_(row), col_(col)
    {
        tenant_ = rules::SelectorIndex(sheet.cboTenant);
        // May be empty for a model: ExtraPort then answers -1 and OfferGroups offers nothing.
        ports_ = NumberingPortsOf(SystemModel);
        mmc_ = sheet.MmcNumber();
    }

    // true when the typed text was accepted (or written into the cell by a group's list kind).
    bool Build()
    {
        // The mmc_no column of LineType is searched with the list kind here, not with the sheet's
        // own number in mmc_.
        const QString criteria = QStringLiteral("mmc_no = ") + QString::number(kind_);
        lineTypes_ = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM LineType WHERE ") + criteria, dao::Dynaset);
        bool lineTypeFound = false;
        lineTypes_.FindFirst(criteria);
        while (!lineTypes_.NoMatch()) {
            if (rules::RowApplies(lineTypes_)) {
                lineTypeFound = true;
                // Leaves before FindNext, so that lineTypes_ still stands on the row found:
                // MainList reads its columns.
                break;
            }
            lineTypes_.FindNext(criteria);
        }
        // Extras runs only when MainList ended without a match. Both must be through before
        // lineTypes_ is closed.
        const bool done = MainList(lineTypeFound) || Extras();
        lineTypes_.Close();
        return done;
    }

    // Complete only after Build returned false; a match leaves whatever was collected up to it.
    QStringList entries;

    frmChild &Sheet() override { return sheet_; }
    qint32 Row() const override { return row_; }
    qint32 Col() const override { return col_; }
    qint16 Kind() const override { return kind_; }
    const QString &Typed() const override { return typed_; }
    QStringList &Entries() override { return entries; }
    int ExtraPort() const override { return ports_ ? ports_->extraPort : -1; }

private:
    // A sheet may show and store tenant-1 numbers whatever tenant it shows.
    QString TenantField() const
    {
        // A sheet with no rule counts as false and follows the tenant selector: index 1 then reads
        // tenant2_no.
        const TenantOneNumbersProc tenantOne = TenantOneNumbers().For(mmc_);
        const bool keys = tenantOne && tenantOne(mmc_);
        return tenant_ == 0 || keys ? QStringLiteral("tenant1_no") : QStringLiteral("tenant2_no");
    }

    // One port number: true when it equals the typed text; otherwise added when not blank.
    bool Offer(const QString &number)
    {
        // Compared as exact text and before the blank test, so an empty typed text is accepted by
        // a port with a blank number.
        if (number == typed_)
            return true;
        if (!number.isEmpty())
            entries << number;
        return false;
    }

    bool OfferPorts(const QString &sql) override
    {
        dao::Recordset rs = OpenSheetRows(sql);
        if (!rs.IsOpen())
            return false; // nothing to offer
        for (; !rs.EOF(); rs.MoveNext())
            if (Offer(StoredText(rs.Value(TenantField()))))
                return true;
        return false;
    }

    bool OfferPort(int port) override
    {
        return OfferPorts(QStringLiteral("SELECT * FROM 724 WHERE port_no = ") + QString::number(port));
    }

    bool OfferGroups(const QString &typeCondition) override
    {
        if (!ports_)
            return false;
        // Group n has its number at port groupBase + n: with a base of 500, group 3 is looked up
        // at port 503. No group list counts as an empty one.
        for (const int group : StationGroupsOf(qint16(tenant_), typeCondition).value_or(QList<int>()))
            if (OfferPort(ports_->groupBase + group))
                return true;
        return false;
    }

    // The numbered ports from `first` up to (not including) `end`.
    bool OfferBlock(int first, int end)
    {
        // A block without a positive start or with no ports in it offers nothing. A block from 100
        // to 103 offers ports 100, 101 and 102.
        if (first <= 0 || end <= first)
            return false;
        return OfferPorts(QStringLiteral("SELECT * FROM 724 WHERE port_no >= ") + QString::number(first) +
                          QStringLiteral(" and port_no < ") + QString::number(end) + QStringLiteral(" ORDER BY port_no"));
    }

    // The two block kinds are settled first, then a registered `values` rule. An answer of false
    // from that rule is final too: the LineType row is skipped, though Extras still follows. Only
    // a rule that answers nothing lets the row be read.
    bool MainList(bool lineTypeFound)
    {
        switch (kind_) {
        case GroupPortsKind: return OfferBlock(GroupPortBase(), BlockBPortBase());
        case BlockBPortsKind: return OfferBlock(BlockBPortBase(), FeaturePortBase());
        default: break;
        }
        if (const CellChoicesProc values = ListKindOf(kind_).values)
            if (const std::optional<bool> done = values(*this))
                return *done;
        if (!lineTypeFound)
            return false;
        // Column 1 holds the number of devices and the devices start at column 2: a count of 3
        // reads columns 2 to 4. The FieldCount test stops a count larger than the row has columns
        // for.
        const int count = dao::IsNull(lineTypes_.Value(1)) ? 0 : runtime::CInt(lineTypes_.Value(1));
        for (int i = 1; i <= count && i + 1 < lineTypes_.FieldCount(); ++i) {
            if (dao::IsNull(lineTypes_.Value(i + 1)))
                continue;
            // The row's device number is translated for the current model; a device without a
            // counterpart is passed over.
            const std::optional<int> device = NumberingDeviceOf(SystemModel, runtime::CInt(lineTypes_.Value(i + 1)));
            if (!device)
                continue;
            if (OfferPorts(QStringLiteral("SELECT * FROM 724 WHERE device = ") + QString::number(*device)))
                return true;
        }
        return false;
    }

    // The list kind's rule is asked before the sheet's group. If it answers at all, even with
    // false, the group's rule is not asked.
    bool Extras()
    {
        if (const CellChoicesProc extras = ListKindOf(kind_).extras)
            if (const std::optional<bool> done = extras(*this))
                return *done;
        if (const CellChoicesProc extras = CellChoiceRules().For(mmc_))
            if (const std::optional<bool> done = extras(*this))
                return *done;
        return false;
    }

    frmChild &sheet_;
    qint16 kind_;
    QString typed_;
    qint32 row_;
    qint32 col_;
    qint16 tenant_ = 0;
    qint16 mmc_ = 0;
    std::optional<NumberingPorts> ports_;
    dao::Recordset lineTypes_;
};

QHash<qint16, ListKindRule> &ListKinds()
{
    // Created on the first call, so a kind can be registered even while other files' static
    // objects are still being set up.
    static QHash<qint16, ListKindRule> kinds;
    return kinds;
}

} // namespace

ListKindRule RegisterListKind(qint16 kind, ListKindRule rule)
{
    // An unregistered kind gives a rule with two empty functions; putting that back later has the
    // same effect as no registration.
    ListKindRule before = ListKinds().value(kind);
    ListKinds().insert(kind, std::move(rule));
    return before;
}

ListKindRule ListKindOf(qint16 kind)
{
    if (!AnyGroupRegistered())
        return {};
    return ListKinds().value(kind);
}

frmCellSelection::frmCellSelection(QWidget *parent) : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmCellSelection"));
    setModal(true);
    setFixedSize(2310 / kTwips, 2475 / kTwips);
    setWindowTitle(GetLangText(160));
    ui::WidenToTitle(*this); // the list grows with the window
    lstCellItem = new QListWidget(this);
    lstCellItem->setObjectName(QStringLiteral("lstCellItem"));
    lstCellItem->setGeometry(0, 0, width() - 15 / kTwips, 2460 / kTwips);
    // Sorted as text, not by value: "10" stands before "9".
    lstCellItem->setSortingEnabled(true);
    // The list has the focus and would handle keys before the dialog sees them.
    lstCellItem->installEventFilter(this);
    connect(lstCellItem, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { Choose(item ? item->text() : QString()); });
}

QStringList frmCellSelection::Entries() const
{
    QStringList list;
    for (int i = 0; i < lstCellItem->count(); ++i)
        list << lstCellItem->item(i)->text();
    return list;
}

void frmCellSelection::Choose(const QString &entry)
{
    if (closing_)
        return;
    // Set before done(), because hiding the window can deactivate it, and event() would then call
    // Choose again and overwrite the choice with an empty text.
    closing_ = true;
    CellSelectionResult = entry;
    done(entry.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
}

void frmCellSelection::HandleKey(QKeyEvent *event)
{
    const QString text = event->text();
    const int code =
        text.size() == 1 ? text.at(0).unicode() : (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ? 13 : 0);
    if (code == 13 || code == 32) {
        QListWidgetItem *item = lstCellItem->currentItem();
        // A current entry that is not marked does not count as chosen; the popup then closes
        // without a choice.
        Choose(item && item->isSelected() ? item->text() : QString());
    } else if (code >= '0' && code <= '9') {
        // Qt joins digits typed in quick succession, so 2 and then 0 goes to the first entry
        // beginning with "20".
        lstCellItem->keyboardSearch(text);
    } else if (code == 33 || code == 34 || code == 35 || code == 36 || code == 38 || code == 40) {
        // ignored
    } else if (code != 0 || event->key() == Qt::Key_Escape) {
        // Any other character, such as a letter, closes the popup without a choice.
        Choose(QString());
    }
    // keys that type nothing (cursor keys, Shift...) move in the list as usual
}

// The base class is not called, so its own Enter and Escape handling cannot close the dialog past
// Choose.
void frmCellSelection::keyPressEvent(QKeyEvent *event)
{
    HandleKey(event);
}

bool frmCellSelection::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lstCellItem && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        const bool typesSomething = (text.size() == 1 && text.at(0).unicode() >= 32) || key->key() == Qt::Key_Return ||
                                    key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape;
        if (typesSomething) {
            HandleKey(key);
            // Consumed, so that the list does not act on the same key a second time.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool frmCellSelection::event(QEvent *event)
{
    if (event->type() == QEvent::WindowDeactivate && isVisible())
        Choose(QString()); // losing the focus closes the popup without a choice
    return QDialog::event(event);
}

void ShowCellSelection(frmChild &sheet, qint16 kind, const QString &typed, qint32 row, qint32 col)
{
    SelectionList list(sheet, kind, typed, row, col);
    if (list.Build())
        return;
    ShowCellChoices(sheet, list.entries, row, col);
}

QString ChooseCellEntry(frmChild &sheet, const QStringList &entries)
{
    // The popup has a parent that may destroy it while exec() runs its own event loop. The
    // QPointer then turns null, and the delete below does nothing instead of freeing it twice.
    QPointer<frmCellSelection> popup = ui::MakeForm<frmCellSelection>(MainForm ? MainForm.data() : &sheet).release();
    popup->lstCellItem->addItems(entries);
    // The entry the list shows marked is the one Enter takes: the first until the user moves.
    popup->lstCellItem->setCurrentRow(0);
    if (MainForm) {
        // Global coordinates, as the popup is a window of its own: 6 pixels right of the pane and
        // 100 below its top. Without the pane it keeps its default place.
        if (QWidget *pane = MainForm->findChild<QWidget *>(QStringLiteral("picForm")))
            popup->move(pane->mapToGlobal(QPoint(0, 0)).x() + pane->width() + 100 / kTwips,
                        pane->mapToGlobal(QPoint(0, 0)).y() + 1500 / kTwips);
    }
    // Cleared first, so that a popup that ends without passing through Choose does not return the
    // choice of an earlier one.
    CellSelectionResult.clear();
    popup->exec();
    delete popup.data();
    return CellSelectionResult;
}

void ShowCellChoices(frmChild &sheet, const QStringList &entries, qint32 row, qint32 col)
{
    grid::FlexGrid &g = *sheet.grdForm;
    g.SetTextMatrix(row, col, QString());
    if (entries.isEmpty()) {
        ui::MsgBox(GetLangText(2023), ui::vbCritical, GetLangText(2024));
        CellEditAccepted = vbFalse;
        return;
    }
    if (!ChooseCellEntry(sheet, entries).isEmpty()) {
        g.SetTextMatrix(row, col, CellSelectionResult);
    } else {
        // OldCellText must already hold the text from before the edit, as the cell itself was
        // emptied above.
        g.SetTextMatrix(row, col, OldCellText);
        CellEditAccepted = vbFalse;
    }
}
