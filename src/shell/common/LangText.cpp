/*
 * Reads texts from the shared recordset LangTexts by number and puts them on controls through a
 * number kept in their Tag property. SetTag stores the number, and TranslateForm later reads it
 * back and fetches the text, so it can run again after LangIndex changes. Each fetch moves the
 * current row of LangTexts. GetLangText passes errors on; GetLangTextOrEmpty and GetLangTextOr
 * build on it and absorb them.
 */
#include "shell/common/LangText.h"

#include "shell/common/Globals.h"

#include "platform/runtime/Convert.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QWidget>

#include <cmath>

void SetTag(QObject *control, const QString &tag)
{
    control->setProperty(TagProperty, tag);
}

QString Tag(const QObject *control)
{
    return control->property(TagProperty).toString();
}

QString GetLangText(qint16 number)
{
    LangTexts.FindFirst(QStringLiteral("lang_id = ") + QString::number(number));
    if (LangTexts.NoMatch())
        return QString();
    // LangIndex 0 reads column 1, the English one, and 2 reads column 3.
    const QVariant own = LangTexts.Value(int(LangIndex) + 1);
    QString text = runtime::Trim(own.isValid() ? own.toString() : QString());
    if (text.isEmpty() && LangIndex != 0) {
        const QVariant english = LangTexts.Value(1);
        text = runtime::Trim(english.isValid() ? english.toString() : QString());
    }
    return text;
}

QString GetLangTextOrEmpty(qint16 number)
{
    QString text;
    runtime::SkipOnError([&] { text = GetLangText(number); });
    return text;
}

QString GetLangTextOr(qint16 number, const QString &fallback)
{
    const QString text = GetLangTextOrEmpty(number);
    if (!text.isEmpty())
        return text;
    static QSet<qint16> logged;
    if (!logged.contains(number)) {
        logged.insert(number);
        qWarning("language text %d is missing from the reference data; the built-in English text is shown", int(number));
    }
    return fallback;
}

bool LanguageHasTexts(quint8 index)
{
    bool has = false;
    runtime::SkipOnError([&] {
        if (int(index) + 1 >= LangTexts.FieldCount())
            return;
        const int column = int(index) + 1;
        // A recordset of its own leaves the current row of LangTexts where it is.
        dao::Recordset rs = LangTableDb.OpenRecordset(
            QStringLiteral("SELECT * FROM lang_table WHERE lang_id < %1").arg(WindowTextsEnd), dao::Snapshot);
        bool any = false, all = true;
        for (; !rs.EOF() && all; rs.MoveNext()) {
            if (runtime::Trim(rs.Value(1).toString()).isEmpty())
                continue; // no window text of that number
            any = true;
            all = !runtime::Trim(rs.Value(column).toString()).isEmpty();
        }
        rs.Close();
        // The test of any keeps a table with no window text from counting as a complete language.
        has = any && all;
    });
    return has;
}

namespace {

qint16 TextNumberOfTag(const QString &tag)
{
    const double value = runtime::Val(tag);
    if (!std::isfinite(value))
        return 0;
    // The number is bounded before the cast, as qint16 cannot hold more: a tag of 40000 gives
    // 32767, and 12abc gives 12.
    return qint16(qBound(-32768.0, std::round(value), 32767.0));
}

} // namespace

void TranslateForm(QWidget *form)
{
    if (!form)
        return;
    // The search goes through all levels below the form, and by QObject so that actions are found
    // too, which are no widgets.
    const QList<QObject *> controls = form->findChildren<QObject *>();
    for (QObject *control : controls) {
        const QString tag = runtime::Trim(Tag(control));
        if (tag.isEmpty())
            continue;
        if (auto *label = qobject_cast<QLabel *>(control))
            label->setText(GetLangText(TextNumberOfTag(tag)));
        else if (auto *button = qobject_cast<QAbstractButton *>(control))
            button->setText(GetLangText(TextNumberOfTag(tag)));
        else if (auto *group = qobject_cast<QGroupBox *>(control))
            group->setTitle(GetLangText(TextNumberOfTag(tag)));
        else if (auto *action = qobject_cast<QAction *>(control))
            action->setText(GetLangText(TextNumberOfTag(tag)));
    }
}
