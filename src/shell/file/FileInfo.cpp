/*
 * Judges a system file in two stages: CheckSystemFile goes first, and only a Sound file is opened
 * read-only and its file_info row read into a FileIdentity. The model is then tested on the id as
 * stored, not on FileModel, whose fallback of 1 would hide that none was given. A RuntimeError
 * raised while reading ends in TestSystemFile as a refusal text.
 */
#include "shell/file/FileInfo.h"

#include "platform/runtime/Convert.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"

namespace {

// A stored byte: its value when given (neither Null nor 255), else the fallback.
quint8 GivenOr(const QVariant &value, quint8 fallback)
{
    if (dao::IsNull(value))
        return fallback;
    const qint32 number = runtime::CLng(value);
    return number == 255 ? fallback : quint8(number);
}

qint16 VersionPart(const QVariant &value)
{
    if (dao::IsNull(value))
        throw runtime::RuntimeError(runtime::ErrInvalidUseOfNull, QStringLiteral("Invalid use of Null"));
    // Val reads the leading number of a text, so "04" counts as 4.
    return qint16(runtime::Val(runtime::CStr(value)));
}

} // namespace

bool IsSupportedModel(const QVariant &systemId)
{
    if (dao::IsNull(systemId))
        return false;
    const qint32 model = runtime::CLng(systemId);
    return model != 255 && model >= FirstSupportedModel && model <= LastSupportedModel;
}

FileIdentity ReadFileIdentity(dao::Database &db)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM file_info"), dao::Snapshot);
    const int fieldCount = rs.FieldCount();
    if (rs.EOF())
        throw runtime::RuntimeError(runtime::ErrNoCurrentRecord, QStringLiteral("No current record."));
    if (fieldCount == 10 || fieldCount == 11) {
        rs.FindFirst(QStringLiteral("use = true"));
        if (rs.NoMatch())
            throw runtime::RuntimeError(runtime::ErrNoCurrentRecord, QStringLiteral("No current record."));
    }

    FileIdentity id;
    // With 10 fields the model is taken by position, so that column's name does not matter.
    id.SystemId = fieldCount == 10 ? rs.Value(0) : rs.Value(QStringLiteral("System_id"));
    id.FileModel = GivenOr(id.SystemId, 1);
    id.FileCountry = GivenOr(rs.Value(QStringLiteral("country_id")), 1);
    // Major and minor are the second and third fields, whatever their names: 2 and 15 give 2 * 100
    // + 15 = 215, below CurrentDbVersion.
    id.FileVersion = qint16(VersionPart(rs.Value(1)) * 100 + VersionPart(rs.Value(2)));
    const QVariant passcode = rs.Value(QStringLiteral("passcode"));
    id.StoredPasscode = StoredText(passcode);
    rs.Close();
    return id;
}

FileTest TestSystemFile(const QString &path)
{
    FileTest test;
    test.check = CheckSystemFile(path);
    if (test.check != FileCheck::Sound) {
        test.refusal = FileCheckMessage(test.check, path);
        return test;
    }
    try {
        dao::Database db = dao::Database::Open(path, dao::ReadOnly);
        test.identity = ReadFileIdentity(db);
        db.Close();
        // Set only after reading and closing went through; a throw before this leaves supported
        // false as well.
        test.readable = true;
        test.supported = IsSupportedModel(test.identity.SystemId);
    } catch (const runtime::RuntimeError &) {
        test.readable = false;
    }
    // An identity that could not be read and a model outside the range get the same text.
    if (!test.supported)
        test.refusal = GetLangText(9334);
    return test;
}
