// A change the user takes back after a Save is saved too. In every sheet and selection of the save net
// one cell (the first that takes another value its Save takes and can be given its value again), one
// side of a pair (a partner given and cleared) and a group selector that is a setting of the sheet are
// each changed, saved, changed back and saved again.
// Both Saves must write, and the sheet opened again must not show the change (it may show the value as
// loaded in the form the sheet writes it: a row that had no record shows its defaults).

#include <memory>

namespace {

// Sheets where the road of a cell cannot be taken on a file, with why, beside those whose cells cannot
// be changed at all (NoChangeWhy, a sheet without a data row): a cell whose value as loaded cannot be
// given again, and faults whose mends are still to come.
const QList<Untestable> NoCellRoadWhy = {
    {"", {"308", "309"}, "a cell left empty takes \"None\" and cannot be emptied again"},
    {"FromSystem", {"408", "716/3"}, "a cell left empty takes \"None\" and cannot be emptied again"},
    {"Unusual", {"101", "201"}, "a stored passcode shows masked: no value typed brings it back"},
    {"Unusual",
     {"501",   "512",   "513",   "609", "701/0", "707/0", "708",  "709",    "710",  "714",  "716/0", "716/2",
      "716/3", "730/0", "823/0", "837", "845/0", "7091",  "7092", "8370/0", "8371", "8373", "8374"},
     "the cells that take another value show stored values their own rule refuses (too long, out of range, no "
     "choice): none can be given again"},
    {"Unusual", {"303/0"}, "the key station as loaded has its port on no card: no station typed is taken there"},
    {"Unusual", {"426"}, "the name as loaded is longer than its cell takes"},
    {"Unusual", {"427"}, "the value as loaded (254) is no entry of its cell's list"},
    {"Unusual", {"505"}, "the year as loaded is the none (255), shown empty; an emptied cell is saved as the clock's year"},
    {"Unusual", {"608"}, "the value as loaded is no multiple of 10, which its cell refuses"},
    {"Unusual", {"722"}, "a key's code without a feature name shows as its number, which no list of features offers"},
    {"FromSystem", {"201", "801"}, "a passcode once typed cannot be emptied again"},
    {"Unusual", {"801"}, "a passcode once typed cannot be emptied again"},
    {"Unusual", {"208", "316"}, "the value as loaded is no choice of its cell: the Save refuses it back"},
    {"Unusual", {"303/1"}, "the row as loaded has members but no key station: the Save refuses it back"},
    {"Unusual", {"507"}, "the entry as loaded holds one number of a pair: the Save refuses it back"},
    {"Unusual", {"723"}, "a key's code without a feature name shows as its number, which no list of features offers"},
    {"Unusual", {"731"}, "two records of one card position: the change back gives the row the other's record"},
    {"Unusual", {"765"}, "a packed list of equal texts: the row opened again shows the next entry's equal text"},
};

// Sheets where the road of a group selector that is a setting of the sheet cannot be taken, with why.
const QList<Untestable> NoSelectorRoad = {
    {"Unusual", {"512"}, "an entry of the file holds one number of a pair: the Save refuses the sheet until it is completed"},
};

// The copies of the tables a road compares (the file; on line the system's and the scratch database),
// each named by where it is, taken at `moment`.
using Copies = std::function<QList<QPair<QString, Snapshot>>(const QString &moment)>;

// One road. `change` changes the value and saves it, and says what it changed (nothing when it found
// no change that the Save takes); `back` shows the value as loaded again (false when it cannot);
// `value` reads the value on a sheet (the same one opened again).
struct Road {
    std::function<std::optional<QString>()> change;
    std::function<bool()> back;
    std::function<QString(frmChild &)> value;
};

// Takes the road on the sheet, which `reopen` opens again as the case opens it: the problems found,
// each a line; `taken` tells whether a change was found at all.
QStringList TakeRoad(frmChild &sheet, ui::ScriptedService &ui, const Road &road, const Copies &now,
                     const std::function<frmChild *()> &reopen, bool *taken)
{
    QStringList problems;
    quint8 save = FnSave;
    const QList<QPair<QString, Snapshot>> opened = now(QStringLiteral("opened"));
    const std::optional<QString> what = road.change();
    *taken = what.has_value();
    if (!what)
        return problems;
    const QString changedTo = runtime::Trim(road.value(sheet));
    const QList<QPair<QString, Snapshot>> changed = now(QStringLiteral("changed"));
    if (!road.back())
        return problems << *what + QStringLiteral(": the value as loaded cannot be shown again");
    ui.Clear();
    sheet.ExcutetbrChildFunction(save);
    if (!ui.MsgBoxTexts().isEmpty())
        return problems << *what + QStringLiteral(": the Save after the change back reported: ") +
                               ui.MsgBoxTexts().join(QLatin1Char('|'));
    const QList<QPair<QString, Snapshot>> back = now(QStringLiteral("back"));
    for (qsizetype i = 0; i < opened.size(); ++i) {
        const QString &where = opened[i].first;
        if (Differences(opened[i].second, changed[i].second, {}).isEmpty())
            problems << QStringLiteral("%1: the change was not saved %2").arg(*what, where);
        else if (Differences(changed[i].second, back[i].second, {}).isEmpty())
            problems << QStringLiteral("%1: the change back was not saved %2").arg(*what, where);
    }
    frmChild *again = reopen();
    if (!again)
        problems << *what + QStringLiteral(": the sheet does not open again");
    else if (runtime::Trim(road.value(*again)) == changedTo)
        problems << *what + QStringLiteral(": opened again, the sheet still shows the change");
    return problems;
}

const auto SavedWell = [](frmChild &sheet, ui::ScriptedService &ui) {
    quint8 save = FnSave;
    ui.Clear();
    sheet.ExcutetbrChildFunction(save);
    return ui.MsgBoxTexts().isEmpty();
};

// The road of the sheet's first cell that takes another value and can be given the value it showed
// again (an unusual stored value its own rule refuses cannot, nor a value a rule keeps).
Road CellRoad(frmChild &sheet, ui::ScriptedService &ui)
{
    auto edit = std::make_shared<std::optional<CellEdit>>();
    const auto backAndForth = [&sheet, &ui](const CellEdit &e) {
        return ChangeBack(sheet, ui, e) && EditThrough(sheet, ui, e.row, e.col, runtime::Trim(e.now)) &&
               ShownGrid(sheet).TextMatrix(e.row, e.col) == e.now && SavedWell(sheet, ui);
    };
    return Road{[&sheet, &ui, edit, backAndForth]() -> std::optional<QString> {
                    *edit = ChangeOneCell(sheet, ui, backAndForth);
                    if (!*edit)
                        return std::nullopt;
                    const CellEdit &e = **edit;
                    return QStringLiteral("cell %1,%2 \"%3\" -> \"%4\"").arg(e.row).arg(e.col).arg(e.was, e.now);
                },
                [&sheet, &ui, edit] { return ChangeBack(sheet, ui, **edit); },
                [edit](frmChild &on) { return ShownGrid(on).TextMatrix((*edit)->row, (*edit)->col); }};
}

// The road of the group selector that is a setting of the sheet: the entry beside the one it shows.
Road SelectorRoad(frmChild &sheet, ui::ScriptedService &ui, int other)
{
    QComboBox *box = sheet.cboGroup;
    const int shown = box->currentIndex();
    const QString what = QStringLiteral("the selector's entry \"%1\" -> \"%2\"").arg(box->itemText(shown), box->itemText(other));
    return Road{[&sheet, &ui, box, other, what]() -> std::optional<QString> {
                    box->setCurrentIndex(other);
                    if (box->currentIndex() != other || !SavedWell(sheet, ui))
                        return std::nullopt;
                    return what;
                },
                [box, shown] {
                    box->setCurrentIndex(shown);
                    return box->currentIndex() == shown;
                },
                [](frmChild &on) { return on.cboGroup->currentText(); }};
}

// Sheets whose cell names a partner station, which takes the row's own station in return (typing a
// partner writes both stations): the column of the row's station and of its partner, by MMC.
struct PartnerCells {
    int own;
    int partner;
};
const QMap<qint16, PartnerCells> PairSheets = {{217, {1, 2}}};

// How the user clears a cell: types an empty value, or cuts it (the toolbar's Cut, F4).
enum class Clearing { Emptied, Cut };

// Clears cell (row, col) of the sheet as `how` says: true when it shows nothing afterwards.
bool ClearCell(frmChild &sheet, ui::ScriptedService &ui, int row, int col, Clearing how)
{
    grid::FlexGrid &g = *sheet.grdForm;
    if (how == Clearing::Emptied)
        return EditThrough(sheet, ui, row, col, QString()) && runtime::Trim(g.TextMatrix(row, col)).isEmpty();
    g.Select(row, col);
    quint8 cut = FnCut;
    sheet.ExcutetbrChildFunction(cut);
    return runtime::Trim(g.TextMatrix(row, col)).isEmpty();
}

// The road of one side of a pair: the first row without a partner is given the station of the next
// such row, which takes the first row's station in return, and saved; the change back clears the first
// row's partner as `how` says. Both sides are cleared: the partner's row, opened again, no longer names
// the first row's station.
Road PairRoad(frmChild &sheet, ui::ScriptedService &ui, PartnerCells cells, Clearing how)
{
    auto rows = std::make_shared<QPair<int, int>>(-1, -1); // the row changed, its partner's row
    const auto partnerOf = [cells](const grid::FlexGrid &g, int row) { return runtime::Trim(g.TextMatrix(row, cells.partner)); };
    return Road{[&sheet, &ui, rows, cells, how, partnerOf]() -> std::optional<QString> {
                    grid::FlexGrid &g = *sheet.grdForm;
                    QList<int> free;
                    for (int r = g.FixedRows(); r < g.Rows() && free.size() < 2; ++r)
                        if (partnerOf(g, r).isEmpty() && !runtime::Trim(g.TextMatrix(r, cells.own)).isEmpty())
                            free << r;
                    if (free.size() < 2)
                        return std::nullopt;
                    const auto [row, partner] = std::pair{free[0], free[1]};
                    const QString own = runtime::Trim(g.TextMatrix(row, cells.own));
                    const QString station = runtime::Trim(g.TextMatrix(partner, cells.own));
                    if (!EditThrough(sheet, ui, row, cells.partner, station) || partnerOf(g, partner) != own ||
                        !SavedWell(sheet, ui))
                        return std::nullopt;
                    *rows = {row, partner};
                    return QStringLiteral("station %1 given the partner %2, then %3")
                        .arg(own, station, how == Clearing::Cut ? QStringLiteral("cut") : QStringLiteral("emptied"));
                },
                [&sheet, &ui, rows, cells, how] { return ClearCell(sheet, ui, rows->first, cells.partner, how); },
                [rows, cells](frmChild &on) { return on.grdForm->TextMatrix(rows->second, cells.partner); }};
}

// Takes the roads of the case's sheet, the copies of its tables taken by `now` and the sheet opened
// again by `reopen` (`sheet` follows it): the problems found, and in `skipped` the roads listed as not
// to be taken, with why. Fails the case where the sheet has no cell road and is not listed.
QStringList TakeRoads(frmChild *&sheet, ui::ScriptedService &ui, const NetCase &c, const Copies &now,
                      const std::function<frmChild *()> &reopen, QStringList &skipped)
{
    QStringList problems;
    const auto again = [&] { return sheet = reopen(); };
    if (const std::optional<QString> listed = UntestableReason(c, NoChangeWhy + NoCellRoadWhy)) {
        skipped << QStringLiteral("cell: ") + *listed;
    } else {
        bool taken = false;
        problems << TakeRoad(*sheet, ui, CellRoad(*sheet, ui), now, again, &taken);
        if (!taken)
            ADD_FAILURE() << "MMC " << c.mmc << ": " << NoChangeText(ShownGrid(*sheet)) << " and can be given its value again, "
                          << "and the sheet is not listed";
    }
    if (PairSheets.contains(c.mmc) && sheet) {
        if (const std::optional<QString> listed = UntestableReason(c, NoChangeWhy)) {
            skipped << QStringLiteral("pair: ") + *listed;
        } else {
            for (Clearing how : {Clearing::Emptied, Clearing::Cut}) {
                bool taken = false;
                problems << TakeRoad(*sheet, ui, PairRoad(*sheet, ui, PairSheets.value(c.mmc), how), now, again, &taken);
                if (!taken)
                    problems << QStringLiteral("no station could be given a partner");
            }
        }
    }
    const int other = sheet ? OtherSetting(*sheet) : -1;
    if (other >= 0) {
        if (const std::optional<QString> listed = ListedReason(NoSelectorRoad, c)) {
            skipped << QStringLiteral("selector: ") + *listed;
        } else {
            bool taken = false;
            problems << TakeRoad(*sheet, ui, SelectorRoad(*sheet, ui, other), now, again, &taken);
            if (!taken)
                problems << QStringLiteral("the selector's entry beside the one shown cannot be saved");
        }
    }
    return problems;
}

// What a road needs of the file as the simulated system holds it, by MMC: 512 stores its plan only
// beside a complete entry (with none the plan is stored as 255, whatever the selector shows).
const QMap<qint16, const char *> RoadRows = {
    {512, R"(INSERT INTO "512" VALUES (0, 0, 1, 1))"},
};

class ChangeBackTest : public UnusualFilesTest {};

TEST_P(ChangeBackTest, AChangeTakenBackAfterASaveIsSaved)
{
    const NetCase &c = GetParam();
    if (!FullMatrix() && c.kind != FileKind::FromSystem)
        GTEST_SKIP() << "taken on the unusual file with ORVIK_SAVE_NET=full";
    RegisterSheetRulesAndGroups(); // values are typed: the editing rules as the program has them
    AddPortsTheCardsLack();
    for (const QString &sql : RowsGivenFor(c))
        Execute(sql);
    if (c.kind == FileKind::FromSystem && RoadRows.contains(c.mmc))
        Execute(QString::fromLatin1(RoadRows.value(c.mmc)));
    frmChild *sheet = OpenCase(c);
    ASSERT_NE(sheet, nullptr);
    QStringList skipped;
    const QStringList problems = TakeRoads(
        sheet, scripted(), c,
        [&](const QString &moment) {
            return QList<QPair<QString, Snapshot>>{
                {QStringLiteral("in the file"), Take(file_, file_ + QLatin1Char('.') + moment)}};
        },
        [&] {
            for (frmChild *open : OpenSheets())
                open->Unload();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return OpenCase(c);
        },
        skipped);
    if (!skipped.isEmpty() && problems.isEmpty() && !HasFailure())
        GTEST_SKIP() << skipped.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(problems.isEmpty()) << "MMC " << c.mmc << ":\n" << problems.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(ChangedBack, ChangeBackTest, ::testing::ValuesIn(OneCellCases()), NetCaseName);

} // namespace
