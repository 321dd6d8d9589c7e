#pragma once
// A window of the preview layer that a sheet opens and that stands open once (the key labels, the
// print preview): the window marks itself open while it lives, as tool window `Index` of DialogForms.h,
// and Show brings the open one up or makes one for the active sheet.
#include "platform/ui/Forms.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/DialogForms.h"

#include <QPointer>

namespace preview {

template <class Form, int Index>
class OpenOnce {
public:
    // The open window; nullptr when none is open.
    static Form *Current() { return Open().data(); }
    // From the window's constructor and destructor.
    static void Loaded(Form *window)
    {
        Open() = window;
        DialogFormLoaded(Index, window);
    }
    static void Unloaded(Form *window)
    {
        if (Open() == window)
            Open() = nullptr;
        DialogFormUnloaded(Index);
    }
    // Shows and raises the open window, else makes one for the active sheet and shows it (nothing
    // without a sheet).
    static void Show()
    {
        if (Form *open = Current()) {
            open->show();
            open->raise();
            return;
        }
        frmChild *sheet = ActiveSheet();
        if (!sheet)
            return;
        ui::MakeForm<Form>(sheet).release()->show();
    }

private:
    static QPointer<Form> &Open()
    {
        static QPointer<Form> window;
        return window;
    }
};

} // namespace preview
