#pragma once
// A file downloaded from a factory-fresh simulated system of model 13 (FactoryDownload.h), opened with
// the shipped reference data as the program opens it, and the three printed forms of a sheet beside the
// sheet itself: the text of a cell as the sheet shows it, the File > Print section, the preview and a
// report. The tests compare a printed value with the cell that shows the same stored value.
#include "sheet/window/SheetTestSupport.h"

#include "mmc/common/MmcGroups.h"
#include "platform/printer/PrintDoc.h"
#include "platform/runtime/Ansi.h"
#include "print/file/PrintFile.h"
#include "print/preview/PreviewDispatch.h"
#include "print/preview/PreviewSource.h"
#include "report/frmReport.h"
#include "sheet/rules/InstallEditRules.h"
#include "sheet/selectors/GroupLists.h"
#include "shell/main/MmcTree.h"
#include "shell/startup/StartWindow.h"
#include "support/FactoryDownload.h"
#include "support/UnusualValues.h"

#include <QRegularExpression>

#include <sqlite3.h>

class ShownFixture : public SheetTest {
protected:
    static constexpr quint8 Model = 13;

    void SetUp() override
    {
        // The download runs in a program folder of its own, before this test's world is set up.
        const QString base = DownloadedFile(Model);
        ASSERT_FALSE(base.isEmpty());
        SheetTest::SetUp();
        groupListHooks_ = GroupListHooks();
        InstallEditRules();
        RegisterMmcGroups();
        registeredGroups_ << BuiltGroups();
        CountryCode = 1;
        SystemModel = Model;
        ActiveVersion = 303;
        SystemDb.Close();
        file_ = folder.File(QStringLiteral("\\DB_USER\\shown.zvk"));
        ASSERT_TRUE(QFile::copy(base, file_));
        QFile(file_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        DbPath = file_;
        SystemDb = dao::Database::Open(file_);
        LangIndex = 0;
        SetLanguageTables(0);
        LoadMmcList(ListBitTree, MmcList);
        runtime::SetAnsiCodePage(QStringLiteral("CP1252"));
    }

    void TearDown() override
    {
        delete frmReport::Current();
        SheetTest::TearDown();
        GroupListHooks() = groupListHooks_;
    }

    // Runs statements on the open file (a failing one is a test failure).
    void Store(const QStringList &statements)
    {
        SystemDb.Close();
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(file_.toUtf8().constData(), &db), SQLITE_OK);
        for (const QString &sql : statements)
            RunSql(db, sql);
        sqlite3_close(db);
        SystemDb = dao::Database::Open(file_);
    }

    // Fills every table of the open file with the unusual values (records numbered 32767, codes
    // without an item text, repeated keys: UnusualValues.h); the numbering stays the download's.
    void FillUnusual()
    {
        SystemDb.Close();
        FillEveryTable(file_);
        SystemDb = dao::Database::Open(file_);
    }

    // What the sheet of `mmc` shows: its grid's texts, row by row (fixed rows included), in the tenant
    // entry `tenant` of its selector; with `shownOnly`, the rows it hides are left out.
    QList<QStringList> SheetRows(qint16 mmc, int tenant = 0, bool shownOnly = false)
    {
        QList<QStringList> rows;
        frmChild *sheet = Open(mmc);
        if (!sheet) {
            ADD_FAILURE() << "the sheet of " << mmc << " does not open";
            return rows;
        }
        if (tenant > 0)
            sheet->cboTenant->setCurrentIndex(tenant);
        const grid::FlexGrid &g = *sheet->grdForm;
        for (int r = 0; r < g.Rows(); ++r) {
            if (shownOnly && (g.RowHeight(r) == 0 || g.RowHidden(r)))
                continue;
            QStringList cells;
            for (int c = 0; c < g.Cols(); ++c)
                cells << g.TextMatrix(r, c);
            rows << cells;
        }
        sheet->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return rows;
    }

    // The text of the sheet's cell in the row whose column `keyCol` reads `key`, column `col`.
    QString SheetCell(qint16 mmc, const QString &key, int col, int keyCol = 1)
    {
        for (const QStringList &row : SheetRows(mmc))
            if (row.value(keyCol).trimmed() == key)
                return row.value(col).trimmed();
        ADD_FAILURE() << "the sheet of " << mmc << " has no row " << key.toStdString();
        return QString();
    }

    // The lines of the File > Print section of `mmc`, its title left out.
    QStringList Section(qint16 mmc)
    {
        QStringList lines = printfile::MmcBody(mmc).split(QStringLiteral("\r\n"));
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    // The preview document of the sheet of `mmc` (tenant entry 0), as its Print builds it into `doc`.
    void PreviewInto(qint16 mmc, printer::PrintDoc &doc)
    {
        frmChild *sheet = Open(mmc);
        if (!sheet) {
            ADD_FAILURE() << "the sheet of " << mmc << " does not open";
            return;
        }
        preview::PrintForEachMMC(doc, preview::PreviewInputOf(*sheet), QDate(2027, 1, 5));
        sheet->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The lines of the preview of the sheet of `mmc` (tenant entry 0), as its Print shows them.
    QStringList Preview(qint16 mmc)
    {
        printer::PrintDoc doc;
        PreviewInto(mmc, doc);
        return LinesOf(doc);
    }

    // The lines of a report of the Report menu.
    QStringList Report(qint16 mmc, qint16 group, qint16 item)
    {
        scripted().Clear();
        ShowReport(mmc, group, item);
        frmReport *window = frmReport::Current();
        return window ? LinesOf(window->Doc) : QStringList();
    }

    // The lines of a page document as its paragraphs mark them, without the marks.
    static QStringList LinesOf(const printer::PrintDoc &doc)
    {
        QStringList lines;
        for (const QString &paragraph : doc.Paragraphs())
            lines << printer::MarkedLines(paragraph);
        return lines;
    }

    QString file_;
    GroupListServices groupListHooks_;
};

// The first line of `lines` that matches `pattern`; "" when none does.
inline QString FirstMatch(const QStringList &lines, const QString &pattern)
{
    const QRegularExpression re(pattern);
    for (const QString &line : lines)
        if (re.match(line).hasMatch())
            return line;
    return QString();
}
