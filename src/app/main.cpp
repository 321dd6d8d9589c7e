/*
 * Starts the program; the QApplication comes first because a failed hook check opens a message
 * box, and hooks are registered and checked before Main runs.
 */
#include "app/Registration.h"
#include "platform/ui/FocusReturn.h"
#include "shell/common/Globals.h"
#include "shell/startup/StartUp.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ui::ReturnFocusAfterModalWindows();
    QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst();
    CommandLine = arguments.join(QLatin1Char(' '));
    RegisterEveryService();
    if (!EveryHookSet())
        return 1;
    // When Main returns false, the program ends with code 0 and no event loop.
    if (!Main())
        return 0;
    return app.exec();
}
