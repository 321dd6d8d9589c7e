#pragma once
// The language texts: every caption, title and message of the program by its text number, in the
// current language (column LangIndex + 1 of the open recordset LangTexts).
#include <QString>

class QObject;
class QWidget;

// The name of the dynamic property that holds a control's text number ("Tag"). A control whose Tag,
// trimmed, is not empty gets that language text as its caption from TranslateForm.
inline constexpr const char *TagProperty = "Tag";
void SetTag(QObject *control, const QString &tag);
inline void SetTag(QObject *control, int textNumber)
{
    SetTag(control, QString::number(textNumber));
}
QString Tag(const QObject *control);

// The trimmed text of number `number` in the current language. Where the current language has no
// text of its own (its column is Null or blank), the English text (column 1) is given. "" when
// lang_table has no row of that number. Needs LangTexts open; failures reach the caller.
QString GetLangText(qint16 number);
// GetLangText, or "" when the language texts cannot be read: for the messages that must still show.
QString GetLangTextOrEmpty(qint16 number);
// GetLangText for a text the program cannot do without (a message, a place named in one): `fallback`
// when the language texts have none of that number or cannot be read. Such a text missing is a fault of
// the reference data: the program's log says which one (once for each number).
QString GetLangTextOr(qint16 number, const QString &fallback);

// The texts of the windows (their captions, menus, tool tips and column headers) are numbered below
// this; messages and the texts of the sheets from here on.
inline constexpr qint16 WindowTextsEnd = 1000;
// Whether language `index` (the language menu's order: column index + 1 of lang_table) is installed:
// it has a text of its own for every window text the English column holds. False when they cannot be
// read. A language that is not shows English where it lacks its own (a few messages of its own do not
// make a language whose windows show English).
bool LanguageHasTexts(quint8 index);

// For every control inside the window (not the window itself) whose Tag, trimmed, is not empty: sets
// its caption to GetLangText of the number at the start of the tag (0 when the tag does not begin
// with a number). Captions: QLabel and button texts, QGroupBox titles, QAction texts; a tagged
// control without a caption is left alone.
void TranslateForm(QWidget *form);
