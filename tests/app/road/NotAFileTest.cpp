// Every road on which the user names a file, given a name that stands for no file of data: a folder,
// a named pipe (which a program opening it waits on until another writes into it: the workbook froze
// the program for over a minute) and a device. Each road refuses the name at once, saying what it
// stands for and naming it, opens nothing and leads nowhere; the file open before stays the open one.
#include "shell/file/FileFixture.h"

#include "app/Registration.h"
#include "dbtools/conversion/frmConvDb.h"
#include "dbtools/import/frmImport.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/PathKind.h"
#include "print/preview/ExcelExport.h"
#include "print/file/frmPrintFile.h"
#include "shell/file/FileTexts.h"
#include "transfer/pgm/frmFileUpload.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <atomic>
#include <cstdio>
#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class NotAFileTest : public FileRoadTest {
protected:
    void SetUp() override
    {
        FileRoadTest::SetUp();
        RegisterEveryService();
        QuietWindowHooks();
        DbPath = UserFile(QStringLiteral("site.zvk"));
        NewFile();
        ASSERT_TRUE(SystemDb.IsOpen());
        std::signal(SIGPIPE, SIG_IGN);
    }
};

// A road, taken as the user takes it up to where the name is given (the file dialog answers `name`).
struct NamingRoad {
    const char *name;
    std::function<void(mdiOrvik &, const QString &path)> take;
    bool inProgramFolder = false; // the program file upload takes names of the program folder only
};

// Names of each kind in `folder`, with the extension the road's own files have.
struct NotAFile {
    const char *kind;
    QString path;
};

QList<NotAFile> NamesIn(const QString &folder, const QString &extension)
{
    QDir().mkpath(folder);
    const QString pipe = QDir(folder).filePath(QStringLiteral("pipe.") + extension);
    const QString dir = QDir(folder).filePath(QStringLiteral("folder.") + extension);
    const QString device = QDir(folder).filePath(QStringLiteral("device.") + extension);
    ::mkfifo(QFile::encodeName(pipe).constData(), 0600);
    QDir().mkpath(dir);
    QFile::link(QStringLiteral("/dev/null"), device);
    return {{"a named pipe", pipe}, {"a folder", dir}, {"a device", device}};
}

// While a road runs, whatever opened a named pipe and waits on it is let go now and then, so that a
// road that opens the pipe fails its case instead of waiting for ever.
class PipeReleaser {
public:
    explicit PipeReleaser(const QString &pipe) : pipe_(QFile::encodeName(pipe))
    {
        thread_ = std::thread([this] {
            for (int tick = 0; !done_; ++tick) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                if (tick % 40 == 39) // every two seconds
                    if (const int fd = ::open(pipe_.constData(), O_RDWR | O_NONBLOCK); fd >= 0)
                        ::close(fd);
            }
        });
    }
    ~PipeReleaser()
    {
        done_ = true;
        thread_.join();
    }

private:
    QByteArray pipe_;
    std::atomic<bool> done_{false};
    std::thread thread_;
};

} // namespace

TEST_F(NotAFileTest, EveryRoadRefusesANameThatIsNoFileAtOnce)
{
    const QString openFile = DbPath;
    const QList<NamingRoad> roads = {
        {"File > New",
         [this](mdiOrvik &m, const QString &path) {
             scripted().AnswerOpenFile(path);
             m.File_Menu_Click(0);
         }},
        {"File > Open",
         [this](mdiOrvik &m, const QString &path) {
             scripted().AnswerOpenFile(path);
             m.File_Menu_Click(1);
         }},
        {"File > Save As",
         [this](mdiOrvik &m, const QString &path) {
             scripted().AnswerSaveFile(path);
             m.File_Menu_Click(3);
         }},
        {"Link > Download from System, into an existing file",
         [this](mdiOrvik &m, const QString &path) {
             scripted().AnswerMsgBox(ui::vbNo);
             scripted().AnswerOpenFile(path);
             m.Link_Menu_Click(2);
         }},
        {"Link > Upload to System",
         [this](mdiOrvik &m, const QString &path) {
             scripted().AnswerOpenFile(path);
             m.Link_Menu_Click(3);
         }},
        {"Option > File Import, the workbook",
         [this](mdiOrvik &m, const QString &path) {
             user = [this, path](QDialog *window) {
                 auto *d = qobject_cast<frmImport *>(window);
                 ASSERT_NE(d, nullptr);
                 scripted().AnswerOpenFile(path);
                 d->cmdFile_Click();
             };
             m.Opt_Menu_Click(0);
         }},
        {"Option > Conversion, the source",
         [this](mdiOrvik &m, const QString &path) {
             user = [this, path](QDialog *window) {
                 auto *d = qobject_cast<frmConvDb *>(window);
                 ASSERT_NE(d, nullptr);
                 scripted().AnswerOpenFile(path);
                 d->cmdSource_Click();
             };
             m.Opt_Menu_Click(2);
         }},
        {"File > Print, the print file",
         [this](mdiOrvik &m, const QString &path) {
             user = [this, path](QDialog *window) {
                 auto *d = qobject_cast<frmPrintFile *>(window);
                 ASSERT_NE(d, nullptr);
                 scripted().AnswerSaveFile(path);
                 d->cmdPath_Click();
             };
             m.File_Menu_Click(5);
         }},
        {"Option > File Upload, the program file",
         [this](mdiOrvik &, const QString &path) {
             pgm::frmFileUpload upload;
             scripted().AnswerOpenFile(path);
             upload.cmdOpen_Click();
             EXPECT_FALSE(upload.cmdUpload->isEnabled());
         },
         true},
    };
    for (const NamingRoad &road : roads) {
        const QString where = road.inProgramFolder ? pgm::ProgramFolder() : folder.DbUser();
        for (const NotAFile &name : NamesIn(where, QLatin1String(road.inProgramFolder ? "pgm" : "zvk"))) {
            SCOPED_TRACE(std::string(road.name) + ", " + name.kind);
            scripted().Clear();
            user = nullptr;
            const int dialogs = dialogsShown;
            const PipeReleaser releaser(name.path);
            QElapsedTimer clock;
            clock.start();
            road.take(*main, name.path);
            EXPECT_LT(clock.elapsed(), 1000) << "milliseconds before the name was refused";
            EXPECT_EQ(scripted().MsgBoxTexts().value(scripted().MsgBoxTexts().size() - 1).toStdString(),
                      NotAFileMessage(name.path).toStdString());
            EXPECT_TRUE(NotAFileMessage(name.path).contains(QLatin1String(name.kind)));
            // Nothing further: no passcode, no new file, no question after the refusal.
            EXPECT_LE(dialogsShown - dialogs, 1);
            EXPECT_EQ(DbPath, openFile);
            EXPECT_TRUE(SystemDb.IsOpen());
            EXPECT_EQ(TransferKind, 0);
            EXPECT_TRUE(main->isEnabled());
        }
    }
}

// The workbook a sheet is exported to takes a fixed name in the workbook folder: a named pipe, a
// folder or a device under that name is refused as on every other road, with no other question, and
// stays what it was (a named pipe was replaced by the workbook after "Replace?").
TEST_F(NotAFileTest, AWorkbookExportRefusesANameThatIsNoFile)
{
    const QString workbooks = UserFile(QStringLiteral("books"));
    preview::SetWorkbookFolder(workbooks);
    for (const NotAFile &name : NamesIn(workbooks, QStringLiteral("xlsx"))) {
        SCOPED_TRACE(name.kind);
        const QString book = QDir(workbooks).filePath(QStringLiteral("MMC108.xlsx"));
        ASSERT_EQ(::rename(QFile::encodeName(name.path).constData(), QFile::encodeName(book).constData()), 0);
        const runtime::PathKind kind = runtime::KindOfPath(book);
        scripted().Clear();
        const PipeReleaser releaser(book);
        grid::FlexGrid grid;
        preview::ExportGridToWorkbook(108, grid);
        EXPECT_EQ(scripted().MsgBoxTexts().join(QLatin1Char('|')).toStdString(), NotAFileMessage(book).toStdString());
        EXPECT_EQ(runtime::KindOfPath(book), kind);
        QFile::remove(book);
        QDir(book).removeRecursively();
    }
    preview::SetWorkbookFolder(QString());
}
