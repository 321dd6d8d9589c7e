/*
 * Keeps the names, window pointers and open flags of the tool windows in step. FillDialogForms
 * prepares the table, the load and unload calls maintain an entry, and UnloadOpenDialogForms walks
 * the flags to close what is still loaded.
 */
#include "shell/common/DialogForms.h"

#include "shell/common/Globals.h"

#include <QWidget>

void FillDialogForms()
{
    static const char *const names[DialogFormCount] = {
        "frmAbout",      "frmCard", "frmCompare", "frmDetails",    "",           "frmDisplay",
        "frmFileUpload", "",        "frmImport",  "frmKeyPrint",   "frmNewPW",   "frmPrint",
        "frmPrintFile",  "frmPW",   "frmSelect",  "frmSelectItem", "frmLogPrint"};
    for (int i = 0; i < DialogFormCount; ++i) {
        DialogForms[i].Name = QString::fromLatin1(names[i]);
        DialogForms[i].Window = nullptr;
        DialogOpenFlags[i] = 0;
    }
}

void DialogFormLoaded(int index, QWidget *window)
{
    if (index < 0 || index >= DialogFormCount)
        return;
    DialogForms[index].Window = window;
    DialogOpenFlags[index] = -1;
    if (window) {
        // Frees the entry only if it is empty or still holds this window, so the late destruction
        // of an old window leaves a newer one under the same index registered.
        QObject::connect(window, &QObject::destroyed, [index, window] {
            if (DialogForms[index].Window.isNull() || DialogForms[index].Window == window) {
                DialogForms[index].Window = nullptr;
                DialogOpenFlags[index] = 0;
            }
        });
    }
}

void DialogFormUnloaded(int index)
{
    if (index < 0 || index >= DialogFormCount)
        return;
    DialogForms[index].Window = nullptr;
    DialogOpenFlags[index] = 0;
}

void UnloadOpenDialogForms()
{
    for (int i = 0; i < DialogFormCount; ++i) {
        if (DialogOpenFlags[i] != -1)
            continue;
        QPointer<QWidget> window = DialogForms[i].Window;
        if (window)
            window->close();
        // A window that stays visible after close() keeps its flag at -1.
        if (!window || !window->isVisible())
            DialogFormUnloaded(i);
    }
}
