// The lower half of the link set-up dialog: the list of stored sites of the chosen kind (grdModem),
// the entry of a new site (grdLan), and Apply, Find, Update, Delete and Add.
#include "link/setup/LinkSites.h"
#include "link/setup/frmLink.h"

#include "platform/grid/FlexGrid.h"
#include "platform/registry/Registry.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/Ui.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/SettingsKeys.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using runtime::SkipOnError;
using runtime::Trim;

namespace {

using runtime::CrLf;
// Line feed first, the reverse order of CrLf; only the question in cmdDelete_Click uses it.
const QString LfCr = QStringLiteral("\n\r");

// Enter, Escape and Back have the same value as a key code in grdModem_KeyDown and as a character
// in the KeyPressEdit handlers, so one set of constants serves both.
constexpr int KeyEnter = 13;
constexpr int KeyEscape = 27;
constexpr int KeyBack = 8;
// The arrows are key codes only; as a character, 37 would be a percent sign. Their values run
// without a gap from KeyLeft to KeyDown, which the range test in grdModem_KeyUp relies on.
constexpr int KeyLeft = 37;
constexpr int KeyUp = 38;
constexpr int KeyRight = 39;
constexpr int KeyDown = 40;

// Texts of this dialog that the design's table lacks (refdata/LangTable/texts_ld.sql).
constexpr qint16 TextSitesNotStored = 9740;
constexpr qint16 TextSiteNotStorable = 9741;
constexpr qint16 TextSitesUnreadable = 9742;

QPushButton *MakeSiteButton(QWidget *parent, const QString &name, int tag, const char *caption)
{
    auto *button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(name);
    // A push button in a QDialog is auto-default unless told otherwise, and Enter could then press
    // it. In this dialog Enter in the list means Apply and Enter in the entry grid means Add.
    button->setAutoDefault(false);
    SetTag(button, tag);
    return button;
}

bool IsDigitKey(int key)
{
    return key >= '0' && key <= '9';
}

} // namespace

// Creates the widgets, then lays them out, then connects them. Each widget has the dialog or one
// of its frames as parent, so Qt deletes it with the dialog and the lambdas may capture this.
// Texts and column widths come later, in LayOutSiteGrids.
void frmLink::BuildLowerHalf()
{
    fraTel = new QGroupBox(this);
    fraTel->setObjectName(QStringLiteral("fraTel"));
    grdModem = new grid::FlexGrid(fraTel);
    grdModem->setObjectName(QStringLiteral("grdModem"));
    // Columns are the row number, the name and the site number. Row 0 holds the captions, so a
    // list of one row is an empty list and site rows count from 1.
    grdModem->SetCols(3);
    grdModem->SetRows(1);
    grdModem->SetFixedRows(1);
    grdModem->SetFixedCols(1);
    grdModem->SetEditable(2);
    grdModem->SetRowHeightMin(300);
    grdModem->setMinimumSize(460, 160);
    cmdSelect = MakeSiteButton(fraTel, QStringLiteral("cmdSelect"), 211, "Apply");
    cmdFind = MakeSiteButton(fraTel, QStringLiteral("cmdFind"), 212, "Find");
    cmdUpdate = MakeSiteButton(fraTel, QStringLiteral("cmdUpdate"), 213, "Update");
    cmdDelete = MakeSiteButton(fraTel, QStringLiteral("cmdDelete"), 214, "Delete");
    for (int i = 0; i < 2; ++i) {
        lblTemp[i] = new QLabel(fraTel);
        lblTemp[i]->setObjectName(QStringLiteral("lblTemp(%1)").arg(i));
        lblTemp[i]->setVisible(false);
    }
    auto *telButtons = new QVBoxLayout();
    for (QPushButton *b : {cmdSelect, cmdFind, cmdUpdate, cmdDelete})
        telButtons->addWidget(b);
    telButtons->addStretch();
    auto *telLayout = new QHBoxLayout(fraTel);
    telLayout->addWidget(grdModem, 1);
    telLayout->addLayout(telButtons);

    fraLan = new QGroupBox(this);
    fraLan->setObjectName(QStringLiteral("fraLan"));
    for (int i = 0; i < 2; ++i) {
        lblHelp[i] = new QLabel(fraLan);
        lblHelp[i]->setObjectName(QStringLiteral("lblHelp(%1)").arg(i));
        lblHelp[i]->setStyleSheet(QStringLiteral("color: blue"));
        SetTag(lblHelp[i], i == 0 ? 198 : 207);
        // Hidden for the kinds without a number to dial, keeping its place so the dialog does not jump.
        QSizePolicy policy = lblHelp[i]->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        lblHelp[i]->setSizePolicy(policy);
    }
    grdLan = new grid::FlexGrid(fraLan);
    grdLan->setObjectName(QStringLiteral("grdLan"));
    // This grid has its captions in column 0 instead of a caption row: cell (0, 1) takes the name
    // of the new site and cell (1, 1) its number.
    grdLan->SetRows(2);
    grdLan->SetCols(2);
    grdLan->SetFixedRows(0);
    grdLan->SetFixedCols(1);
    grdLan->SetEditable(2);
    grdLan->SetRowHeightMin(350);
    grdLan->setMinimumSize(460, 60);
    cmdAdd = MakeSiteButton(fraLan, QStringLiteral("cmdAdd"), 215, "Add");
    auto *lanLayout = new QGridLayout(fraLan);
    lanLayout->addWidget(lblHelp[0], 0, 0);
    lanLayout->addWidget(lblHelp[1], 1, 0);
    lanLayout->addWidget(grdLan, 2, 0);
    lanLayout->addWidget(cmdAdd, 2, 1, Qt::AlignTop);

    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(cmdFind, &QPushButton::clicked, this, [this] { cmdFind_Click(); });
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });

    grdModem->Click = [this] { grdModem_Click(); };
    grdModem->DblClick = [this] { grdModem_DblClick(); };
    // The key is passed by reference, so a handler can swallow it by setting it to 0, as the
    // KeyPressEdit handlers do.
    grdModem->KeyDown = [this](int &key, int shift) { grdModem_KeyDown(key, shift); };
    grdModem->KeyUp = [this](int &key, int shift) { grdModem_KeyUp(key, shift); };
    grdModem->BeforeEdit = [this](int r, int c, bool &cancel) { grdModem_BeforeEdit(r, c, cancel); };
    grdModem->KeyPressEdit = [this](int r, int c, int &key) { grdModem_KeyPressEdit(r, c, key); };
    grdModem->AfterEdit = [this](int r, int c) { grdModem_AfterEdit(r, c); };
    grdLan->BeforeEdit = [this](int r, int c, bool &cancel) { grdLan_BeforeEdit(r, c, cancel); };
    grdLan->KeyPressEdit = [this](int r, int c, int &key) { grdLan_KeyPressEdit(r, c, key); };
    grdLan->AfterEdit = [this](int r, int c) { grdLan_AfterEdit(r, c); };

    // No site row is chosen yet; the buttons come on with a click on a site row or a key in the
    // list.
    SetSiteButtons(false);
}

// Sets captions, widths and alignments of both grids and fills the list in between. Column widths
// are in twips, widget sizes in pixels, hence the conversions with TwipsPerPixel.
void frmLink::LayOutSiteGrids()
{
    const QString numberCaption = GetLangTextOrEmpty(CurrentLinkKind == 2 ? 216 : 210);
    SkipOnError([&] {
        grdModem->SetColWidth(0, 500);
        grdModem->SetColWidth(1, 3950);
        grdModem->SetColWidth(2, 2000);
        grdModem->SetTextMatrix(0, 0, GetLangTextOrEmpty(8344));
        grdModem->SetTextMatrix(0, 1, GetLangTextOrEmpty(199));
        grdModem->SetTextMatrix(0, 2, numberCaption);
        for (int col = 0; col < 3; ++col)
            grdModem->SetColAlignment(col, grid::AlignCenterCenter);
    });
    // Has to follow the loop above: FillSiteList aligns the name and number columns to the left
    // when there are sites, and centring the columns afterwards would undo that.
    FillSiteList();
    SkipOnError([&] {
        // The caption column is as wide as the longest caption it may show.
        const QFontMetrics metrics(grdLan->font());
        // The lower limit in twips. Each caption counts with its pixel width plus 12 for margins,
        // so a text of 88 pixels asks for 100 pixels, converted to twips.
        int captionWidth = 1200;
        for (qint16 text : {199, 210, 216})
            captionWidth =
                std::max(captionWidth, (metrics.horizontalAdvance(GetLangTextOrEmpty(text)) + 12) * grid::TwipsPerPixel);
        grdLan->SetColWidth(0, captionWidth);
        grdLan->SetColWidth(1, 5500);
        // Widens the grid until both columns fit, with 4 pixels to spare; a minimum width that is
        // already larger stays.
        grdLan->setMinimumWidth(std::max(grdLan->minimumWidth(), (captionWidth + 5500) / grid::TwipsPerPixel + 4));
        grdLan->SetTextMatrix(0, 0, GetLangTextOrEmpty(199));
        grdLan->SetTextMatrix(1, 0, numberCaption);
        grdLan->SetColAlignment(0, grid::AlignCenterCenter);
        grdLan->SetColAlignment(1, grid::AlignCenterCenter);
        grdLan->SetRow(0);
        grdLan->SetCol(0);
    });
}

// Switches Apply, Delete and Update together. Find is left out because it depends on the length of
// the list, which FillSiteList judges.
void frmLink::SetSiteButtons(bool enabled)
{
    cmdSelect->setEnabled(enabled);
    cmdDelete->setEnabled(enabled);
    cmdUpdate->setEnabled(enabled);
}

void frmLink::FollowSiteCell(int row, int col)
{
    lblTemp[0]->setText(grdModem->TextMatrix(row, 1));
    lblTemp[1]->setText(grdModem->TextMatrix(row, 2));
    OldSiteCellText = grdModem->TextMatrix(row, col);
}

// Site kinds and link kinds number the two sorts of link the other way round: a modem is link kind
// 1 but site kind 2. The result is meant for the table calls; CurrentSiteNumber and SharedNumber
// take DialogLinkKind instead.
quint8 frmLink::SelectedSiteKind() const
{
    if (optLink[1]->isChecked())
        return ModemSiteKind;
    if (optLink[2]->isChecked())
        return LanSiteKind;
    return 0;
}

void frmLink::ShowSiteError(const QString &description)
{
    ui::MsgBox(GetLangTextOrEmpty(TextSitesUnreadable) + CrLf + description, ui::vbExclamation);
}

// Reloads the list from the table for DialogLinkKind, so list edits not yet stored with Update are
// lost. It then looks up the current site by number to refill its labels, sorts by name and puts
// the cursor on the caption row.
void frmLink::FillSiteList()
{
    if (DialogLinkKind != 1 && DialogLinkKind != 2) {
        grdModem->SetRows(1);
        return;
    }
    const quint8 kind = DialogLinkKind;
    const QString caption = GetLangTextOrEmpty(kind == 1 ? 210 : 216);
    SkipOnError([&] {
        grdModem->SetTextMatrix(0, 2, caption);
        grdLan->SetTextMatrix(1, 0, caption);
    });
    Label4->setText(caption);

    QList<StoredSite> sites;
    try {
        sites = LoadSites(LinkInfoDb, SiteKindOfLink(kind));
    } catch (const runtime::RuntimeError &e) {
        // The table could not be read: show an empty list and leave the shared numbers alone.
        grdModem->SetRows(1);
        lblAddr->clear();
        lblTel->clear();
        cmdFind->setEnabled(false);
        ShowSiteError(e.Description());
        return;
    }
    if (sites.isEmpty()) {
        grdModem->SetRows(1);
        // Cleared along with the shared number, so the lookup below finds nothing and the labels
        // go blank. The registry value is not touched here, unlike in cmdDelete_Click.
        CurrentSiteNumber[kind].clear();
        SharedNumber(kind).clear();
    } else {
        grdModem->SetRows(int(sites.size()) + 1);
        for (int i = 0; i < sites.size(); ++i) {
            grdModem->SetTextMatrix(i + 1, 0, QString::number(i + 1));
            grdModem->SetTextMatrix(i + 1, 1, sites[i].name);
            grdModem->SetTextMatrix(i + 1, 2, sites[i].number);
        }
    }

    const QString &current = CurrentSiteNumber[kind];
    // Points into sites, which must therefore stay unchanged until the labels are set. If two
    // sites share the number, the first one loaded gives the name.
    const StoredSite *currentSite = nullptr;
    if (!current.isEmpty()) {
        for (const StoredSite &site : sites) {
            if (site.number == current) {
                currentSite = &site;
                break;
            }
        }
    }
    if (currentSite) {
        lblAddr->setText(Trim(currentSite->name));
        lblTel->setText(current);
    } else {
        // Only the labels are blanked; a number that matches no stored site stays in
        // CurrentSiteNumber.
        lblAddr->clear();
        lblTel->clear();
    }

    if (!sites.isEmpty()) {
        SkipOnError([&] {
            grdModem->SetColAlignment(1, grid::AlignLeftCenter);
            grdModem->SetColAlignment(2, grid::AlignLeftCenter);
            // The caption cells are centred one by one, since the column alignment just set would
            // otherwise put them to the left as well.
            for (int col = 1; col <= 2; ++col) {
                grdModem->SetRow(0);
                grdModem->SetCol(col);
                grdModem->SetCellAlignment(grid::AlignCenterCenter);
            }
            const int last = grdModem->Rows() - 1;
            // The name column from row 1 to the last is selected before the sort, which leaves the
            // caption row out.
            grdModem->Select(1, 1, last, 1);
            grdModem->SetSort(grid::SortGenericAscending);
            // The numbers written while filling belong to the load order. Sites loaded as 1 B, 2 A
            // are sorted to A, B and need the numbers 1, 2 again.
            for (int row = 1; row <= last; ++row)
                grdModem->SetTextMatrix(row, 0, QString::number(row));
        });
    }
    SkipOnError([&] {
        // With the cursor on the caption row, Apply and Delete have no site to act on until the
        // user picks one.
        grdModem->SetRow(0);
        grdModem->SetCol(0);
    });
    // Rows() counts the caption row: 10 sites make 11 rows and leave Find off, 11 sites make 12
    // and turn it on.
    cmdFind->setEnabled(grdModem->Rows() > 11);
}

// Changes the labels and CurrentSiteNumber only; the shared number is left as it is. Enter in the
// list comes here too.
void frmLink::cmdSelect_Click()
{
    const int row = grdModem->Row();
    if (row < 1 || row >= grdModem->Rows())
        return; // the caption row is no site
    lblAddr->setText(grdModem->TextMatrix(row, 1));
    lblTel->setText(grdModem->TextMatrix(row, 2));
    if (DialogLinkKind == 1 || DialogLinkKind == 2)
        CurrentSiteNumber[DialogLinkKind] = Trim(lblTel->text());
}

void frmLink::CheckNewSiteAddress()
{
    const QString text = grdLan->TextMatrix(1, 1);
    const std::optional<std::array<int, 4>> groups = MaskedIpGroups(text);
    if (!groups) {
        // An incomplete address is dropped without a message, and NewSiteValid keeps its value.
        grdLan->SetTextMatrix(1, 1, QString());
        return;
    }
    for (int i = 0; i < 4; ++i) {
        NewSiteOctets[i] = qint16((*groups)[i]);
        if ((*groups)[i] > 255) {
            ui::MsgBox(GetLangTextOrEmpty(2025) + QStringLiteral(" 0 ") + GetLangTextOrEmpty(2026) + QStringLiteral(" 255 ") +
                           GetLangTextOrEmpty(2027),
                       ui::vbCritical, GetLangTextOrEmpty(2028));
            grdLan->SetTextMatrix(1, 1, QString());
            // Blocks cmdAdd_Click until the next edit in the entry grid ends, when
            // grdLan_AfterEdit sets it back to -1.
            NewSiteValid = 0;
            return;
        }
    }
}

void frmLink::cmdAdd_Click()
{
    // Text still in the cell editor reaches the cell, and passes its check, before Add reads it.
    if (grdLan->IsEditing())
        grdLan->CommitEdit();
    // Tested after the commit above, because the check of the committed address may just have set
    // it to 0.
    if (NewSiteValid != -1)
        return;
    const quint8 kind = SelectedSiteKind();
    if (kind == 0)
        return;
    SkipOnError([&] {
        grdLan->SetRow(0);
        grdLan->SetCol(0);
    });
    const QString name = Trim(grdLan->TextMatrix(0, 1));
    if (name.isEmpty()) {
        ui::MsgBox(GetLangTextOrEmpty(2005), ui::vbInformation);
        return;
    }
    QString number = Trim(grdLan->TextMatrix(1, 1));
    if (number.isEmpty()) {
        ui::MsgBox(GetLangTextOrEmpty(2000), ui::vbInformation);
        return;
    }
    if (kind == LanSiteKind) {
        const std::optional<std::array<int, 4>> groups = MaskedIpGroups(number);
        bool inRange = groups.has_value();
        for (int i = 0; inRange && i < 4; ++i)
            inRange = (*groups)[i] <= 255;
        if (!inRange) {
            CheckNewSiteAddress(); // tells the user and empties the cell
            return;
        }
        for (int i = 0; i < 4; ++i)
            NewSiteOctets[i] = qint16((*groups)[i]);
        // Rebuilt from the groups, so the table, the label and the shared number all get the same
        // text and not the masked one from the cell.
        number = IpTextOfGroups(*groups);
    }
    if (!IsStorableSite(kind, name, number)) {
        ui::MsgBox(GetLangTextOrEmpty(TextSiteNotStorable), ui::vbInformation);
        return;
    }
    try {
        // A name already stored is allowed once the user confirms it. Any other answer empties the
        // name cell but keeps the number, so only the name has to be typed again.
        if (SiteNameStored(LinkInfoDb, kind, name)) {
            const int answer = ui::MsgBox(GetLangTextOrEmpty(2002) + CrLf + GetLangTextOrEmpty(2004),
                                          ui::vbYesNo | ui::vbQuestion, GetLangTextOrEmpty(2003));
            if (answer != ui::vbYes) {
                grdLan->SetTextMatrix(0, 1, QString());
                return;
            }
        }
        AddStoredSite(LinkInfoDb, kind, name, number);
    } catch (const runtime::RuntimeError &e) {
        ShowSiteError(e.Description());
        return;
    }
    if (ui::MsgBox(GetLangTextOrEmpty(2001), ui::vbYesNo | ui::vbQuestion) == ui::vbYes) {
        lblAddr->setText(name);
        lblTel->setText(number);
        // Indexed by the link kind, not by the site kind in kind. Both numbers must be set before
        // FillSiteList runs, as it finds the current site through CurrentSiteNumber.
        SharedNumber(DialogLinkKind) = number;
        CurrentSiteNumber[DialogLinkKind] = number;
    }
    grdLan->SetTextMatrix(0, 1, QString());
    grdLan->SetTextMatrix(1, 1, QString());
    FillSiteList();
    SetSiteButtons(false);
}

// Writes the list as it stands, edited or not, in place of the stored sites of the kind, then
// brings the labels of the current site into line with it.
void frmLink::cmdUpdate_Click()
{
    const quint8 kind = SelectedSiteKind();
    if (kind == 0)
        return;
    // An edit that cannot be committed stops the update, so the cell is not stored with a text the
    // user has not finished.
    if (grdModem->IsEditing() && !grdModem->CommitEdit())
        return;
    QList<StoredSite> sites;
    // Every row is tested before anything is written: one row that cannot be stored ends the
    // update with the table untouched, and the message names that row.
    for (int row = 1; row < grdModem->Rows(); ++row) {
        StoredSite site{Trim(grdModem->TextMatrix(row, 1)), Trim(grdModem->TextMatrix(row, 2))};
        if (!IsStorableSite(kind, site.name, site.number)) {
            ui::MsgBox(GetLangTextOrEmpty(TextSiteNotStorable) + CrLf + GetLangTextOrEmpty(8344) + QString::number(row) +
                           QStringLiteral(" : ") + site.name,
                       ui::vbInformation);
            return;
        }
        sites.append(site);
    }
    try {
        ReplaceStoredSites(LinkInfoDb, kind, sites);
    } catch (const runtime::RuntimeError &e) {
        ui::MsgBox(GetLangTextOrEmpty(TextSitesNotStored) + CrLf + e.Description(), ui::vbExclamation);
        return;
    }

    // The current site among the sites as now stored: by name first, then by number.
    const QString addr = Trim(lblAddr->text());
    const QString tel = Trim(lblTel->text());
    // The name finds a site whose number was edited, and the new number goes into lblTel. A site
    // that was renamed is caught by the second loop through its number. If both were changed, the
    // labels are cleared.
    for (const StoredSite &site : sites) {
        if (!addr.isEmpty() && site.name.compare(addr, Qt::CaseInsensitive) == 0) {
            lblTel->setText(site.number);
            return;
        }
    }
    for (const StoredSite &site : sites) {
        if (!tel.isEmpty() && site.number.compare(tel, Qt::CaseInsensitive) == 0) {
            lblAddr->setText(site.name);
            return;
        }
    }
    lblAddr->clear();
    lblTel->clear();
}

void frmLink::cmdDelete_Click()
{
    const quint8 kind = SelectedSiteKind();
    if (kind == 0 || grdModem->Row() < 1)
        return; // the caption row is no site
    // Name and number come from the hidden labels that FollowSiteCell keeps, so these must match
    // the row under the cursor; the click and arrow key handlers see to that.
    const QString name = Trim(lblTemp[0]->text());
    const QString number = Trim(lblTemp[1]->text());
    const QString question = GetLangTextOrEmpty(2243) + QStringLiteral(" : ") + lblTemp[0]->text() + LfCr +
                             GetLangTextOrEmpty(2244) + QStringLiteral(" : ") + lblTemp[1]->text() + LfCr + LfCr +
                             GetLangTextOrEmpty(2245);
    if (ui::MsgBox(question, ui::vbYesNo | ui::vbQuestion, GetLangTextOrEmpty(2246)) != ui::vbYes)
        return;
    try {
        // Only the kind and the name select what is deleted; the number appears in the question
        // but is not passed on.
        DeleteStoredSitesNamed(LinkInfoDb, kind, name);
    } catch (const runtime::RuntimeError &e) {
        ShowSiteError(e.Description());
        return;
    }
    const quint8 linkKind = DialogLinkKind;
    QString &shared = SharedNumber(linkKind);
    if (name == Trim(lblAddr->text()) && number == shared) {
        // shared is a reference to the shared number itself, so this comparison has to come before
        // it is cleared.
        if (CurrentSiteNumber[linkKind] == shared)
            CurrentSiteNumber[linkKind].clear();
        shared.clear();
        SetRegistryValue(HKEY_LOCAL_MACHINE, COMMSETUP, NumberValueName(linkKind), QString());
    }
    FillSiteList();
    SetSiteButtons(false);
}

void frmLink::cmdFind_Click()
{
    // Cancel and an empty entry are treated alike: nothing is searched.
    const QString wanted = ui::InputBox(GetLangTextOrEmpty(2364), GetLangTextOrEmpty(175));
    if (wanted.isEmpty())
        return;
    int row = grdModem->FindRow(wanted, 1, 1, false, false);
    // Yes looks for the next match below, any other answer stays on the row shown. When no further
    // match exists, the message appears and the cursor remains where it was before the search.
    while (true) {
        if (row < 0) {
            ui::MsgBox(GetLangTextOrEmpty(2247), ui::vbInformation, GetLangTextOrEmpty(2250));
            return;
        }
        const QString found =
            grdModem->TextMatrix(row, 1) + QStringLiteral(" : ") + grdModem->TextMatrix(row, 2) + CrLf + GetLangTextOrEmpty(2251);
        if (ui::MsgBox(found, ui::vbYesNo | ui::vbQuestion) != ui::vbYes)
            break;
        row = grdModem->FindRow(wanted, row + 1, 1, false, false);
    }
    grdModem->SetRow(row);
    grdModem->SetCol(1);
    grdModem->ShowCell(row, 1);
}

// ---------------------------------------------------------------- the list

void frmLink::grdModem_Click()
{
    const int row = grdModem->Row();
    const int col = grdModem->Col();
    if (row < 0 || col < 0)
        return;
    FollowSiteCell(row, col);
    // A click on the caption row turns the buttons off again.
    SetSiteButtons(row >= 1);
}

void frmLink::grdModem_DblClick()
{
    grdModem->EditCell();
}

// Runs before the grid moves its cursor, so for an arrow key it works out the cell the cursor will
// reach and follows that one. grdModem_KeyUp repeats this with the real position.
void frmLink::grdModem_KeyDown(int &keyCode, int shift)
{
    // Any key enables the buttons, even on the caption row; Apply and Delete test the row
    // themselves.
    SetSiteButtons(true);
    const int row = grdModem->Row();
    const int col = grdModem->Col();
    const int last = grdModem->Rows() - 1;
    if (row < 0 || col < 0)
        return;
    switch (keyCode) {
    case KeyEnter: cmdSelect_Click(); break;
    // Left and right stay in the same row, so the hidden labels need no change. The column is held
    // between 1 and 2, as column 0 has only row numbers.
    case KeyLeft: OldSiteCellText = grdModem->TextMatrix(row, col <= 1 ? 1 : col - 1); break;
    case KeyRight: OldSiteCellText = grdModem->TextMatrix(row, col >= 2 ? 2 : col + 1); break;
    case KeyUp:
    case KeyDown: {
        int target = keyCode == KeyUp ? row - 1 : row + 1;
        // Keeps the target on a site row: Up from row 1 gives 0 and is raised to 1. With an empty
        // list last is 0, and the lower limit drops to 0 too, since std::clamp needs a lower limit
        // no greater than the upper.
        target = std::clamp(target, std::min(1, last), last);
        FollowSiteCell(target, col);
        break;
    }
    default: break;
    }
}

void frmLink::grdModem_KeyUp(int &keyCode, int shift)
{
    // After the grid has moved its cursor: the labels and the old text follow the cell under it.
    if (keyCode < KeyLeft || keyCode > KeyDown)
        return;
    const int row = grdModem->Row();
    const int col = grdModem->Col();
    if (row < 0 || col < 0)
        return;
    FollowSiteCell(row, col);
}

void frmLink::grdModem_BeforeEdit(int row, int col, bool &cancel)
{
    // Kept for grdModem_AfterEdit, which puts it back when the new text is refused.
    OldSiteCellText = grdModem->TextMatrix(row, col);
}

void frmLink::grdModem_KeyPressEdit(int row, int col, int &keyAscii)
{
    if (keyAscii == KeyEnter || keyAscii == KeyEscape)
        return; // ends the edit
    if (col == 1) {
        // Counts the text as it would be with the key: a name may reach 22 characters, and the key
        // that would make 23 is swallowed.
        if (keyAscii != KeyBack && grdModem->EditTextWithKey(QChar(keyAscii)).size() > 22)
            keyAscii = 0;
        return;
    }
    if (col != 2)
        return;
    if (keyAscii == '.' || keyAscii == KeyBack || IsDigitKey(keyAscii))
        return;
    // A comma, the pause in a dialled number, is accepted for a modem only, and only while the
    // text stays within 21 characters.
    if (optLink[1]->isChecked() && keyAscii == ',' && grdModem->EditTextWithKey(QChar(keyAscii)).size() <= 21)
        return;
    keyAscii = 0;
}

// Accepts the edited text or restores the old one. The change stays in the list; the table gets it
// with Update.
void frmLink::grdModem_AfterEdit(int row, int col)
{
    const QString value = Trim(grdModem->TextMatrix(row, col));
    if (value.isEmpty()) {
        grdModem->SetTextMatrix(row, col, OldSiteCellText);
        return;
    }
    // Within the list a name or number may occur once per column. The comparison ignores outer
    // blanks but not case, so Plant and plant count as two names.
    for (int r = 1; r < grdModem->Rows(); ++r) {
        if (r == row)
            continue;
        const QString other = Trim(grdModem->TextMatrix(r, col));
        if (other == value) {
            ui::MsgBox(GetLangTextOrEmpty(2038) + CrLf + GetLangTextOrEmpty(8344) + QString::number(r) + QStringLiteral(" : ") +
                           other,
                       ui::vbOKOnly, GetLangTextOrEmpty(2024));
            grdModem->SetTextMatrix(row, col, OldSiteCellText);
            return;
        }
    }
    if (optLink[2]->isChecked() && col == 2) {
        // An accepted address is written back in its standard form; one that cannot be read as an
        // address gives a message and the old text returns.
        const std::optional<QString> address = StandardIpText(grdModem->TextMatrix(row, col));
        if (!address) {
            ui::MsgBox(GetLangTextOrEmpty(2006));
            grdModem->SetTextMatrix(row, col, OldSiteCellText);
            return;
        }
        grdModem->SetTextMatrix(row, col, *address);
    }
}

// ---------------------------------------------------------------- the entry of a new site

void frmLink::grdLan_BeforeEdit(int row, int col, bool &cancel)
{
    // Set at the start of each edit, also to empty, because a mask left from the address cell
    // would otherwise apply to the name.
    grdLan->SetEditMask(DialogLinkKind == 2 && row == 1 ? QStringLiteral("###.###.###.###") : QString());
}

void frmLink::grdLan_KeyPressEdit(int row, int col, int &keyAscii)
{
    if (keyAscii == KeyEnter) {
        // The key is swallowed first, as the commit and Add are done right here. A bad address
        // found by the commit sets NewSiteValid to 0, and Add then returns at once.
        keyAscii = 0;
        grdLan->CommitEdit();
        cmdAdd_Click();
        return;
    }
    if (keyAscii == '.' || keyAscii == KeyBack || keyAscii == KeyEscape)
        return;
    // The text as it will be with the key, which takes the place of a selected part.
    const int length = int(grdLan->EditTextWithKey(QChar(keyAscii)).size());
    // A name may reach 51 characters here.
    if (row == 0) {
        if (length > 51)
            keyAscii = 0;
        return;
    }
    // A modem number takes digits and commas up to 21 characters. A LAN address has no test here,
    // since the edit mask shapes it.
    if (row == 1 && DialogLinkKind == 1) {
        if (length > 21 || !(IsDigitKey(keyAscii) || keyAscii == ','))
            keyAscii = 0;
    }
}

void frmLink::grdLan_AfterEdit(int row, int col)
{
    // Reset before the check, which may set it to 0 again. Editing the name after a refused
    // address also lifts the block, but the number cell is empty by then and Add asks for it.
    NewSiteValid = -1;
    if (row == 1 && DialogLinkKind == 2 && !Trim(grdLan->TextMatrix(row, col)).isEmpty())
        CheckNewSiteAddress();
}
