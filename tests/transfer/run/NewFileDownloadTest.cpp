// A download into a new file (Link > Download from System > Yes): the new file is made beside the
// name the user gave and takes its place only when the download has ended whole. Until then a file of
// that name stays byte for byte, and a name of no file yet stays one.
#include "TransferRig.h"

#include "shell/common/LangText.h"
#include "shell/file/FileDialog.h"
#include "shell/file/FileHooks.h"
#include "shell/file/frmNewPW.h"
#include "support/FileMode.h"
#include "transfer/frmSelectItem.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace {

class NewFileDownloadTest : public TransferRig {
protected:
    void SetUp() override
    {
        TransferRig::SetUp();
        if (HasFatalFailure())
            return;
        // The user's file holds a download of its own; the system holds other ports.
        AddRows(SystemDb, 100, {{0, 1, 0}, {1, 0, 1}, {2, 1, 1}});
        AddRows(pbx->SystemDb(), 100, {{5, 1, 0}});
        userFile = DbPath;
        BackOnLine();
        FileHooks().ShowSelectItem = [] { ShowSelectItemDialog(); };
        previousModal = SetModalHandler([this](QDialog *dialog) { UserIn(dialog); });
    }

    void TearDown() override
    {
        SetModalHandler(previousModal);
        FileHooks() = FileServices{};
        TransferRig::TearDown();
    }

    // On line with the connection's scratch database as SystemDb, as before Link > Download.
    void BackOnLine()
    {
        SystemDb.Close();
        if (OnlineFlag != vbTrue) {
            pbx->ClearFaults();
            ReconnectLink();
            OnlineFlag = vbTrue;
            QFile::remove(WorkDbPath());
            ASSERT_TRUE(QFile::copy(folder.Db100() + QStringLiteral("/daruzez.mdb"), WorkDbPath()));
        }
        SystemDb = dao::Database::Open(WorkDbPath());
    }

    static QByteArray Sha256Of(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex()
                                           : QByteArray("no file");
    }

    // The passcode typed twice in "Create a New File"; at the list of items, three MMCs chosen and
    // then what the case does.
    void UserIn(QDialog *dialog)
    {
        if (auto *newFile = qobject_cast<frmNewPW *>(dialog)) {
            newFile->txtPassword->setText(QStringLiteral("ab12"));
            newFile->txtConfirm->setText(QStringLiteral("ab12"));
            newFile->cmdOk_Click();
        } else if (auto *items = qobject_cast<frmSelectItem *>(dialog)) {
            atItems.hash = Sha256Of(userFile);
            atItems.files = Files();
            TransferList = {Entry(1, 100, QStringLiteral("100 : Ports")), Entry(2, 101, QStringLiteral("101 : Empty")),
                            Entry(103, 501, QStringLiteral("501 : Timers"))};
            folder.scripted().Clear();
            atTheItems(*items);
        }
    }

    // Link > Download from System > Yes, the name `path` (Replace: Yes when a file has it), the passcode.
    void DownloadIntoNewFile(const QString &path)
    {
        atItems = {};
        folder.scripted().Clear();
        TransferKind = 2;
        folder.scripted().AnswerOpenFile(path);
        if (QFile::exists(path))
            folder.scripted().AnswerMsgBox(ui::vbYes);
        qint16 kind = FileKindNew;
        SelectDatabaseFile(kind);
    }

    static QString CanonicalOf(const QString &path) { return QFileInfo(path).canonicalFilePath(); }
    static QString CanonicalOf(const dao::Database &db) { return db.IsOpen() ? CanonicalOf(db.Path()) : QString(); }

    QStringList Files() const { return QDir(folder.DbUser()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

    QString userFile; // the file the user downloads into, user.zvk
    std::function<void(frmSelectItem &)> atTheItems;
    struct {
        QByteArray hash;
        QStringList files;
    } atItems;
    std::function<void(QDialog *)> previousModal;
};

// Cancel at the list of items, the list closed, a message the system refuses and a link that drops:
// each leaves the file the user named as it was, and no new file beside it or in its place. Nothing is
// written where the user's file is before the run has ended whole.
TEST_F(NewFileDownloadTest, ADownloadThatDoesNotEndLeavesTheFileAndMakesNone)
{
    const QByteArray before = Sha256Of(userFile);
    const QString none = folder.DbUser() + QStringLiteral("/fresh.zvk");
    struct Case {
        const char *name;
        std::function<void(frmSelectItem &)> atTheItems;
        bool told; // whether the run tells that the download did not end
    };
    const Case cases[] = {
        {"Cancel at the list of items", [](frmSelectItem &items) { items.cmdButton[1]->click(); }, false},
        {"the list of items closed", [](frmSelectItem &items) { items.close(); }, false},
        {"a message the system refuses",
         [this](frmSelectItem &items) {
             const QMetaObject::Connection hook =
                 QObject::connect(pbx.get(), &sim::PbxSimulator::MessageReceived, &owner, [this](const QByteArray &m) {
                     if (quint8(m[1]) == 145 && quint8(m[7]) == 239)
                         pbx->InjectFault(sim::Fault::Status2, 1);
                 });
             items.cmdButton[0]->click();
             QObject::disconnect(hook);
         },
         true},
        {"a link that drops",
         [this](frmSelectItem &items) {
             pbx->InjectFault(sim::Fault::Drop, 4);
             items.cmdButton[0]->click();
         },
         true},
    };
    for (const Case &c : cases) {
        for (const QString &path : {userFile, none}) {
            SCOPED_TRACE(std::string(c.name) + ", " + QFileInfo(path).fileName().toStdString());
            const bool fileThere = path == userFile;
            atTheItems = c.atTheItems;
            pbx->ClearLog();
            DownloadIntoNewFile(path);
            EXPECT_EQ(atItems.hash, before) << "the file was changed before the download";
            EXPECT_TRUE(atItems.files.contains(QStringLiteral("user.zvk")));
            EXPECT_FALSE(atItems.files.contains(QStringLiteral("fresh.zvk"))) << "a file was made before the download";
            EXPECT_EQ(Sha256Of(userFile), before);
            EXPECT_EQ(Files(), QStringList{QStringLiteral("user.zvk")});
            // One box says what stopped the run and what it left of the file.
            const QString kept = GetLangText(fileThere ? 2378 : 2380);
            const QString told = MsgBoxes().join(QLatin1Char('|'));
            EXPECT_EQ(MsgBoxes().size() == 1 && MsgBoxes()[0].endsWith(kept), c.told) << told.toStdString();
            if (!fileThere) {
                EXPECT_FALSE(told.contains(QStringLiteral("left as it was"))) << "no file was there to be left as it was";
            }
            EXPECT_FALSE(!MsgBoxes().isEmpty() && MsgBoxes().last().startsWith(GetLangText(2262)));
            EXPECT_EQ(TransferKind, 0);
            if (OnlineFlag == vbTrue) {
                EXPECT_EQ(CanonicalOf(SystemDb), CanonicalOf(WorkDbPath()));
            }
            BackOnLine();
        }
    }
}

// A download that ends whole puts the new file, holding what the system sent and the passcode typed,
// in the place of the file the user named (keeping its mode), or makes it under a name of no file yet
// for the user alone; nothing else stays beside it.
TEST_F(NewFileDownloadTest, ADownloadThatEndsWholeTakesThePlaceOfTheFile)
{
    ASSERT_TRUE(SetFileMode(userFile, 0640));
    atTheItems = [](frmSelectItem &items) { items.cmdButton[0]->click(); };
    const QString fresh = folder.DbUser() + QStringLiteral("/fresh.zvk");
    for (const auto &[path, mode] : {std::pair{userFile, 0640}, std::pair{fresh, 0600}}) {
        SCOPED_TRACE(QFileInfo(path).fileName().toStdString());
        DownloadIntoNewFile(path);
        ASSERT_FALSE(MsgBoxes().isEmpty());
        EXPECT_TRUE(MsgBoxes().last().startsWith(GetLangText(2262))) << MsgBoxes().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(FileModeOf(path), mode);
        {
            dao::Database file = dao::Database::Open(path, dao::ReadOnly);
            EXPECT_EQ(RowCount(file, 100), 1);
            dao::Recordset own = file.OpenRecordset(QStringLiteral("SELECT * FROM file_info WHERE use = true"));
            ASSERT_EQ(own.RecordCount(), 1);
            EXPECT_EQ(own.Value(QStringLiteral("passcode")).toString(), QStringLiteral("ab12"));
        }
        EXPECT_EQ(CanonicalOf(SystemDb), CanonicalOf(WorkDbPath()));
        BackOnLine();
    }
    EXPECT_EQ(Files(), (QStringList{QStringLiteral("fresh.zvk"), QStringLiteral("user.zvk")}));
}

} // namespace
