#pragma once
// What the tests of the writers from 720 up add to the print fixture: more language texts ("T<n>")
// and item texts and captions beyond those Texts() gives.
#include "PrintFixture.h"

#include "shell/common/Globals.h"

// Adds language texts "T<n>" and reopens the recordset the look-ups read.
inline void AddLangTexts720(std::initializer_list<int> numbers)
{
    LangTexts.Close();
    LangTableDb.BeginTrans();
    dao::Recordset texts = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"));
    for (int n : numbers) {
        texts.AddNew();
        texts.SetValue(0, n);
        texts.SetValue(1, QStringLiteral("T%1").arg(n));
        texts.Update();
    }
    texts.Close();
    LangTableDb.CommitTrans();
    LangTexts = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"), dao::Dynaset);
}

// Item texts "I<c>" of codes first..last and captions "C<k>" of firstCaption..lastCaption of an MMC.
inline void MoreTexts720(int mmc, int first, int last, int firstCaption, int lastCaption)
{
    SheetInfoDb.BeginTrans();
    dao::Recordset items = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM item_english"));
    for (int code = first; code <= last; ++code) {
        items.AddNew();
        const QVariantList row{mmc, code, QStringLiteral("I%1").arg(code), Null, PrintAll47, PrintAll37, PrintAllVersions};
        for (int i = 0; i < row.size(); ++i)
            items.SetValue(i, row[i]);
        items.Update();
    }
    items.Close();
    dao::Recordset captions = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM mmc_text"));
    for (int k = firstCaption; k <= lastCaption; ++k) {
        captions.AddNew();
        const QVariantList row{mmc, k, QStringLiteral("C%1").arg(k), Null, PrintAll47, PrintAll37, PrintAllVersions};
        for (int i = 0; i < row.size(); ++i)
            captions.SetValue(i, row[i]);
        captions.Update();
    }
    captions.Close();
    SheetInfoDb.CommitTrans();
}

// A table whose first fields carry the names given and the others "f<i>"; kinds as PortTable ('I'
// 16-bit, 'B' byte, 'T' text).
inline void NamedTable720(const QString &name, const QStringList &names, const char *kinds)
{
    QList<dao::FieldDef> fields;
    for (int i = 0; kinds[i]; ++i) {
        const char k = kinds[i];
        fields.append(dao::FieldDef(i < names.size() ? names[i] : QStringLiteral("f%1").arg(i), k == 'I'   ? dao::Integer
                                                                                                : k == 'B' ? dao::Byte
                                                                                                           : dao::Text));
    }
    SystemDb.CreateTable(name, fields);
}

// A row of `count` fields: the values given, then `fill`.
inline QVariantList Row720(QVariantList values, int count, const QVariant &fill)
{
    while (values.size() < count)
        values.append(fill);
    return values;
}
