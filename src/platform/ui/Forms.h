#pragma once
// The program's windows and dialogs. Each window class registers, in its own file, the maker that
// builds it as the program shows it (laid out, its texts loaded, placed on the screen), and the
// program makes every window of its own through MakeForm, which calls that maker. The table is so
// the list of every window the program can show: the window tests open each of them from it.
//
//   const ui::FormRegistration aboutForm{frmAbout::staticMetaObject, nullptr, ui::WithParent<frmAbout>};
//   ...
//   const std::unique_ptr<frmAbout> form = ui::MakeForm<frmAbout>(parent);
//   form->exec();
#include <QList>

#include <functional>
#include <memory>

class QMetaObject;
class QWidget;

namespace ui {

// Makes the window, not yet shown, for the window that opens it (of the class the registration
// names; the main window or none when it names none).
using FormMaker = std::function<QWidget *(QWidget *opener)>;

struct FormEntry {
    const QMetaObject *form;
    const QMetaObject *openedFrom; // the class of the window it opens from; null: the main window
    FormMaker make;
};

// The maker of a window that needs nothing but the window it opens from, as its parent.
template <class Form>
QWidget *WithParent(QWidget *opener)
{
    return new Form(opener);
}

// Lays a window out as large as its contents, no larger than the screen, in the middle of it; returns it.
QWidget *SizedToContents(QWidget *window);

// Registers a window class at start: a namespace-scope object in the window's own file.
struct FormRegistration {
    FormRegistration(const QMetaObject &form, const QMetaObject *openedFrom, FormMaker make);
};

// Every registered window class, in the order of registration.
const QList<FormEntry> &RegisteredForms();
// The entry of a class (null when it registered none).
const FormEntry *FormOf(const QMetaObject &form);

// Makes a window of the class through its registered maker; a class that registered none stops the
// program naming it (a window made around the table would be missed by its tests).
QWidget *MakeFormOf(const QMetaObject &form, QWidget *opener);

template <class Form>
std::unique_ptr<Form> MakeForm(QWidget *opener = nullptr)
{
    return std::unique_ptr<Form>(static_cast<Form *>(MakeFormOf(Form::staticMetaObject, opener)));
}

} // namespace ui
