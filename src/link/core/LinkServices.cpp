/*
 * Connects the link to the shell and removes stored passcodes from the scratch database.
 * RegisterLinkServices fills the shell's hook tables with small lambdas, so the shell reaches the
 * link through them. The hooks have to be registered before the shell calls them.
 */
#include "link/core/CommLog.h"
#include "link/core/Link.h"
#include "link/core/LinkLogIn.h"

#include "platform/dao/Dao.h"
#include "platform/runtime/RuntimeError.h"
#include "shell/common/Globals.h"
#include "shell/file/FileHooks.h"
#include "shell/main/MainHooks.h"
#include "shell/main/mdiOrvik.h"

namespace olink {

void ForgetSystemPasscodes()
{
    struct Place {
        const char *table;
        int field;
    };
    static constexpr Place places[] = {{"20000", 4}, {"801", 0}, {"201", 1}};
    for (const Place &p : places) {
        // Each table has its own guarded call, and the return inside leaves only that call, so a
        // missing table does not stop the next one.
        runtime::SkipOnError([&] {
            if (!SystemDb.IsOpen() || !SystemDb.TableExists(QLatin1String(p.table)))
                return;
            dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM ") + QLatin1String(p.table));
            while (!rs.EOF()) {
                // Rows already null are not written again, so a repeated call changes nothing.
                if (!dao::IsNull(rs.Value(p.field))) {
                    rs.Edit();
                    rs.SetValue(p.field, QVariant());
                    rs.Update();
                }
                rs.MoveNext();
            }
            rs.Close();
        });
    }
}

void RegisterLinkServices()
{
    MainServices &s = Services();
    s.AttachLink = [](mdiOrvik &window) {
        // The timers are matched to LinkTimers by position and share one type, so a swapped pair
        // would still compile.
        AttachLink(window.sioSocket, window.cltSocket,
                   {window.tmrSioLink, window.tmrModem, window.tmrMsgWait, window.tmrLockOut, window.tmrAlive});
    };
    s.DisconnectFromSystem = [] { DisconnectFromSystem(); };
    s.CloseLink = [] { CloseLink(); };
    s.OpenCommLog = [] { OpenCommLog(); };
    s.DialModem = [](qint16 test) { return DialModem(test); };
    s.ConnectToSystem = [] { return ConnectToSystem(); };
    FileHooks().ForgetSystemPasscodes = [] { ForgetSystemPasscodes(); };
    FileHooks().RequestLogInTables = [] { return RequestLogInTables(); };
}

} // namespace olink
