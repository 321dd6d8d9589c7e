#include "print/file/WriterFrame.h"

#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

namespace printfile {

bool IsEmptyCode(const QVariant &value)
{
    return dao::IsNull(value) || value.toInt() == 255;
}

bool IsEmptyPort(const QVariant &value)
{
    return dao::IsNull(value) || value.toInt() == 32767;
}

bool IsEmptyText(const QVariant &value)
{
    return dao::IsNull(value) || value.toString().trimmed().isEmpty();
}

QString PadTo(const QString &text, int width)
{
    return text.size() >= width ? text : text + QString(width - text.size(), QLatin1Char(' '));
}

QString RightAlign(const QString &text, int width)
{
    return text.size() >= width ? text : QString(width - text.size(), QLatin1Char(' ')) + text;
}

QString TwoDigits(int value)
{
    return value < 10 ? QStringLiteral("0") + QString::number(value) : QString::number(value);
}

QList<int> DistinctPorts(const QString &sql)
{
    SqlText = sql;
    dao::Recordset rs = SystemDb.OpenRecordset(SqlText, dao::Dynaset);
    QList<int> ports;
    for (; !rs.EOF(); rs.MoveNext()) {
        const QVariant port = rs.Value(0);
        if (dao::IsNull(port))
            continue;
        if (ports.isEmpty() || ports.last() != port.toInt())
            ports.append(port.toInt());
    }
    rs.Close();
    return ports;
}

WriterFrame::WriterFrame(dao::Recordset &mmc, qint16 mmcNo, QString &out, bool withNumbering)
    : Mmc(mmc), MmcNo(mmcNo), out_(out)
{
    if (withNumbering) {
        SqlText = QStringLiteral("SELECT * FROM 724");
        numbering_ = SystemDb.OpenRecordset(SqlText, dao::Dynaset);
    }
    items_ = OpenItemRows(mmcNo);
    SqlText = QStringLiteral("SELECT * FROM mmc_text WHERE mmc_no =") + QString::number(mmcNo);
    captions_ = SheetInfoDb.OpenRecordset(SqlText, dao::Dynaset);
}

WriterFrame::~WriterFrame()
{
    for (dao::Recordset *rs : {&numbering_, &items_, &captions_}) {
        try {
            if (rs->IsOpen())
                rs->Close();
        } catch (...) {
        }
    }
}

void WriterFrame::ForEachRow(const std::function<void()> &row)
{
    if (Mmc.RecordCount() == 0)
        return;
    Mmc.MoveFirst();
    const int count = Mmc.RecordCount();
    for (int i = 0; i < count && !Mmc.EOF(); ++i) {
        row();
        Mmc.MoveNext();
    }
}

bool WriterFrame::FindRow(const QString &criteria)
{
    if (Mmc.RecordCount() == 0)
        return false;
    Mmc.FindFirst(criteria);
    return !Mmc.NoMatch();
}

void WriterFrame::LoadNumbering()
{
    if (numberingLoaded_)
        return;
    numberingLoaded_ = true;
    if (!numbering_.IsOpen() || numbering_.RecordCount() == 0)
        return;
    const int fields = numbering_.FieldCount();
    const int portField = 0;
    for (numbering_.MoveFirst(); !numbering_.EOF(); numbering_.MoveNext()) {
        const QVariant port = numbering_.Value(portField);
        if (dao::IsNull(port) || numberingRows_.contains(port.toInt()))
            continue;
        QVariantList values;
        values.reserve(fields);
        for (int f = 0; f < fields; ++f)
            values.append(numbering_.Value(f));
        numberingRows_.insert(port.toInt(), values);
    }
}

QString WriterFrame::StoredStationNumber(const QVariant &port, int column)
{
    if (dao::IsNull(port))
        return {};
    LoadNumbering();
    const auto row = numberingRows_.constFind(port.toInt());
    if (row == numberingRows_.constEnd() || column >= row->size() || dao::IsNull(row->at(column)))
        return {};
    return row->at(column).toString();
}

QString WriterFrame::StationNumber(const QVariant &port, int column)
{
    if (IsEmptyPort(port))
        return {};
    return StoredStationNumber(port, column).trimmed();
}

QString WriterFrame::LabelOf(const QString &stationNumber)
{
    return QStringLiteral("(") + RightAlign(stationNumber, 4) + QStringLiteral(") ");
}

QString WriterFrame::StationLabel(const QVariant &port)
{
    const QString number = StationNumber(port);
    return number.isEmpty() ? QString() : LabelOf(number);
}

QString WriterFrame::ItemText(int code)
{
    const auto hit = itemCache_.constFind(code);
    if (hit != itemCache_.constEnd())
        return *hit;
    const QString text = GetItemText(items_, qint16(code));
    itemCache_.insert(code, text);
    return text;
}

QString WriterFrame::CodeText(int field, int fallback, int offset)
{
    const QVariant v = Mmc.Value(field);
    return ItemText(IsEmptyCode(v) ? fallback : v.toInt() + offset);
}

QString WriterFrame::TextOf(int field) const
{
    const QVariant v = Mmc.Value(field);
    return IsEmptyText(v) ? QString() : v.toString().trimmed();
}

QString WriterFrame::Caption(int number)
{
    const auto hit = captionCache_.constFind(number);
    if (hit != captionCache_.constEnd())
        return *hit;
    const QString text = GetItemText(captions_, qint16(number));
    captionCache_.insert(number, text);
    return text;
}

QString WriterFrame::LangText(int number)
{
    const auto hit = langCache_.constFind(number);
    if (hit != langCache_.constEnd())
        return *hit;
    const QString text = GetLangText(qint16(number));
    langCache_.insert(number, text);
    return text;
}

QString WriterFrame::TenantHeading(int tenant)
{
    return QStringLiteral("(") + LangText(8000) + QString::number(tenant + 1) + QStringLiteral(") ");
}

void WriterFrame::WriteLine(const QString &line)
{
    out_ += line;
    out_ += LineEnd;
}

void WriterFrame::AddItem(const QString &item, int perLine)
{
    Line += item;
    if (PrintItemCount % perLine == 0) {
        WriteLine(Line);
        Line.clear();
    }
    ++PrintItemCount;
}

void WriterFrame::FlushLine()
{
    if (!Line.isEmpty())
        WriteLine(Line);
    Line.clear();
}

} // namespace printfile
