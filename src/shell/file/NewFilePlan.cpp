/*
 * Fills table 724 in two passes over one open recordset: first a row for each port of the model's
 * ranges that the country's mask allows, then a row for each item that applies to the country,
 * model and version. Ranges of type 104 are passed over, because their ports come from the item
 * pass. The last step changes the device of rows the passes have added, so it must stay after
 * them. Models 17 and 18 take another road throughout: their ports start with numbers, and their
 * card tables are emptied and written anew.
 */
#include "shell/file/NewFilePlan.h"

#include "platform/runtime/Convert.h"
#include "shell/common/ModelKeys.h"

namespace {

// The last MMC 724 item id a numbering carries.
constexpr int LastItemId = 150;

// An empty text (not Null) for the number fields.
const QString EmptyText = QStringLiteral("");

bool IsSmallModel(quint8 model)
{
    return model == 17 || model == 18;
}

// Models 17 and 18, a port of a range of device type 200 or more: the device and the first number.
// Ports the table does not name keep the new row's defaults.
void SetSmallCardPort(dao::Recordset &rs, quint8 model, int port)
{
    // The first number follows from the port: port 2 gives "73", port 4 gives "21" and port 11
    // gives "28", so the numbers run on from 21 to 28 over the two middle groups although the
    // device changes from 26 to 5. Ports 13 and 14 give "361" and "362".
    if (port >= 0 && port <= 3) {
        rs.SetValue(1, model == 17 ? 7 : 24);
        rs.SetValue(2, QString::number(port + 71));
    } else if (port >= 4 && port <= 7) {
        rs.SetValue(1, 26);
        rs.SetValue(2, QString::number(port + 17));
    } else if (port >= 8 && port <= 11) {
        rs.SetValue(1, 5);
        rs.SetValue(2, QString::number(port + 17));
    } else if (port == 12) {
        rs.SetValue(1, 15);
        rs.SetValue(2, QStringLiteral("371"));
    } else if (port == 13 || port == 14) {
        rs.SetValue(1, 12);
        rs.SetValue(2, QString::number(port + 348));
    }
}

// Models 17 and 18, a port of any other range (not 104): the first number; the device is the type.
void SetSmallSpecialPort(dao::Recordset &rs, int port, int type)
{
    // Port 16 gives "7801" and port 23 gives "7808". These ports take device 101 whatever the
    // range's type is, hence the return before the type is written.
    if (port >= 16 && port <= 23) {
        rs.SetValue(1, 101);
        rs.SetValue(2, QString::number(port + 7785));
        return;
    }
    rs.SetValue(1, type);
    // Ports 32 to 35 give "50" to "53". A port outside these cases gets its device but keeps the
    // new row's default number.
    if (port >= 32 && port <= 35)
        rs.SetValue(2, QString::number(port + 18));
    else if (port == 48)
        rs.SetValue(2, QStringLiteral("9"));
    else if (port == 49)
        rs.SetValue(2, QStringLiteral("8"));
}

// Sets the device of an existing port's row; a port without a row is left out.
void SetPortDevice(dao::Recordset &rs, int port, int device)
{
    // The search moves the recordset's current row. Without the test of NoMatch, the edit could
    // land on a row of some other port.
    rs.FindFirst(QStringLiteral("port_no = ") + QString::number(port));
    if (rs.NoMatch())
        return;
    rs.Edit();
    rs.SetValue(1, device);
    rs.Update();
}

// Deletes only when the table has a row; the recordset that looks is closed before the delete
// runs.
void EmptyTable(dao::Database &system, const QString &table)
{
    dao::Recordset rs = system.OpenRecordset(QStringLiteral("SELECT * FROM ") + table, dao::Dynaset);
    const bool hasRows = !rs.EOF();
    rs.Close();
    if (hasRows)
        system.Execute(QStringLiteral("DELETE * FROM ") + table);
}

// The position in `cards` is the slot number, so the order of the list matters. Rows already in
// table 999 stay, and a caller that wants only its own must empty the table first.
void AddCardRows(dao::Database &system, const QList<int> &cards)
{
    dao::Recordset rs = system.OpenRecordset(QStringLiteral("SELECT * FROM 999"), dao::Dynaset);
    for (int slot = 0; slot < cards.size(); ++slot) {
        rs.AddNew();
        rs.SetValue(QStringLiteral("cabinet_no"), 0);
        rs.SetValue(QStringLiteral("slot_no"), slot);
        rs.SetValue(QStringLiteral("card_id"), cards.at(slot));
        rs.Update();
    }
    rs.Close();
}

// The devices of ports 0 to 14 repeat those of SetSmallCardPort and must change together with
// them. Port 15 fits no case and keeps 255. Four ports share a slot: port 7 is in slot 1, port 12
// in slot 3.
void AddSmallPortRows(dao::Database &system, quint8 model)
{
    dao::Recordset rs = system.OpenRecordset(QStringLiteral("SELECT * FROM 9991"), dao::Dynaset);
    for (int port = 0; port <= 15; ++port) {
        int device = 255;
        if (port <= 3)
            device = model == 17 ? 7 : 24;
        else if (port <= 7)
            device = 26;
        else if (port <= 11)
            device = 5;
        else if (port == 12)
            device = 15;
        else if (port <= 14)
            device = 12;
        rs.AddNew();
        rs.SetValue(QStringLiteral("port_no"), port);
        rs.SetValue(QStringLiteral("device_id"), device);
        rs.SetValue(QStringLiteral("cabinet"), 255);
        rs.SetValue(QStringLiteral("slot"), port / 4);
        rs.Update();
    }
    rs.Close();
}

} // namespace

qint16 ItemPortBase(quint8 model)
{
    const std::optional<NumberingPorts> ports = NumberingPortsOf(model);
    return ports ? qint16(ports->featureBase) : qint16(-1);
}

// The negative base is tested before the sum; otherwise a model without items would get 149 in
// place of -1.
qint16 LastItemPort(quint8 model)
{
    const qint16 base = ItemPortBase(model);
    return base < 0 ? qint16(-1) : qint16(base + LastItemId);
}

void FillDialNumberPlan(dao::Database &system, dao::Database &sheetInfo, quint8 model, quint8 country, qint16 version)
{
    const bool small = IsSmallModel(model);

    dao::Recordset plan = system.OpenRecordset(QStringLiteral("SELECT * FROM 724"), dao::Dynaset);
    dao::Recordset items = sheetInfo.OpenRecordset(QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 724"), dao::Dynaset);
    dao::Recordset ranges =
        sheetInfo.OpenRecordset(QStringLiteral("SELECT * FROM port_info WHERE (syskind = ") +
                                    QString::number(SystemKindOf(model)) + QStringLiteral(" and cabinet >= 200)"),
                                dao::Dynaset);

    // Port ranges of the country.
    for (; !ranges.EOF(); ranges.MoveNext()) {
        const QString countries = runtime::CStr(ranges.Value(QStringLiteral("country")));
        // The mask has one character for each country code, counted from 0: country 1 reads the
        // second character. A mask too short for the code yields an empty text, and the range is
        // left out.
        if (countries.mid(country, 1) != QLatin1String("1"))
            continue;
        const int type = runtime::CLng(ranges.Value(3));
        if (type == 104)
            continue;
        const int first = runtime::CLng(ranges.Value(4));
        const int last = runtime::CLng(ranges.Value(5));
        for (int port = first; port <= last; ++port) {
            plan.AddNew();
            plan.SetValue(0, port);
            // A range of type 200 or more does not name a device itself: the small models look it
            // up by port, the others start with 255. Below 200 the type is the device, but for
            // ports 16 to 23 of the small models.
            if (type >= 200) {
                if (small) {
                    SetSmallCardPort(plan, model, port);
                } else {
                    plan.SetValue(1, 255);
                    plan.SetValue(2, EmptyText);
                }
            } else if (small) {
                SetSmallSpecialPort(plan, port, type);
            } else {
                plan.SetValue(1, type);
                plan.SetValue(2, EmptyText);
            }
            plan.SetValue(3, EmptyText);
            plan.Update();
        }
    }

    // The items of MMC 724.
    const qint16 base = ItemPortBase(model);
    // A base of -1 skips the whole loop, so a model without items gets no row with a negative
    // port.
    for (; base >= 0 && !items.EOF(); items.MoveNext()) {
        const QString countryMask = runtime::Trim(runtime::CStr(items.Value(QStringLiteral("country"))));
        const QString systemMask = runtime::Trim(runtime::CStr(items.Value(QStringLiteral("System"))));
        const QString versionRange = runtime::Trim(runtime::CStr(items.Value(QStringLiteral("Version"))));
        if (!RowApplies(countryMask, systemMask, versionRange, country, model, version))
            continue;
        const int id = runtime::CLng(items.Value(1));
        if (id < 0 || id > LastItemId)
            continue;
        QString number = EmptyText;
        // Only models 17 and 18 start with the item's own number. A Null there leaves the empty
        // text.
        if (small && !dao::IsNull(items.Value(5)))
            number = runtime::Trim(runtime::CStr(items.Value(5)));
        plan.AddNew();
        plan.SetValue(0, id + base);
        plan.SetValue(1, 104);
        plan.SetValue(2, number);
        plan.SetValue(3, EmptyText);
        plan.Update();
    }

    // Fixed devices and card tables.
    if ((model >= 1 && model <= 4) || (model >= 30 && model <= 33)) {
        // From here the rows just added are edited through the same recordset.
        SetPortDevice(plan, 200, 107);
        SetPortDevice(plan, 201, 108);
    } else if ((model >= 5 && model <= 8) || (model >= 34 && model <= 37)) {
        SetPortDevice(plan, 600, 107);
        SetPortDevice(plan, 601, 108);
    } else if (model >= 9 && model <= 16) {
        // Ports 0 to 15 get device 0, port 16 gets 15 and port 17 gets 12.
        for (int port = 0; port <= 17; ++port)
            SetPortDevice(plan, port, port == 16 ? 15 : port == 17 ? 12 : 0);
        SetPortDevice(plan, 119, 108);
    } else if (small) {
        // Both tables are emptied before they are filled, so that rows they already hold do not
        // stand beside the new ones.
        EmptyTable(system, QStringLiteral("999"));
        AddCardRows(system, {0, 1, 2, 3});
        EmptyTable(system, QStringLiteral("9991"));
        AddSmallPortRows(system, model);
    } else if (model == 21) {
        for (int port = 0; port <= 11; ++port)
            SetPortDevice(plan, port, 53);
        for (int port = 12; port <= 15; ++port)
            SetPortDevice(plan, port, 19);
        SetPortDevice(plan, 18, 15);
        SetPortDevice(plan, 19, 12);
        SetPortDevice(plan, 20, 40);
        AddCardRows(system, {0, 32, 33, 47, 255, 255});
    }

    plan.Close();
    items.Close();
    ranges.Close();
}
