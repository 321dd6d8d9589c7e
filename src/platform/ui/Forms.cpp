/*
 * Keeps a single table that registration objects fill and that lookups, listing and window making
 * all read.
 */
#include "platform/ui/Forms.h"

#include "platform/ui/TitleRoom.h"

#include <QMetaObject>
#include <QWidget>
#include <QtGlobal>

namespace ui {

namespace {

QList<FormEntry> &Table()
{
    // Built on first use, so a registration running during static initialization in another file
    // finds it ready.
    static QList<FormEntry> table;
    return table;
}

} // namespace

QWidget *SizedToContents(QWidget *window)
{
    window->adjustSize();
    FitOnScreen(*window);
    return window;
}

FormRegistration::FormRegistration(const QMetaObject &form, const QMetaObject *openedFrom, FormMaker make)
{
    Table().append({&form, openedFrom, std::move(make)});
}

const QList<FormEntry> &RegisteredForms()
{
    return Table();
}

const FormEntry *FormOf(const QMetaObject &form)
{
    // Compares meta-object addresses, so a subclass doesn't match its base's entry; of duplicate
    // registrations the first wins.
    for (const FormEntry &entry : Table())
        if (entry.form == &form)
            return &entry;
    return nullptr;
}

QWidget *MakeFormOf(const QMetaObject &form, QWidget *opener)
{
    const FormEntry *entry = FormOf(form);
    if (!entry)
        qFatal("The window %s registered no maker (ui::FormRegistration)", form.className());
    QWidget *window = entry->make(opener);
    // MakeForm's static_cast relies on this exact class.
    Q_ASSERT(window && window->metaObject() == &form);
    return window;
}

} // namespace ui
