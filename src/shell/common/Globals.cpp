/*
 * Holds the storage and start values of the program's shared state, and the code that restores
 * them. The variables are plain globals without locking, apart from SheetModified, which has no
 * value of its own and passes each read and write to a flag found through a locator. ResetGlobals
 * repeats the start values by hand, so a value changed in a definition must be changed there too.
 */
#include "shell/common/Globals.h"

#include "platform/runtime/Ansi.h"

dao::Database SystemDb;
dao::Database SheetInfoDb;
dao::Database LangTableDb;
dao::Database LinkInfoDb;
dao::Recordset LangTexts;
quint8 LangIndex = 0;
QString ItemTableName = QStringLiteral("item_english");
QString DefaultTableName = QStringLiteral("default_english");
QString DbPath;

QString CommandLine;

qint16 TreeByFunction = 0;
qint32 FixedBackColor = 0;
qint32 FixedForeColor = 0;
qint32 FieldBackColor = 0;
qint32 FieldForeColor = 0;
qint32 AlterBackColor = 0;
qint16 AlternateRows = 0;
qint32 SerialBaud = 19200;
qint32 SerialBaudCopy = 19200;
qint16 SerialPortNo = 1;
quint8 CurrentLinkKind = 0;
QString RemoteTelNo;
QString ModemModel;
QString IpAddress;

quint8 UserMode = 0;
qint16 OnlineFlag = 0;
quint8 TransferKind = 0;
QString NewFileWork;
qint16 VersionUpRunning = 0;
quint8 CountryCode = 0;
// 0 lies outside the models 1 to 37, so ThreeCabinets() is false until a model is set.
quint8 SystemModel = 0;
qint16 SourceVersion = 0;
qint16 ActiveVersion = 0;
qint16 SystemVersion = 0;
qint16 Mmc860Flag5 = 0;
qint16 Mmc860Flag25 = 0;
std::array<quint8, 12> Mmc822KindValues{};

QList<MmcEntry> MmcList;
QList<MmcEntry> TransferList;
QString SelectedMmc;

quint8 OpenSheetCount = 0;
ActiveSheetFlag SheetModified;

namespace {
// Stands in for a window's flag while no locator is set or the locator returns null.
qint16 noSheetModified = 0;
ActiveSheetFlag::Locator activeSheetFlag = nullptr;
} // namespace

void ActiveSheetFlag::SetLocator(Locator locator)
{
    activeSheetFlag = locator;
}

// The flag is looked up anew at each access, so SheetModified follows a change of the active
// window. Code that must keep to one window cannot rely on it across such a change.
qint16 *ActiveSheetFlag::Slot()
{
    if (activeSheetFlag)
        if (qint16 *flag = activeSheetFlag())
            return flag;
    return &noSheetModified;
}
qint16 SheetUploaded = -1;
qint16 CellEditAccepted = 0;
QString OldCellText;
QString CellSelectionResult;
qint16 DisconnectAfterUpload = 0;
qint16 ChildRow = 0;
qint16 ChildCol = 0;

quint8 LinkState = 0;
qint16 OldProtocol = 0;
qint16 ProtocolUndecided = -1;
quint8 CurrentCommand = 0;
qint16 ReplyWaitDone = 0;
qint16 DialDone = 0;
QString ModemReply;
qint16 SerialWaitExpired = 0;
QByteArray LanRxBuffer;
qint32 LanRxCount = 0;
qint16 LanRxPartial = 0;
qint16 CommLogOn = -1;
qint16 CancelRequested = 0;
quint8 IdleTicks = 0;
quint8 LockOutMinutes = 5;
quint8 FileListReceived = 0;

QPointer<QWidget> MainForm;
std::array<DialogFormEntry, DialogFormCount> DialogForms;
std::array<qint16, DialogFormCount> DialogOpenFlags{};

void ResetGlobals()
{
    auto closeRs = [](dao::Recordset &rs) {
        if (rs.IsOpen())
            rs.Close();
        // Assigning a fresh object also replaces a handle that was not open.
        rs = dao::Recordset();
    };
    auto closeDb = [](dao::Database &db) {
        if (db.IsOpen())
            db.Close();
        db = dao::Database();
    };
    // The recordset reads from LangTableDb, so it is closed before that database.
    closeRs(LangTexts);
    closeDb(SystemDb);
    closeDb(SheetInfoDb);
    closeDb(LangTableDb);
    closeDb(LinkInfoDb);

    LangIndex = 0;
    ItemTableName = QStringLiteral("item_english");
    DefaultTableName = QStringLiteral("default_english");
    // The code page is kept by the runtime, not in a variable here, so it has to be put back
    // separately along with the language.
    runtime::SetAnsiCodePage(QStringLiteral("CP1252"));
    DbPath.clear();
    CommandLine.clear();

    TreeByFunction = 0;
    FixedBackColor = FixedForeColor = FieldBackColor = FieldForeColor = AlterBackColor = 0;
    AlternateRows = 0;
    SerialBaud = SerialBaudCopy = 19200;
    SerialPortNo = 1;
    CurrentLinkKind = 0;
    RemoteTelNo.clear();
    ModemModel.clear();
    IpAddress.clear();

    UserMode = 0;
    OnlineFlag = 0;
    TransferKind = 0;
    NewFileWork.clear();
    VersionUpRunning = 0;
    CountryCode = 0;
    SystemModel = 0;
    SourceVersion = ActiveVersion = SystemVersion = 0;
    Mmc860Flag5 = Mmc860Flag25 = 0;
    Mmc822KindValues.fill(0);

    MmcList.clear();
    TransferList.clear();
    SelectedMmc.clear();

    OpenSheetCount = 0;
    SheetModified = 0;
    SheetUploaded = -1;
    CellEditAccepted = 0;
    OldCellText.clear();
    CellSelectionResult.clear();
    DisconnectAfterUpload = 0;
    ChildRow = ChildCol = 0;

    LinkState = 0;
    OldProtocol = 0;
    ProtocolUndecided = -1;
    CurrentCommand = 0;
    ReplyWaitDone = DialDone = 0;
    ModemReply.clear();
    SerialWaitExpired = 0;
    LanRxBuffer.clear();
    LanRxCount = 0;
    LanRxPartial = 0;
    CommLogOn = -1;
    CancelRequested = 0;
    IdleTicks = 0;
    LockOutMinutes = 5;
    FileListReceived = 0;

    // Only the pointers are dropped here; no window is closed or deleted. The entries lose their
    // names as well, so FillDialogForms must run again before the names are used.
    MainForm = nullptr;
    for (auto &entry : DialogForms)
        entry = DialogFormEntry();
    DialogOpenFlags.fill(0);
}
