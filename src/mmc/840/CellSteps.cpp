/*
 * Moves values between database records and the cells of a sheet, guided by cell descriptions that
 * name a field, a kind and a grid place. Loading turns the stored fields into texts and has the
 * grid remember the stored value beside each text. Saving relies on that memory: an untouched cell
 * is not converted again, and only a changed one is parsed and written. Text that cannot be
 * converted becomes a worded refusal instead of a field value. The port row functions at the end
 * run these steps over whole sheets.
 */
#include "mmc/840/CellSteps.h"

#include "mmc/common/CellForms.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "platform/runtime/Ansi.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"

#include <variant>

namespace mmc840 {
namespace {

// The DAO edit mode of a record begun with AddNew and not yet stored; SaveChanged tells new
// records from existing ones by it.
constexpr int EditModeAdding = 2;

// The English wording of each problem, for a language table that lacks the text.
QString EnglishProblemText(qint16 number)
{
    // The placeholders must agree with the order in which Refuse fills them: %1 is the cell's
    // caption, except for NotAChoiceText, where %1 is the typed text and %2 the caption.
    switch (number) {
    case NotAChoiceText: return QStringLiteral("\"%1\" is not a choice of %2. Pick one from the list.");
    case AddressFormText: return QStringLiteral("%1 must be an IP address such as 192.168.0.10.");
    case HardwareFormText: return QStringLiteral("%1 must be a MAC address of up to twelve hexadecimal digits (0-9, A-F).");
    case BitsFormText: return QStringLiteral("%1 must be at most %2 characters 0 or 1.");
    case VersionFormText: return QStringLiteral("%1 must be a version such as V1.23.");
    case NumberRangeText: return QStringLiteral("%1 must be a whole number from %2 to %3.");
    case CharactersText: return QStringLiteral("%1 holds a character the system cannot store.");
    case PasscodeSettingText:
        return QStringLiteral("The default system passcode in the settings is not 1 to 8 digits; correct the setting.");
    case ListNotSavedText: return QStringLiteral("The Mac Address list is only shown here; nothing was saved.");
    case TextLengthText: return QStringLiteral("%1 may hold at most %2 characters.");
    case ByteVersionFormText: return QStringLiteral("%1 must be a version such as V2.1 (0 to 15 on each side of the point).");
    case StationText: return QStringLiteral("%1: no port has the station number %2 in this tenant.");
    default: return QString();
    }
}

QString ProblemText(qint16 number)
{
    // A text from the language table wins over the English one. Refuse looks for %1 to %3 in
    // whichever comes back, so a translation needs the same placeholders.
    return GetLangTextOr(number, EnglishProblemText(number));
}

// The words of each refusal of the cells' converters.
constexpr fieldcells::RefusalTexts Refusals{NotAChoiceText,  NumberRangeText, AddressFormText, HardwareFormText,
                                            TextLengthText,  CharactersText,  BitsFormText,    ByteVersionFormText,
                                            VersionFormText, StationText};

// A text the cell shows for a field that is not set, and that is no value of its own: it stands for
// the cell's `empty`.
bool ShowsNotSet(const Cell &cell, const QString &text)
{
    // Number and Counted cells are left out because their shown text can also be a real entry: a
    // typed 0 in a number cell that shows "0" for not set must be stored as 0, not as the cell's
    // `empty`.
    return cell.shown.how == Fill::Literal && cell.kind != Kind::Number && cell.kind != Kind::Counted && !text.isEmpty() &&
           text == cell.shown.value.toString();
}

} // namespace

bool LongLayout()
{
    return ActiveVersion >= 206;
}

Cell CodedCell(int at, int field, qint16 base, qint16 notSetCode, int empty)
{
    // `notSetCode` picks the item shown for a field that is not set, while `empty` is the number
    // stored when the cell is cleared. As `shown` is an item and no literal, ShowsNotSet does not
    // match it, and its text is converted like any other choice.
    Cell cell = fieldcells::CodeCell(at, field, base, 0, NotSet::Byte, Fill::Value(empty));
    cell.shown = Fill::ItemOf(notSetCode);
    return cell;
}

Cell ChoiceCell(int at, int field, qint16 base, NotSet notSet, Fill shown, int empty)
{
    // The second `base` only fills the place of the not-set code, since `shown` is replaced below.
    // With a literal `shown`, saving that text stores `empty`.
    Cell cell = CodedCell(at, field, base, base, empty);
    cell.kind = Kind::Choice;
    cell.notSet = notSet;
    cell.shown = std::move(shown);
    return cell;
}

Cell RunCell(int at, int field, Kind kind, int size)
{
    Cell cell = fieldcells::AddressCell(at, field);
    cell.kind = kind;
    cell.size = size;
    cell.notSet = NotSet::Never;
    // WriteCell puts this value into each field of a cleared cell, so a cleared Hardware cell
    // stores 255 throughout and a Word or Long cell 0. Other kinds keep what AddressCell set.
    if (kind == Kind::Hardware)
        cell.empty = Fill::Value(255);
    else if (kind == Kind::Word || kind == Kind::Long)
        cell.empty = Fill::Value(0);
    return cell;
}

Cell Listed(qint16 mmc, Cell cell)
{
    // The codes are looked up by the cell's place, so `at` must be set before the cell is passed
    // in.
    cell.codes = portsheet::CellCodes(mmc, cell.at);
    return cell;
}

QString TextOf(dao::Recordset &items, const Cell &cell, const QVariantList &stored)
{
    // Gives the first part only, and an empty string if there is no text; a cell spread over
    // several grid cells needs TextsOf.
    return TextsOf(items, cell, stored).value(0);
}

QStringList TextsOf(dao::Recordset &items, const Cell &cell, const QVariantList &stored)
{
    dao::Recordset noDefaults; // no cell of these sheets shows a default row
    fieldcells::Sources from{items, noDefaults, 0};
    return fieldcells::TextsOf(cell, stored, from);
}

QString FreshText(dao::Recordset &items, const Cell &cell)
{
    dao::Recordset noDefaults;
    // Refuse in `fresh` means that the cell has no text of its own for a new row, so the text for
    // a field not set is used.
    return fieldcells::FillText(cell.fresh.how == Fill::Refuse ? cell.shown : cell.fresh, items, noDefaults);
}

QString TextOfRecord(dao::Recordset &items, const Cell &cell, dao::Recordset &rs)
{
    return TextOf(items, cell, FieldsOf(rs, cell.field, cell.FieldCount()));
}

QString CellText(const CellContext &cx, int row, int col)
{
    QString text;
    // If the grid cannot be read, the text stays empty and the callers treat the cell as an empty
    // one.
    runtime::SkipOnError([&] { text = runtime::Trim(cx.grid.TextMatrix(row, col)); });
    return text;
}

QString Caption(const CellContext &cx, int row, int col)
{
    QString caption;
    runtime::SkipOnError([&] { caption = cx.captionsInRows ? cx.grid.TextMatrix(row, 0) : cx.grid.TextMatrix(0, col); });
    // The pair must be replaced before the single line feed: "Port\r\nNo" becomes "Port No",
    // whereas the other order would leave the carriage return inside the caption.
    caption.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return runtime::Trim(caption);
}

void LoadCell(const CellContext &cx, const Cell &cell, int row, int col, dao::Recordset &rs)
{
    const auto part = [&](int i) { return fieldcells::PartAt(row, col, i, cx.captionsInRows); };
    const QVariantList stored = FieldsOf(rs, cell.field, cell.FieldCount());
    const QStringList texts = TextsOf(cx.items, cell, stored);
    // A single field is remembered as its bare value, several as one list, and each part of the
    // cell gets the whole of it. SaveChanged unpacks by the same rule, so the two must change
    // together.
    const QVariant remembered = stored.size() == 1 ? stored[0] : QVariant(stored);
    for (int i = 0; i < texts.size(); ++i)
        ShowStored(cx.grid, part(i).row, part(i).col, texts[i], remembered);
}

void LoadMappedRow(const CellContext &cx, const SheetMap &map, int row, dao::Recordset *record)
{
    for (const Cell &cell : map.cells) {
        if (!fieldcells::Applies(cell))
            continue;
        if (record) {
            LoadCell(cx, cell, row, cell.at, *record);
            continue;
        }
        // Without a record the texts are set plainly, with no stored value to remember.
        // SaveChanged then finds none and writes the cell even if the user never touched it, which
        // is how defaults reach a new record. Parts after the first are blanked.
        for (int i = 0; i < fieldcells::PartCount(cell); ++i) {
            const fieldcells::GridCell part = fieldcells::PartAt(row, cell.at, i, cx.captionsInRows);
            cx.grid.SetTextMatrix(part.row, part.col, i == 0 ? FreshText(cx.items, cell) : QString());
        }
    }
}

void SaveChanged(const CellContext &cx, dao::Recordset &rs, const Cell &cell, int row, int col,
                 const std::function<void()> &write)
{
    const auto part = [&](int i) { return fieldcells::PartAt(row, col, i, cx.captionsInRows); };
    std::optional<QVariant> stored;
    // One changed part is enough to have the whole cell written again, as the parts together make
    // up one value.
    bool unchanged = true;
    for (int i = 0; i < fieldcells::PartCount(cell); ++i)
        SaveStep([&] {
            const std::optional<QVariant> kept = StoredValue(cx.grid, part(i).row, part(i).col);
            unchanged = unchanged && kept.has_value();
            if (i == 0)
                stored = kept;
        });
    // The test of `stored` also guards the dereference below: `unchanged` starts as true, so it
    // alone does not prove that a value was found.
    if (!unchanged || !stored) {
        write();
        return;
    }
    // An existing record already holds the untouched value. A record being added does not, so the
    // loaded value is copied into it below.
    if (rs.EditMode() != EditModeAdding)
        return; // the record keeps what it holds
    const int count = cell.FieldCount();
    const QVariantList loaded = count == 1 ? QVariantList{*stored} : stored->toList();
    const QVariantList values = fieldcells::Merged(cell, loaded, FieldsOf(rs, cell.field, count));
    for (int i = 0; i < count && i < values.size(); ++i)
        SetField(rs, cell.field + i, values[i]);
}

void WriteCell(const CellContext &cx, const Cell &cell, int row, int col, dao::Recordset &rs)
{
    const auto part = [&](int i) { return fieldcells::PartAt(row, col, i, cx.captionsInRows); };
    QStringList texts;
    for (int i = 0; i < fieldcells::PartCount(cell); ++i)
        texts << CellText(cx, part(i).row, part(i).col);
    const QString text = texts.join(QString());
    const int count = cell.FieldCount();
    // For Bits and Characters an empty text is passed on to the converter rather than replaced by
    // the cell's `empty`.
    const bool takesEmpty = cell.kind != Kind::Bits && cell.kind != Kind::Characters;
    if (takesEmpty && (text.isEmpty() || ShowsNotSet(cell, text)) && cell.empty.how != Fill::Refuse) {
        // An `empty` that is no literal stores null in each field. If it is Refuse, this branch is
        // not entered and the converter decides about the empty text.
        const QVariant empty = cell.empty.how == Fill::Literal ? cell.empty.value : QVariant();
        for (int i = 0; i < count; ++i)
            SetField(rs, cell.field + i, empty);
        return;
    }
    dao::Recordset noDefaults;
    fieldcells::Sources from{cx.items, noDefaults, 0};
    const fieldcells::Typed typed = fieldcells::ValuesOf(cell, texts, from);
    // A refused cell sets none of its fields, so no half-converted value gets into the record.
    if (const auto *refusal = std::get_if<fieldcells::Refusal>(&typed)) {
        Refuse(cx, Refusals.Of(refusal->why), row, col, refusal->args.value(0), refusal->args.value(1));
        return;
    }
    const QVariantList values = fieldcells::Merged(cell, std::get<QVariantList>(typed), FieldsOf(rs, cell.field, count));
    for (int i = 0; i < values.size(); ++i)
        SetField(rs, cell.field + i, values[i]);
}

void SaveCell(const CellContext &cx, const Cell &cell, int row, int col, dao::Recordset &rs)
{
    // The conversion is handed over as a callback, so text the user left alone is never parsed and
    // cannot be refused.
    SaveChanged(cx, rs, cell, row, col, [&] { WriteCell(cx, cell, row, col, rs); });
}

void SaveMappedRow(const CellContext &cx, const SheetMap &map, int row, dao::Recordset &rs)
{
    for (const Cell &cell : map.cells)
        if (fieldcells::Applies(cell))
            SaveCell(cx, cell, row, cell.at, rs);
}

void Refuse(const CellContext &cx, qint16 textNumber, int row, int col, const QString &a, const QString &b)
{
    QString text = ProblemText(textNumber);
    // Both arguments go in with one call, so a typed text that itself contains "%2" is not filled
    // in again. The tests below go from %3 down because a text with %3 holds the lower ones too.
    if (textNumber == NotAChoiceText)
        text = text.arg(a, Caption(cx, row, col));
    else if (text.contains(QStringLiteral("%3")))
        text = text.arg(Caption(cx, row, col), a, b);
    else if (text.contains(QStringLiteral("%2")))
        text = text.arg(Caption(cx, row, col), a);
    else if (text.contains(QStringLiteral("%1")))
        text = text.arg(Caption(cx, row, col));
    SaveFailure(text);
}

bool RefuseRowWithoutPort(const CellContext &cx, int row)
{
    // Column 0 must hold a port number that fits a word. True tells the caller to skip the row,
    // after the refusal has been raised with the range 0 to 65535.
    if (netcells::SplitWord(CellText(cx, row, 0)))
        return false;
    Refuse(cx, NumberRangeText, row, 0, QStringLiteral("0"), QStringLiteral("65535"));
    return true;
}

void LoadMappedPortRows(qint16 mmc, qint16 index1, dao::Recordset &items, SheetMap (&cells)())
{
    grid::FlexGrid *sheetGrid = portsheet::SheetGrid();
    if (!sheetGrid)
        return;
    // The map is built anew for each load, so it can follow the active version.
    const SheetMap map = cells();
    const CellContext cx{*sheetGrid, items, false};
    portsheet::LoadSheetRows(mmc, index1,
                             [&](grid::FlexGrid &, dao::Recordset *record, int row) { LoadMappedRow(cx, map, row, record); });
}

void SaveMappedPortRows(qint16 mmc, dao::Recordset &items, SheetMap (&cells)(), bool blankAfterEquals)
{
    grid::FlexGrid *sheetGrid = portsheet::SheetGrid();
    if (!sheetGrid)
        return;
    const SheetMap map = cells();
    const CellContext cx{*sheetGrid, items, false};
    portsheet::SaveSheetRows(
        mmc, [&](grid::FlexGrid &, dao::Recordset &rs, int row) { SaveMappedRow(cx, map, row, rs); },
        {.skip = [&](int row) { return RefuseRowWithoutPort(cx, row); }, .blankAfterEquals = blankAfterEquals});
}

} // namespace mmc840
