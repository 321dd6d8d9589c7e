/*
 * Turns a refused field value into a sentence for the user. DescribeFailure picks the refusal out
 * of the error, masks passcodes and asks FieldWords for the field's name, which FieldCaption looks
 * up in SheetInfoDb.
 */
#include "shell/common/FailureText.h"

#include "platform/dao/Dao.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/Passcodes.h"

#include <QRegularExpression>

namespace {

// The caption of a field from field_caption, as one line; "" without a row or an applicable caption.
QString FieldCaption(qint16 table, int field)
{
    QString caption;
    if (!SheetInfoDb.IsOpen())
        return caption;
    runtime::SkipOnError([&] {
        dao::Recordset row = SheetInfoDb.OpenRecordset(
            QStringLiteral("SELECT * FROM field_caption WHERE mmc_no = %1 AND field_no = %2").arg(table).arg(field));
        if (!row.EOF()) {
            dao::Recordset captions = SheetInfoDb.OpenRecordset(
                QStringLiteral("SELECT * FROM mmc_text WHERE mmc_no = %1").arg(row.Value(2).toInt()), dao::Dynaset);
            caption = GetCaptionText(captions, qint16(row.Value(3).toInt()));
            // Column 4 is an optional second part of the caption, joined with a blank; null means
            // there is none.
            if (!caption.isEmpty() && !dao::IsNull(row.Value(4)))
                caption += QLatin1Char(' ') + GetCaptionText(captions, qint16(row.Value(4).toInt()));
            captions.Close();
        }
        row.Close();
    });
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Line breaks inside a caption also count as white space here, so the message stays on one
    // line.
    return caption.replace(blanks, QStringLiteral(" ")).trimmed();
}

} // namespace

QString FieldWords(qint16 table, int field)
{
    const QString caption = FieldCaption(table, field);
    if (caption.isEmpty())
        return QStringLiteral("field %1").arg(field + 1);
    return QStringLiteral("\"%1\" (field %2)").arg(caption).arg(field + 1);
}

QString DescribeFailure(const runtime::RuntimeError &error, bool withMmc)
{
    const auto *dao = dynamic_cast<const dao::DaoError *>(&error);
    if (!dao || !dao->Refused() || dao->Refused()->table.isEmpty())
        return error.Description();
    const dao::RefusedValue &refused = *dao->Refused();
    bool numbered = false;
    const int table = refused.table.toInt(&numbered);
    // A table whose name is not a number belongs to no MMC, so the error keeps its own words.
    if (!numbered)
        return error.Description();
    const QString shown =
        IsPasscodeField(qint16(table), refused.field) ? QLatin1Char('"') + PasscodeMark + QLatin1Char('"') : refused.ShownValue();
    const QString why = refused.reason.arg(shown);
    QString field = FieldWords(qint16(table), refused.field);
    if (!withMmc) {
        // Only the form without a caption begins with f; a captioned field begins with a quotation
        // mark and stays as it is.
        if (field.startsWith(QLatin1Char('f')))
            field[0] = QLatin1Char('F');
        return QStringLiteral("%1: %2.").arg(field, why);
    }
    // The two texts are filled in by one arg call, so a percent sign followed by a digit in the
    // caption or value is not taken for a placeholder.
    return QStringLiteral("MMC %1, %2: %3.").arg(table).arg(field, why);
}
