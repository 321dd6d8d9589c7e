// MMC 108: the read-only overview of every station, one row per record of table 108 whose port has a
// station number. Also the steps the MMC 1081 window shares with it (StationOverview.h).
//
// Table 108, read by position (the grid column of each field):
//   0        port of the station      -> column 0, its station number
//   1        device type              -> column 1, the device name ("No device" when not set)
//   2 .. 5   cabinet, slot, port, tenant, stored one lower than shown
//   6        station name (the one table 104 holds for the port, when it has a record of it)
//   7 .. 12  classes of service 1 to 6, stored one lower
//   13       pickup group (16-bit), stored one lower
//   14       port of the paired station (16-bit)
//   15, 16   port of the background music / music-on-hold source (16-bit; 2000 the tone)
//   17       LCR class, stored one lower
//   18       language, an item text of the sheet
//   19       speed-dial block, shown x 10;  20, 21 caller-ID and log blocks as stored
//   22 .. 26 internal paging zones 0 to 4: item text of value + 10
//   27 .. 32 station groups 0 to 47, eight a byte, most significant bit first -> columns 27 to 74
//   33       bit 7 group 48, bit 6 group 49                                     -> columns 75, 76
// The sheet never writes the table: it has no saver, and no cell of it can be edited.
#include "mmc/100/Mmc100Group.h"
#include "mmc/100/StationOverview.h"

#include "mmc/common/PortSheet.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"

#include <initializer_list>

namespace overview {

namespace {

constexpr int ColStation = 0;
constexpr int ColDevice = 1;
constexpr int ColPairedStation = 14;
constexpr int ColMusicFirst = 15; // background music, then music on hold
constexpr int ColLanguage = 18;
constexpr int ColSpeedDialBlock = 19;
constexpr int ColPagingFirst = 22; // internal paging zones 0 to 4 in 22 to 26
constexpr int ColPagingLast = 26;

constexpr int MusicTone = 2000; // a music source that is the tone, not a port
constexpr qint16 PagingTextOffset = 10;

constexpr qint16 TextNoDevice = 394;

// Fields shown as stored + 1 when set: byte fields and the 16-bit pickup group.
constexpr int PlusOneByteFields[] = {2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 17};
constexpr int PickupGroupField = 13;

// The device type a station shows: on model 21 the 8-button keyset 39 is catalogued as 53.
qint32 CatalogueDevice(qint32 device)
{
    return (SystemModel == 21 && device == 39) ? 53 : device;
}

QString DeviceName(dao::Recordset &devices, const QVariant &device)
{
    QString name;
    LoadStep([&] {
        if (!devices.IsOpen())
            return;
        const QString criteria = QStringLiteral("device_id = ") + QString::number(CatalogueDevice(runtime::CLng(device)));
        for (devices.FindFirst(criteria); !devices.NoMatch(); devices.FindNext(criteria)) {
            const QString country = runtime::Trim(runtime::CStr(devices.Value(QStringLiteral("country"))));
            const QString system = runtime::Trim(runtime::CStr(devices.Value(QStringLiteral("System"))));
            const QString version = runtime::Trim(runtime::CStr(devices.Value(QStringLiteral("Version"))));
            if (IsItemApplicable(country, system, version) == vbTrue) {
                name = runtime::Trim(runtime::CStr(devices.Value(1)));
                return;
            }
        }
    });
    return name;
}

QString PlusOne(const QVariant &value)
{
    return QString::number(runtime::CLng(value) + 1);
}

} // namespace

dao::Recordset OpenDeviceCatalogue()
{
    dao::Recordset devices;
    LoadStep([&] { devices = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM device_define"), dao::Dynaset); });
    return devices;
}

QString StationNumber(dao::Recordset &numbering, const QVariant &port)
{
    if (IsNotSetWord(port))
        return QString();
    QString number;
    LoadStep([&] {
        if (!numbering.IsOpen())
            return;
        numbering.FindFirst(QStringLiteral("port_no =") + QString::number(runtime::CLng(port)));
        // A port the numbering table lacks has no station number; the recordset's current row
        // belongs to another port and must not be read.
        if (numbering.NoMatch())
            return;
        for (int field : {2, 3}) {
            const QVariant value = numbering.Value(field);
            const QString text = StoredText(value);
            if (!text.isEmpty()) {
                number = text;
                return;
            }
        }
    });
    return number;
}

void LoadStationRows(grid::FlexGrid &grid, dao::Recordset &stations, dao::Recordset &numbering,
                     const std::function<void(int row, const QString &station)> &fill)
{
    int next = grid.FixedRows();
    int records = 0;
    LoadStep([&] {
        if (stations.IsOpen() && !stations.EOF()) {
            stations.MoveLast();
            stations.MoveFirst();
            records = stations.RecordCount();
        }
    });
    if (records > 0) {
        LoadStep([&] { grid.SetRows(records + grid.FixedRows()); });
        for (int record = 0; record < records; ++record) {
            QVariant port;
            if (LoadStep([&] { port = stations.Value(0); })) {
                const QString station = StationNumber(numbering, port);
                if (!station.isEmpty()) {
                    const int row = next;
                    LoadStep([&] { fill(row, station); });
                    ++next;
                }
            }
            if (!LoadStep([&] { stations.MoveNext(); }))
                break;
        }
    }
    LoadStep([&] { grid.SetRows(next); });
}

void FillStationColumns(grid::FlexGrid &grid, int row, const QString &station, dao::Recordset &record, dao::Recordset &numbering,
                        dao::Recordset &devices, dao::Recordset &items, const MusicTexts &music,
                        const QHash<int, QVariant> &names)
{
    const auto cell = [&](int col, const QString &text) { LoadStep([&] { grid.SetTextMatrix(row, col, text); }); };
    const auto field = [&](int index) {
        QVariant value;
        LoadStep([&] { value = record.Value(index); });
        return value;
    };

    cell(ColStation, station);

    const QVariant device = field(1);
    if (IsNotSetByte(device))
        cell(ColDevice, GetLangText(TextNoDevice));
    else
        cell(ColDevice, DeviceName(devices, device));

    for (int f : PlusOneByteFields) {
        const QVariant value = field(f);
        cell(f, IsNotSetByte(value) ? QString() : PlusOne(value));
    }
    const QVariant pickup = field(PickupGroupField);
    cell(PickupGroupField, IsNotSetWord(pickup) ? QString() : PlusOne(pickup));

    cell(6, StoredText(portsheet::PortTextOr(names, field(0), field(6))));

    cell(ColPairedStation, StationNumber(numbering, field(ColPairedStation)));

    for (int col = ColMusicFirst; col <= ColMusicFirst + 1; ++col) {
        const QVariant source = field(col);
        if (IsNotSetWord(source))
            cell(col, music.none);
        else if (runtime::CLng(source) == MusicTone)
            cell(col, music.tone);
        else
            cell(col, StationNumber(numbering, source));
    }

    const QVariant language = field(ColLanguage);
    // The languages are the item texts below the paging texts: a code beyond them shows as its number.
    cell(ColLanguage, IsNotSetByte(language)
                          ? QString()
                          : portsheet::CodedText(items, language, 0, 0, portsheet::CodeRange{0, PagingTextOffset - 1}));

    const QVariant speedDial = field(ColSpeedDialBlock);
    cell(ColSpeedDialBlock, IsNotSetByte(speedDial) ? QStringLiteral("0") : QString::number(runtime::CLng(speedDial) * 10));
    for (int col : {20, 21}) {
        const QVariant value = field(col);
        cell(col, IsNotSetByte(value) ? QString() : QString::number(runtime::CLng(value)));
    }

    for (int col = ColPagingFirst; col <= ColPagingLast; ++col)
        cell(col, portsheet::CodedText(items, field(col), PagingTextOffset, PagingTextOffset));
}

MemberTexts::MemberTexts(dao::Recordset &items)
{
    LoadStep([&] { no = GetItemText(items, 10); });
    LoadStep([&] { yes = GetItemText(items, 11); });
}

int MaskByte(const QVariant &value)
{
    return dao::IsNull(value) ? 0 : int(runtime::CLng(value)) & 0xFF;
}

} // namespace overview

namespace {

constexpr int GroupFirstCol = 27; // station group 0
constexpr int GroupMaskTail = 33; // field 33: bit 7 group 48, bit 6 group 49
constexpr int GroupColumns = 50;  // columns 27 to 76

// Captions the models with day and night service write over the layout's.
constexpr qint16 TextDay = 9222;
constexpr qint16 TextNight = 8342;
constexpr qint16 TextBlock = 9223;

void FillGroupColumns(grid::FlexGrid &grid, int row, dao::Recordset &record, const overview::MemberTexts &member)
{
    for (int group = 0; group < GroupColumns; ++group) {
        const int field = group < 48 ? overview::GroupMaskFirst + group / 8 : GroupMaskTail;
        const int bit = 7 - group % 8;
        LoadStep([&] {
            const bool set = (overview::MaskByte(record.Value(field)) >> bit) & 1;
            grid.SetTextMatrix(row, GroupFirstCol + group, member.Of(set));
        });
    }
}

// Hides the columns a model does not have (their cells are filled all the same) and writes the
// captions of the models 17 to 29.
void ApplyModelColumns(grid::FlexGrid &grid)
{
    const int last = grid.Cols() - 1;
    const auto hide = [&](int from, int to) {
        for (int c = from; c <= to; ++c)
            LoadStep([&] { grid.SetColWidth(c, 0); });
    };
    const int model = SystemModel;
    if (Between(model, 1, 4) || Between(model, 30, 33)) {
        hide(57, last);
    } else if (Between(model, 9, 16)) {
        hide(47, last);
    } else if (Between(model, 17, 29)) {
        for (int c : {2, 3, 5, 20, 21})
            hide(c, c);
        hide(9, 12);
        hide(37, last);
        LoadStep([&] { grid.SetTextMatrix(1, 7, GetLangText(TextDay)); });
        LoadStep([&] { grid.SetTextMatrix(1, 8, GetLangText(TextNight)); });
        for (int c : {19, 20, 21})
            LoadStep([&] { grid.SetTextMatrix(0, c, GetLangText(TextBlock)); });
    }
}

} // namespace

namespace mmc100 {

void Load108(qint16, qint16, dao::Recordset &items)
{
    grid::FlexGrid *grid = portsheet::SheetGrid();
    if (!grid)
        return;
    dao::Recordset stations = OpenSheetRows(108);
    dao::Recordset devices = overview::OpenDeviceCatalogue();
    dao::Recordset numbering = OpenSheetRows(724);

    const overview::MusicTexts music{GetLangText(10000), GetLangText(10001)};
    const overview::MemberTexts member(items);
    const QHash<int, QVariant> names = portsheet::PortTexts(104);
    overview::LoadStationRows(*grid, stations, numbering, [&](int row, const QString &station) {
        overview::FillStationColumns(*grid, row, station, stations, numbering, devices, items, music, names);
        FillGroupColumns(*grid, row, stations, member);
    });
    ApplyModelColumns(*grid);

    for (dao::Recordset *rs : {&stations, &numbering, &devices})
        if (rs->IsOpen())
            LoadStep([&] { rs->Close(); });
}

} // namespace mmc100
