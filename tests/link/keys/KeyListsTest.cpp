// Programming a station's keys as a user does, on a factory-fresh simulated system of model 9: every
// kind of extra value (a forward kind or directory, a station, line or group, a group or trunk group
// of a block, a digit, a number) typed into the key sheet's editor, a value the feature does not take
// answered by the pick list, the sheet saved. Off line into a file downloaded from the system, and on
// line into the system itself; what the file or the system then holds, and what the sheet shows again.
#include "link/codec/Transfer.h"
#include "mmc/720/Mmc720Group.h"
#include "sheet/rules/InstallEditRules.h"
#include "sheet/rules/after/AfterTableRules.h"
#include "sheet/window/SheetTestSupport.h"
#include "support/EditorKeys.h"
#include "support/PickListAnswer.h"
#include "support/SimLoopback.h"

#include "simulator/SimFactory.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

// Readable failure messages.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

QStringList Numbers(int first, int last)
{
    QStringList list;
    for (int n = first; n <= last; ++n)
        list << QString::number(n);
    return list;
}

// The list as the pick list shows it: sorted as text.
QStringList Shown(QStringList entries)
{
    entries.sort();
    return entries;
}

class KeyListsTest : public SheetTest, protected SimLoopback {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        InstallEditRules();
        RegisterAfterTableRules();
        RegisterMmc720Group();
        registeredGroups_.append(720);
        const QString db100 = folder.Db100();
        sim::Identity identity;
        identity.model = 9;
        identity.country = 3;
        StartLoopback(db100, false, 100, identity);
        if (HasFatalFailure())
            return;
        QString error;
        ASSERT_TRUE(sim::MakeFactoryFresh(*pbx, &error)) << error.toStdString();
        linkcodec::RegisterTransferServices();

        // The program on line with a fresh scratch database, as Link > On-Line leaves it.
        SystemDb.Close();
        const QString work = db100 + QStringLiteral("/workdb.mdb");
        QFile::remove(work);
        ASSERT_TRUE(QFile::copy(db100 + QStringLiteral("/daruzez.mdb"), work));
        QFile(work).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        SystemDb = dao::Database::Open(work);
        CountryCode = 3;
        SystemModel = 9;
        ActiveVersion = 303;
        OldProtocol = vbFalse;
        ProtocolUndecided = vbFalse;
        OnlineFlag = vbTrue;
        AddEntry(722, 1, 153); // the tree's entry of MMC 722, with its code on the link
    }
    void TearDown() override
    {
        for (frmChild *sheet : OpenSheets())
            sheet->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        StopLoopback();
        SheetTest::TearDown();
    }

    // Fetches tables from the system into SystemDb, by their codes.
    void Fetch(std::initializer_list<quint8> codes)
    {
        for (quint8 code : codes) {
            linkcodec::RequestFromSystem(code, 255, QString());
            ASSERT_EQ(LinkState, 1) << int(code);
        }
    }

    grid::FlexGrid &Grid() { return *ActiveSheet()->grdForm; }

    // Types `text` into cell (row, col) key by key and ends with Enter, as the user does. When the pick
    // list pops up, its entries are kept and `choice` is taken ("" takes the entry the list shows
    // marked with Enter, without moving). The entries, or "(no list)".
    QStringList UserTypes(int row, int col, const QString &text, const QString &choice = QString())
    {
        grid::FlexGrid &g = Grid();
        g.Select(row, col);
        // The first key opens the editor, the others go into it.
        const QChar first = text.at(0);
        const int keyCode = first.isLetter()            ? first.toUpper().unicode()
                            : first.isDigit()           ? first.unicode()
                            : first == QLatin1Char('*') ? 106
                                                        : 0;
        g.SimulateKey(keyCode, 0, QString(first));
        for (int i = 1; i < text.size(); ++i)
            EXPECT_NE(KeyOverEditorSelection(g, i, 0, text.mid(i, 1)), QStringLiteral("(no editor)")) << row << "," << col;
        const QStringList entries = AnswerPickList(
            [&] {
                if (QLineEdit *edit = CellEditorLine(g)) {
                    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                    QCoreApplication::sendEvent(edit, &enter);
                }
                QApplication::processEvents();
            },
            PickWithEnter(choice));
        EXPECT_FALSE(g.IsEditing()) << row << "," << col;
        return entries;
    }

    struct KeyCase {
        const char *feature;
        const char *typed;   // into the extra value
        QStringList offered; // the pick list, "(no list)" when the typed value stands
        const char *choice;  // taken from the list; "" the entry it shows marked
        const char *shown;   // the extra value the sheet shows after the save
        int code;
        int value; // stored
    };

    // Every kind of extra value on model 9 with the factory numbering: stations 201-216 and 219-226
    // (ports 0-15 and 32-39; 217 and 218 are the music and door phone ports 16 and 17), lines 701-708 (ports 64-71), station groups 500-503 (ports 182-185; 500 programmed as a
    // voice-mail group, 501 as a UCD group), trunk group 800 (port 202, block B).
    static QList<KeyCase> Cases()
    {
        const QStringList none{QStringLiteral("(no list)")};
        const QStringList stations = Numbers(201, 216) + Numbers(219, 226);
        const QStringList lines = Numbers(701, 708);
        return {
            {"FWD", "9", {"ALL", "BUSY", "BUSYNA", "CANCEL", "FOLLOW", "NOANS"}, "BUSY", "BUSY", 11, 1},
            {"FWD", "all", none, "", "ALL", 11, 0},
            {"DIR", "x", {"PERS", "STN", "SYS"}, "STN", "STN", 16, 1},
            {"STN", "9", Shown(stations + QStringList{"500"}), "219", "219", 17, 32},
            {"GROUP", "9", {"500", "501", "502", "503"}, "502", "502", 22, 184},
            {"VMBOX", "9", {"500"}, "", "500", 55, 182},
            {"POOL", "9", Shown(stations + lines + QStringList{"500"}), "703", "703", 87, 66},
            {"BUSYLAMP", "705", none, "", "705", 92, 68},
            {"TRUNK", "9", lines, "702", "702", 97, 65},
            {"ALARM", "226", none, "", "226", 99, 39},
            {"INTERCOM", "9", Shown(stations), "210", "210", 121, 9},
            {"DSSB", "9", Shown(stations), "201", "201", 200, 0},
            {"SCAN", "9", lines, "708", "708", 201, 71},
            {"UCDLOG", "9", {"501"}, "", "501", 73, 183},
            {"MONITOR", "202", none, "", "202", 85, 1},
            {"UCD", "9", {"500", "501", "502", "503"}, "503", "503", 86, 3},
            {"GRPB", "501", none, "", "501", 202, 1},
            {"BLOCKB", "5", {"800"}, "", "800", 203, 0},
            {"DIGIT", "*", none, "", "*", 27, 10},
            {"KEYPAD", "7", none, "", "7", 36, 7},
            {"BRIDGE", "5", none, "", "", 70, 32767}, // a port on models 17 and 18 only: no value here
            {"HUNT", "3", none, "", "", 81, 32767},   // a group on models 17 and 18 only
            {"SPEED", "4", none, "", "4", 10, 4},
        };
    }

    // Programs every case on the keys of the station shown, in order, and saves the sheet as the user
    // does (Save of the sheet's toolbar: on line it goes to the system).
    void ProgramEveryKind()
    {
        const QList<KeyCase> cases = Cases();
        ASSERT_GE(Grid().Rows() - 1, cases.size());
        for (int k = 0; k < cases.size(); ++k) {
            const KeyCase &c = cases[k];
            SCOPED_TRACE(std::string(c.feature) + " " + c.typed);
            EXPECT_EQ(UserTypes(k + 1, 1, QString::fromLatin1(c.feature)), QStringList{"(no list)"});
            ASSERT_EQ(Grid().TextMatrix(k + 1, 1), QString::fromLatin1(c.feature));
            EXPECT_EQ(UserTypes(k + 1, 2, QString::fromLatin1(c.typed), QString::fromLatin1(c.choice)), c.offered);
            EXPECT_EQ(Grid().TextMatrix(k + 1, 2), QString::fromLatin1(c.shown));
        }
        scripted().Clear();
        ActiveSheet()->ExcutetbrChildFunction(FnSave);
        EXPECT_EQ(ActiveSheet()->Modified, vbFalse) << scripted().MsgBoxTexts().join(QLatin1Char('|')).toStdString();
    }

    // The key rows of a port in a database, "key/code/value".
    static QStringList KeysOf(dao::Database &db, int port)
    {
        QStringList keys;
        dao::Recordset rs =
            db.OpenRecordset(QStringLiteral("SELECT * FROM 722 WHERE port_no = %1 ORDER BY key_no").arg(port), dao::Snapshot);
        for (; !rs.EOF(); rs.MoveNext())
            if (!dao::IsNull(rs.Value(2)) && rs.Value(2).toInt() != 255)
                keys << QStringLiteral("%1/%2/%3").arg(rs.Value(1).toInt()).arg(rs.Value(2).toInt()).arg(rs.Value(3).toInt());
        rs.Close();
        return keys;
    }
    static QStringList Expected()
    {
        QStringList keys;
        const QList<KeyCase> cases = Cases();
        for (int k = 0; k < cases.size(); ++k)
            keys << QStringLiteral("%1/%2/%3").arg(k).arg(cases[k].code).arg(cases[k].value);
        return keys;
    }
    // The sheet shows each key again as it was programmed.
    void ExpectShownAgain()
    {
        const QList<KeyCase> cases = Cases();
        for (int k = 0; k < cases.size(); ++k) {
            EXPECT_EQ(Grid().TextMatrix(k + 1, 1), QString::fromLatin1(cases[k].feature)) << k;
            EXPECT_EQ(Grid().TextMatrix(k + 1, 2), QString::fromLatin1(cases[k].shown)) << k;
        }
    }
};

TEST_F(KeyListsTest, EveryKindOfExtraValueIsOfferedAndStoredAsShownOffLineAndOnLine)
{
    // A file downloaded from the system, whose groups 500 and 501 the user made a voice-mail and a
    // distribution group (MMC 601).
    Fetch({144, 145, 118, 163});
    SystemDb.Execute(QStringLiteral("UPDATE 601 SET type = 4 WHERE tenant_no = 0 and grp_no = 0"));
    SystemDb.Execute(QStringLiteral("UPDATE 601 SET type = 2 WHERE tenant_no = 0 and grp_no = 1"));
    ASSERT_EQ(KeysOf(SystemDb, 0), QStringList{});

    // Off line: station 201 (port 0) of the file.
    OnlineFlag = vbFalse;
    ASSERT_NE(Open(722), nullptr);
    ASSERT_EQ(ActiveSheet()->cboGroup->currentText(), QStringLiteral("201"));
    ProgramEveryKind();
    EXPECT_EQ(KeysOf(SystemDb, 0), Expected());
    EXPECT_TRUE(pbx->Stored().isEmpty()) << "nothing goes to the system off line";
    ActiveSheet()->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(Open(722), nullptr);
    ExpectShownAgain();
    ActiveSheet()->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // On line: station 202 (port 1), fetched from the system and sent back to it.
    OnlineFlag = vbTrue;
    ASSERT_NE(Open(722), nullptr) << scripted().MsgBoxTexts().join(QLatin1Char('|')).toStdString();
    ActiveSheet()->cboGroup->setCurrentIndex(ActiveSheet()->cboGroup->findText(QStringLiteral("202")));
    ASSERT_EQ(ActiveSheet()->cboGroup->currentText(), QStringLiteral("202"));
    ProgramEveryKind();
    EXPECT_EQ(KeysOf(pbx->SystemDb(), 1), Expected());
    ActiveSheet()->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(Open(722), nullptr);
    ActiveSheet()->cboGroup->setCurrentIndex(ActiveSheet()->cboGroup->findText(QStringLiteral("202")));
    ExpectShownAgain();
}

} // namespace
