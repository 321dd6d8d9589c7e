// The 24 upgrade steps, each written as the list of its changes and log lines. Steps of the first
// chain (V1.04 ... V2.01) collect lines and write them at marked points; steps of the second chain
// write every entry at once.
#include "dbtools/versionup/VersionUp.h"

#include "platform/dao/Dao.h"
#include "platform/runtime/Ansi.h"
#include "platform/runtime/RuntimeError.h"
#include "shell/common/FailureText.h"
#include "shell/common/ModelKeys.h"
#include "shell/common/NotSet.h"

#include <functional>
#include <optional>

namespace versionup {
namespace {

const QString LineIndent = QStringLiteral("  ");
const QString NoteIndent = QStringLiteral("       ");

// The version every run brings a file to: the added items and timers take the values a new system
// holds at it.
constexpr int UpgradedVersion = 303;

bool InModels(int model, int from, int to)
{
    return model >= from && model <= to;
}

// Whether an item_info row applies to the country and model at `version`.
bool ItemRowApplies(dao::Recordset &row, const Conditions &c, int version)
{
    return RowApplies(TrimmedText(row.Value(QStringLiteral("country"))), TrimmedText(row.Value(QStringLiteral("System"))),
                      TrimmedText(row.Value(QStringLiteral("Version"))), c.country, c.model, version);
}

// The value item (MMC 210) or timer (MMC 501) `number` gets from the step of `stepVersion` on a file
// of the country and model: none when no item_info row of it that applies to them begins at that
// version (the step brings this system no such item) or none applies at the upgraded version.
// Otherwise the value a new system holds, as the sheet shows it for a file without the record: of an
// item the digit at the country in field 5 of its first applicable row (0 when that is no digit), of
// a timer the number in field 5 of its last applicable row (Null when none).
std::optional<QVariant> BroughtValue(dao::Database &sheetInfo, const Conditions &c, int mmc, int number, int stepVersion)
{
    dao::Recordset rows = sheetInfo.OpenRecordset(
        QStringLiteral("SELECT * FROM item_info WHERE mmc_no = %1 AND id = %2").arg(mmc).arg(number), dao::Snapshot);
    bool brought = false;
    std::optional<QVariant> value;
    for (; !rows.EOF(); rows.MoveNext()) {
        brought = brought || (ItemRowApplies(rows, c, stepVersion) && !ItemRowApplies(rows, c, stepVersion - 1));
        if (!ItemRowApplies(rows, c, UpgradedVersion) || (mmc == 210 && value))
            continue;
        const QString data = TrimmedText(rows.Value(5));
        bool ok = false;
        if (mmc == 210) {
            const QChar digit = c.country < data.size() ? data.at(c.country) : QChar();
            value = digit.isDigit() ? digit.digitValue() : 0;
        } else {
            const int n = data.toInt(&ok);
            value = ok ? QVariant(n) : QVariant();
        }
    }
    rows.Close();
    return brought ? value : std::nullopt;
}

// One step's run: the file, the template, the reference rows, the conditions and the log it writes
// into.
class Step {
public:
    Step(dao::Database &file, const QString &templatePath, dao::Database &sheetInfo, const Conditions &c, int version,
         QByteArray &log)
        : file_(file), templatePath_(templatePath), sheetInfo_(sheetInfo), c_(c), version_(version), log_(log)
    {}

    const Conditions &If() const { return c_; }

    // ---- changes
    void Rebuild(int table, int lastField) { RebuildTable(file_, templatePath_, QString::number(table), lastField); }
    // Adds option item (timer) `number` where this step brings the file's model and country that item
    // (timer), at the value a new system of theirs holds (BroughtValue). True when the step brings it;
    // its log line is written only then.
    bool Item(int item) { return AddBrought(210, QStringLiteral("item_no"), item); }
    bool Timer(int timer) { return AddBrought(501, QStringLiteral("timer_no"), timer); }
    // Runs a statement on `table`; a file without the table has nothing to change.
    void Execute(const QString &table, const QString &sql)
    {
        if (file_.TableExists(table))
            file_.Execute(sql);
    }
    dao::Database &File() { return file_; }

    // ---- the collected log of the first chain
    void Heading(const QString &version, bool first = false)
    {
        pending_ = (first ? QString() : CrLf) + QStringLiteral("[ Database conversion to %1 ]").arg(version);
        Write();
    }
    void Line(const QString &text) { Collect(LineIndent + text + CrLf); }
    // A line whose number counts only the lines the file's model and country get: "0" and the count.
    void NumberedLine(const QString &text) { Line(QStringLiteral("0%1").arg(++lineNo_) + text); }
    void Note(const QString &text, bool ownEnd) { Collect(NoteIndent + text + (ownEnd ? CrLf : QString())); }
    void Raw(const QString &text) { Collect(text); }
    void Write()
    {
        log_ += runtime::ToAnsi(pending_ + CrLf);
        pending_.clear();
        fresh_ = true;
    }
    void SetLineNo(int n) { lineNo_ = n; }

    // ---- the immediate log of the second chain
    void Heading2(const QString &version)
    {
        log_ += runtime::ToAnsi(CrLf + QStringLiteral("[ Database conversion to %1 ]").arg(version) + CrLf);
    }
    void Entry(const QString &text, const QString &note = QString(), bool blankAfterNote = false)
    {
        QString s = LineIndent + text + CrLf;
        if (note.isEmpty())
            s += CrLf;
        else
            s += NoteIndent + note + CrLf + (blankAfterNote ? CrLf : QString());
        log_ += runtime::ToAnsi(s);
    }

private:
    void Collect(const QString &s)
    {
        if (fresh_) {
            pending_ = s;
            fresh_ = false;
        } else {
            pending_ += s;
        }
    }

    bool AddBrought(int mmc, const QString &key, int number)
    {
        const std::optional<QVariant> value = BroughtValue(sheetInfo_, c_, mmc, number, version_);
        if (value)
            AddMissing(QString::number(mmc), key, number, *value);
        return value.has_value();
    }

    // For tenant 0 and then 1: a tenant that has rows in `table` and lacks `number` gets it, with
    // `value` and 255 in field 3. A tenant without rows gets nothing; an existing row stays as it is.
    void AddMissing(const QString &table, const QString &key, int number, const QVariant &value)
    {
        for (int tenant = 0; tenant <= 1; ++tenant) {
            dao::Recordset rs =
                file_.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE tenant_no = %2").arg(table).arg(tenant), dao::Dynaset);
            if (!rs.EOF()) {
                rs.FindFirst(QStringLiteral("%1 = %2").arg(key).arg(number));
                if (rs.NoMatch()) {
                    rs.AddNew();
                    rs.SetValue(0, tenant);
                    rs.SetValue(1, number);
                    rs.SetValue(2, value);
                    rs.SetValue(3, 255);
                    rs.Update();
                }
            }
            rs.Close();
        }
    }

    dao::Database &file_;
    QString templatePath_;
    dao::Database &sheetInfo_;
    Conditions c_;
    int version_;
    QByteArray &log_;
    QString pending_;
    bool fresh_ = true;
    int lineNo_ = 0;
};

const QString HotelNote = QStringLiteral("==> This item is only hotel version and except USA");
const QString KoreaNote = QStringLiteral("==> This item is only KOREA");
const QString C500 = QStringLiteral("==> This field is only Corvane 500 system");

bool HotelNotUsa(const Conditions &c)
{
    return c.country != 1 && c.hotel;
}

// ------------------------------------------------------------------ the first chain

void To104(Step &s)
{
    s.Heading(QStringLiteral("V1.04"), true);
    s.Rebuild(224, 3);
    s.Line(QStringLiteral("01 : Create a new table [MMC224]"));
    s.Rebuild(508, 13);
    s.Rebuild(513, 43);
    s.Line(QStringLiteral("02 : Add new fields on MMC513"));
    s.Note(QStringLiteral("==> [Check In Hour] and [Check In Min] fields"), true);
    s.Rebuild(515, 5);
    s.Line(QStringLiteral("03 : Create a new table [MMC515]"));
    s.Write();
    s.Rebuild(725, 19);
    s.Line(QStringLiteral("04 : Add new fields on MMC725"));
    s.Note(QStringLiteral("==> [Hotel Page Feed] and [Hotel Start Line] fields"), true);
    s.Rebuild(7511, 3);
    s.Line(QStringLiteral("05 : Create a new table [MMC751]"));
    s.Rebuild(7531, 5);
    s.Line(QStringLiteral("06 : Create a new table [MMC753]"));
    s.Write();
    s.Rebuild(825, 5);
    s.Line(QStringLiteral("07 : Create a new table [MMC825]"));
    s.Rebuild(860, 5);
    s.Line(QStringLiteral("08 : Add new fields on MMC860"));
    s.Note(QStringLiteral("==> [SM Hour] and [SM Min] fields"), true);
    s.Write();
}

void To105(Step &s)
{
    s.Heading(QStringLiteral("V1.05"));
    s.Rebuild(108, 34);
    s.Line(QStringLiteral("01 : Create a new table [MMC108]"));
    s.Rebuild(409, 37);
    s.Line(QStringLiteral("02 : Create a new table [MMC409]"));
    s.Write();
    s.Rebuild(750, 1);
    if (s.Item(46)) {
        s.Line(QStringLiteral("03 : Add a new item [PERI UCD SIO] on MMC210"));
        s.Write();
    }
    s.SetLineNo(3);
    if (HotelNotUsa(s.If()) && s.Item(45)) {
        s.NumberedLine(QStringLiteral(" : Add a new item [No Staff Code] on MMC210"));
        s.Note(HotelNote, false);
        s.Write();
    }
    if (s.If().country == 0 && s.Timer(69)) {
        s.NumberedLine(QStringLiteral(" : Add a new item [BOOKING INT TIME] on MMC501"));
        s.Note(KoreaNote, false);
        s.Write();
    }
    if (s.If().country == 0 && s.Timer(70)) {
        s.NumberedLine(QStringLiteral(" : Add a new item [BOOKING DET TIME] on MMC501"));
        s.Note(KoreaNote, false);
        s.Write();
    }
}

void To106(Step &s)
{
    s.Heading(QStringLiteral("V1.06"));
    s.Rebuild(601, 56);
    s.Line(QStringLiteral("01 : Add a new field [Group Busy] on MMC601"));
    s.Write();
}

void To107(Step &s)
{
    const Conditions &c = s.If();
    s.Heading(QStringLiteral("V1.07"));
    s.SetLineNo(0);
    const auto numbered = [&s](const QString &text, const QString &note) {
        s.NumberedLine(text);
        if (!note.isEmpty())
            s.Note(note, false);
        s.Write();
    };
    if (HotelNotUsa(c) && s.Item(47))
        numbered(QStringLiteral(" : Add a new item [AUTO CLEANED] on MMC210"), HotelNote);
    if (s.Item(48))
        numbered(QStringLiteral(" : Add a new item [REDIAL REVIEW] on MMC210"), QString());
    if (c.country == 0 && InModels(c.model, 1, 7) && s.Item(49))
        numbered(QStringLiteral(" : Add a new item [TEMP RB TONE] on MMC210"),
                 QStringLiteral("==> This item is only KOREA and 500 system"));
    if (c.country == 0 && s.Item(50))
        numbered(QStringLiteral(" : Add a new item [BUSY FWD GROUP] on MMC210"), KoreaNote);
    if (HotelNotUsa(c) && s.Timer(11))
        numbered(QStringLiteral(" : Add a new item [BOOTH TIME OUT] on MMC501"), HotelNote);
    if (c.country == 0 && s.Timer(71))
        numbered(QStringLiteral(" : Add a new item [BOOKING DELAY TIME] on MMC501"), KoreaNote);
    if (c.country == 0 && s.Timer(72))
        numbered(QStringLiteral(" : Add a new item [TEMP RBACK TONE] on MMC501"), KoreaNote);
    if (InModels(c.model, 30, 37)) {
        // The ports of the new devices; a file that has them already keeps its rows.
        dao::Recordset rs = s.File().OpenRecordset(QStringLiteral("SELECT * FROM 724"), dao::Dynaset);
        for (int port : {1157, 1158, 1159}) {
            rs.FindFirst(QStringLiteral("port_no = %1").arg(port));
            if (!rs.NoMatch())
                continue;
            rs.AddNew();
            rs.SetValue(QStringLiteral("port_no"), port);
            rs.SetValue(QStringLiteral("device"), 104);
            rs.Update();
        }
        rs.Close();
    }
    s.Rebuild(607, 19);
    numbered(QStringLiteral(" : Add a new field [UCD AGENT] on MMC607"), QStringLiteral("==> This item is only 500 system"));
    s.Rebuild(718, 4);
    numbered(QStringLiteral(" : Create a new table [MMC718]"), QString());
}

void To120(Step &s)
{
    s.Heading(QStringLiteral("V1.20"));
    s.Rebuild(832, 8);
    s.Line(QStringLiteral("01 : Add a new field [GK USE] on MMC832"));
    s.Write();
    s.Rebuild(834, 17);
    s.Line(QStringLiteral("02 : Add new fields on MMC834"));
    s.Note(QStringLiteral("==> [EARLY_H245],[VIRTUAL_RBT],[NOANS_TIME],[ISP_TYPE],[FACILITY] fields"), true);
    s.Write();
    s.Rebuild(835, 15);
    s.Line(QStringLiteral("03 : Add new fields on MMC835"));
    s.Note(QStringLiteral("==> [ECM_MODE] and [DTMF_TYPE] fields"), true);
    s.Write();
    s.Rebuild(836, 17);
    s.Line(QStringLiteral("04 : Add new fields on MMC836"));
    s.Note(QStringLiteral("==> [GK_ROUTE] and [GK_RAS] fields"), true);
    s.Write();
    if (s.If().country == 0 && s.Timer(73)) {
        s.Line(QStringLiteral("05 : Add a new item [TSW CONN. DELAY TIME] on MMC501"));
        s.Note(KoreaNote, false);
        s.Write();
    }
}

void To121(Step &s)
{
    s.Heading(QStringLiteral("V1.21"));
    s.Rebuild(316, 1);
    s.Line(QStringLiteral("01 : Add a new field [FORWARD OPTION] on MMC316"));
    s.Write();
    s.Rebuild(829, 25);
    s.Line(QStringLiteral("02 : Create a new table [MMC829]"));
    s.Write();
    if (s.If().country != 1 && s.If().country != 0 && s.Item(51)) {
        s.Line(QStringLiteral("03 : Add a new item [ISDN KEY FAC] on MMC210"));
        s.Note(QStringLiteral("==> This item is except KOREA and USA"), false);
        s.Write();
    }
}

void To122(Step &s)
{
    s.Heading(QStringLiteral("V1.22"));
    if (s.Item(52)) {
        s.Line(QStringLiteral("01 : Add a new item [PROG.2 ALERT] on MMC210"));
        s.Write();
    }
    s.Rebuild(601, 57);
    s.Line(QStringLiteral("02 : Add a new field [Group Camp] on MMC601"));
    s.Write();
    s.Rebuild(725, 21);
    s.Line(QStringLiteral("03 : Add new fields on MMC725"));
    s.Note(QStringLiteral("==> [Dial View Count] and [DID Number/Name] fields"), true);
    s.Write();
}

void To123(Step &s)
{
    s.Heading(QStringLiteral("V1.23"));
    s.Rebuild(834, 22);
    s.Line(QStringLiteral("01 : Add new fields on MMC834"));
    s.Note(QStringLiteral("==> [RELAY RINGBACK] and [WARNING DEST] fields"), true);
    s.Write();
}

void To131(Step &s)
{
    s.Heading(QStringLiteral("V1.31"));
    s.Rebuild(110, 16);
    s.Line(QStringLiteral("01 : Add a new field [Network AutoAns] on MMC110"));
    s.Write();
    if (s.Item(54)) {
        s.Line(QStringLiteral("02 : Add a new item [PRESET BUSY] on MMC210"));
        s.Raw(QString(11, QLatin1Char(' ')) + QStringLiteral("If country is [UK], then Default Value is ON."));
        s.Write();
    }
    s.Rebuild(300, 10);
    s.Line(QStringLiteral("03 : Add new fields on MMC300"));
    s.Note(QStringLiteral("==> [FORWARD OVERRIDE] and [RECALL TO OPER.] fields"), true);
    s.Write();
    s.Rebuild(607, 20);
    s.Line(QStringLiteral("04 : Add a new field [GROUP BUSY NEXT] on MMC607"));
    s.Write();
    s.Rebuild(714, 18);
    s.Line(QStringLiteral("05 : Add a new field [NAX CALL COUNT] on MMC714"));
    s.Write();
    s.Rebuild(831, 30);
    s.Line(QStringLiteral("06 : Add new fields on MMC831"));
    s.Note(QStringLiteral("==> [VOIP STRING] and [CARD VERSION] fields"), true);
    s.Write();
}

void To132(Step &s)
{
    s.Heading(QStringLiteral("V1.32"));
    if (!InModels(s.If().model, 30, 37))
        return;
    const QString c500table = QStringLiteral("==> This table is only Corvane 500 system");
    s.Rebuild(8480, 9);
    // The IP list of 848 moves into the IP part of 8480; a file without 848 has nothing to move.
    if (s.File().TableExists(QStringLiteral("848"))) {
        dao::Recordset from = s.File().OpenRecordset(QStringLiteral("SELECT * FROM 848 ORDER BY [index]"), dao::Dynaset);
        dao::Recordset to = s.File().OpenRecordset(QStringLiteral("SELECT * FROM 8480"), dao::Dynaset);
        for (; !from.EOF(); from.MoveNext()) {
            to.AddNew();
            to.SetValue(0, 0);
            to.SetValue(1, from.Value(0));
            to.SetValue(2, from.Value(1));
            for (int f = 2; f <= 5; ++f)
                to.SetValue(f + 2, from.Value(f));
            to.Update();
        }
        to.Close();
        from.Close();
    }
    s.Line(QStringLiteral("01 : Create a new table [MMC848]"));
    s.Note(c500table, false);
    s.Write();
    if (s.Item(51)) {
        s.Line(QStringLiteral("02 : Add a new item [CHECK SPV TRK] on MMC210"));
        s.Note(QStringLiteral("==> This item is only Corvane 500 system"), false);
        s.Write();
    }
    s.Rebuild(125, 1);
    s.Line(QStringLiteral("03 : Add a new field [EXEC. ANSWER MODE] on MMC125"));
    s.Note(QStringLiteral("==> This field is only Corvane 500 system"), false);
    s.Write();
    s.Rebuild(997, 139);
    s.Line(QStringLiteral("04 : Create a new table [MMC997]"));
    s.Note(c500table, false);
    s.Write();
}

void To201(Step &s)
{
    const QString korea = QStringLiteral("==> This field is only KOREA");
    s.Heading(QStringLiteral("V2.01"));
    s.Rebuild(110, 17);
    s.Line(QStringLiteral("01 : Create a new field [STN NO RING] on MMC110"));
    s.Note(korea, false);
    s.Write();
    s.Rebuild(300, 12);
    s.Line(QStringLiteral("02 : Add new fields [USE INS DGT],[CONF RELAY] on MMC300"));
    s.Note(QStringLiteral("==> These fields are only KOREA"), false);
    s.Write();
    s.Rebuild(717, 1);
    s.Line(QStringLiteral("03 : Add a new field [IND DGT] on MMC718"));
    s.Note(korea, false);
    s.Write();
    if (!InModels(s.If().model, 30, 37))
        return;
    s.Rebuild(4331, 26);
    s.Rebuild(616, 1);
    s.Line(QStringLiteral("04 : Create a new table [MMC616]"));
    s.Write();
    s.Rebuild(8202, 8);
    s.Line(QStringLiteral("05 : Add a new field [IP TYPE] on MMC820"));
    s.Note(C500, false);
    s.Write();
    s.Rebuild(8301, 21);
    s.Line(QStringLiteral("06 : Add new fields [IP Change] and [PUBLIC IP] on MMC830"));
    s.Note(C500, false);
    s.Write();
    s.Rebuild(8311, 17);
    s.Line(QStringLiteral("07 : Add a new field [PUBLIC IP] on MMC831"));
    s.Note(C500, false);
    s.Write();
    // 838 is made afresh from the template; a file without it simply gets it.
    if (s.File().TableExists(QStringLiteral("838")))
        s.File().DropTable(QStringLiteral("838"));
    s.Rebuild(838, 5);
    s.Line(QStringLiteral("08 : Create a new table [MMC838]"));
    s.Write();
    s.Rebuild(840, 14);
    s.Line(QStringLiteral("09 : Add a new field [DSP TYPE] on MMC840"));
    s.Note(C500, false);
    s.Write();
    s.Rebuild(902, 7);
    s.Line(QStringLiteral("10 : Add a new field [DOB Status Check Time] on MMC902"));
    s.Note(C500, false);
    s.Write();
    s.Rebuild(8341, 20);
    s.Line(QStringLiteral("11 : Add a new field [Allow GateWay IP Check] on MMC834"));
    s.Note(C500, false);
    s.Write();
}

// ------------------------------------------------------------------ the second chain

const QString Only500 = QStringLiteral("==> This field is only Corvane 500");
const QString Only500s = QStringLiteral("==> This fields are only Corvane 500");
const QString Only100500 = QStringLiteral("==> This field is only Vemo100/500");
const QString Only100500b = QStringLiteral("==> This field is only Vemo100/500 ");
const QString KoreaC500 = QStringLiteral("==> This field is only KOREA and Corvane 500");

void To201b(Step &s)
{
    s.Heading2(QStringLiteral("V2.01"));
    s.Rebuild(841, 19);
    s.Entry(QStringLiteral("01 : Create a new field [Real IP] on MMC841"));
}

void To202(Step &s)
{
    s.Heading2(QStringLiteral("V2.02"));
    s.Rebuild(899, 49);
    s.Entry(QStringLiteral("01 : Create a new table [MMC899]"));
}

void To204(Step &s)
{
    s.Heading2(QStringLiteral("V2.04"));
    s.Execute(QStringLiteral("719"), QStringLiteral("DELETE * FROM 719 WHERE text_no > 9"));
    s.Rebuild(8351, 19);
    s.Rebuild(860, 7);
    s.Entry(QStringLiteral("01 : Create a new field [VMS_MBX_DOWN] on MMC860"));
}

void To206(Step &s)
{
    s.Heading2(QStringLiteral("V2.06"));
    s.Rebuild(400, 7);
    s.Entry(QStringLiteral("01 : Create a new field [REPEAT CLIP] on MMC400"), Only500);
    s.Rebuild(725, 23);
    s.Entry(QStringLiteral("02 : Create new fieldes [WEL_REGIST],[SET_RELOCATE] on MMC725"), Only500);
    s.Rebuild(822, 2);
    s.Entry(QStringLiteral("03 : Create a new table [MMC822]"));
    s.Rebuild(8351, 30);
    s.Entry(QStringLiteral("04 : Create a new fields on MMC835"), Only500);
    s.Rebuild(840, 15);
    s.Entry(QStringLiteral("05 : Create new fields on MMC840"), Only500s);
    s.Rebuild(841, 20);
    s.Entry(QStringLiteral("06 : Create new fields on MMC841"), Only500s);
    s.Rebuild(860, 23);
    s.Entry(QStringLiteral("07 : Create a new field [Auto TODC] on MMC860"), Only500);
    s.Rebuild(119, 3);
    s.Entry(QStringLiteral("08 : Create a new field [DID Display] on MMC119"),
            QStringLiteral("==> This field is only Vemo100/500 and UK"));
    s.Rebuild(417, 2);
    s.Entry(QStringLiteral("09 : Create a new table [MMC417]"), Only100500b);
    s.Rebuild(601, 58);
    s.Entry(QStringLiteral("10 : Create new fieldes [GROUP AUTO ANSWER] on MMC601"), Only100500);
    s.Rebuild(714, 19);
    s.Entry(QStringLiteral("11 : Create new a fielde [PRIORITY] on MMC714"), Only100500);
    s.Rebuild(765, 3);
    s.Entry(QStringLiteral("12 : Create a new table [MMC765]"), Only100500b);
    s.Rebuild(834, 24);
    s.Entry(QStringLiteral("13 : Create a new field [H.245 TUNNELING] on MMC834"), Only100500b);
    s.Rebuild(835, 17);
    s.Entry(QStringLiteral("14 : Create new fields [TOS FIELD],[FAX RETRY COUNT] on MMC835"), Only100500b);
    // Items 55 and 56 and timer 76 of models 30-37: on models 1-29 item 56 is the trunk-to-trunk time
    // limit V3.00 brings, on models 9-16 timer 76 the long key press repeat time of V2.12. Item 54 is
    // the preset busy V1.31 brought to every system: this step adds none.
    const bool item55 = s.Item(55);
    const bool item56 = s.Item(56);
    if (item55 || item56)
        s.Entry(QStringLiteral("15 : Add a new item [ORIGINAL DIALING LOG],[TIE TRANSFER RECALL],[VOIP REAL RINGBACK] on MMC210"),
                QStringLiteral("==> These are only Corvane 500"));
    if (s.Timer(76))
        s.Entry(QStringLiteral("16 : Add a new item [VOIP RE-ROUTE TIME] on MMC501"),
                QStringLiteral("==> These are only Corvane 500"));
    s.Rebuild(120, 3);
    s.Entry(QStringLiteral("17 : Create a new field [SCREEn MODE] on MMC120"), Only500);
}

void To208(Step &s)
{
    s.Heading2(QStringLiteral("V2.08"));
    // Every field a file of V2.01 to V2.07 holds in 110 is kept (V2.01 made it 0-17 and more may
    // follow): the copy is bounded by the old table's own fields.
    s.Rebuild(110, 255);
    s.Entry(QStringLiteral("01 : Create a new field [2LINE LCD ENBLOCK] on MMC110"), Only500);
    s.Rebuild(860, 25);
    s.Entry(QStringLiteral("02 : Create new fieldes [PROGRAM_BUSY],[2LINE LCD ENBLOCK] on MMC860"), Only500);
    if (s.Item(57))
        s.Entry(QStringLiteral("03 : Create a new field [GROUP RING SYNC] on MMC210"), KoreaC500);
}

void To209(Step &s)
{
    s.Heading2(QStringLiteral("V2.09"));
    s.Rebuild(824, 4);
    s.Entry(QStringLiteral("01 : Create a new field [STATION DISPLAY] on MMC824"), Only500);
    s.Rebuild(841, 45);
    s.Entry(QStringLiteral("02 : Create a new field [DOB ALIVE TIME] on MMC841"), Only500);
}

void To210(Step &s)
{
    s.Heading2(QStringLiteral("V2.10"));
    s.Rebuild(120, 4);
    s.Entry(QStringLiteral("01 : Create a new field [STATION DISPLAY] on MMC120"), Only500);
    s.Rebuild(2101, 21);
    s.Entry(QStringLiteral("02 : Create a new field [AUTO SYS RET] on MMC210"),
            QStringLiteral("==> This field is only Ryx-408i"));
    if (!InModels(s.If().model, 30, 37))
        return;
    if (s.Item(58))
        s.Entry(QStringLiteral("03 : Create a new field [CO-CO TM ALL] on MMC210"), KoreaC500);
    if (s.Item(59))
        s.Entry(QStringLiteral("04 : Create a new field [SMDRFG IE/RE] on MMC210"), KoreaC500);
    // Timer 73 is the time switch connection delay V1.20 brought to Korean systems of every model:
    // entry 05 names a timer no system gets here, and is not written.
    if (s.Timer(74))
        s.Entry(QStringLiteral("06 : Create a new field [LONG KEY REPEAT] on MMC501"), KoreaC500);
}

void To212(Step &s)
{
    const QString only100 = QStringLiteral("==> This field is only Vemo 100");
    s.Heading2(QStringLiteral("V2.12"));
    if (InModels(s.If().model, 9, 16)) {
        if (s.Timer(75))
            s.Entry(QStringLiteral("01 : Create a new field [LONG KEY DETECT] on MMC501"), only100);
        if (s.Timer(76))
            s.Entry(QStringLiteral("02 : Create a new field [LONG KEY REPEAT] on MMC501"), only100);
    }
    s.Rebuild(607, 21);
    s.Entry(QStringLiteral("03 : Create a new field [PRIO INC] on MMC607"), only100);
}

void To213(Step &s)
{
    s.Heading2(QStringLiteral("V2.13"));
    if (!InModels(s.If().model, 30, 37))
        return;
    s.Rebuild(841, 47);
    s.Entry(QStringLiteral("01 : Create new fields [WEL Tx Gain/MIC],[WEL Rx Gain/SPKR] on MMC841"), Only500s);
}

void To300(Step &s)
{
    s.Heading2(QStringLiteral("V3.00"));
    // Item 56 of models 1-29; on models 30-37 it is the VoIP real ring-back of V2.06.
    if (s.Item(56))
        s.Entry(QStringLiteral("01 : Add a new item [CO-CO TM ALL] on MMC210"));
    s.Execute(QStringLiteral("807"), QStringLiteral("UPDATE 807 Set type = 12 WHERE type = 11"));
    s.Entry(QStringLiteral("02 : Add a new item [38D] on MMC807"));
}

void To301(Step &s)
{
    s.Heading2(QStringLiteral("V3.01"));
    // A card 13 or 15 in slot 6 (7) of the first cabinet loses its sixth port, 61 (69).
    for (const auto &[slot, port] : {std::pair{6, 61}, std::pair{7, 69}}) {
        dao::Recordset rs = s.File().OpenRecordset(
            QStringLiteral("SELECT * FROM 999 WHERE cabinet_no = 0 AND slot_no = %1").arg(slot), dao::Dynaset);
        const QVariant card = rs.EOF() ? QVariant() : rs.Value(QStringLiteral("card_id"));
        rs.Close();
        if (!dao::IsNull(card) && (card.toInt() == 13 || card.toInt() == 15)) {
            s.Execute(QStringLiteral("9991"), QStringLiteral("UPDATE 9991 Set device_id = 255 WHERE port_no = %1").arg(port));
            s.Execute(QStringLiteral("724"), QStringLiteral("UPDATE 724 Set device = 255 WHERE port_no = %1").arg(port));
        }
    }
    s.Entry(QStringLiteral("01 : Delete 204QAE's 6th Port ( Uni-Slot 4, 5 ) in Card Config"));
}

void To302(Step &s)
{
    const QString italy = QStringLiteral("==> This item is only ITALY and GREECE");
    s.Heading2(QStringLiteral("V3.02"));
    s.Rebuild(100, 1);
    s.Entry(QStringLiteral("01 : Create a new field [DND Status] on MMC100"));
    if (s.Item(57))
        s.Entry(QStringLiteral("02 : Create a new item [SMDR LOG ALL] on MMC210"), italy, true);
    if (s.Item(58))
        s.Entry(QStringLiteral("03 : Create a new item [NO ITEM COST] on MMC210"), italy, true);
    s.Rebuild(300, 14);
    s.Entry(QStringLiteral("04 : Create a new field [Nocost Print] on MMC300"));
}

void To303(Step &s)
{
    s.Heading2(QStringLiteral("V3.03"));
    // Every field a V3.02 file holds in 860 is kept.
    s.Rebuild(860, 255);
    s.Entry(QStringLiteral("01 : Create a new field [MMC750 VM Connection] on MMC860"));
}

struct StepDef {
    int version;
    bool secondPart;
    const char *name;
    void (*run)(Step &);
};

// The first chain, then the second with the version each step is entered below.
const StepDef FirstChain[] = {
    {104, false, "V1.04", To104}, {105, false, "V1.05", To105}, {106, false, "V1.06", To106}, {107, false, "V1.07", To107},
    {120, false, "V1.20", To120}, {121, false, "V1.21", To121}, {122, false, "V1.22", To122}, {123, false, "V1.23", To123},
    {131, false, "V1.31", To131}, {132, false, "V1.32", To132}, {201, false, "V2.01", To201},
};
const StepDef SecondChain[] = {
    {201, true, "V2.01", To201b}, {202, false, "V2.02", To202}, {204, false, "V2.04", To204}, {206, false, "V2.06", To206},
    {208, false, "V2.08", To208}, {209, false, "V2.09", To209}, {210, false, "V2.10", To210}, {212, false, "V2.12", To212},
    {213, false, "V2.13", To213}, {300, false, "V3.00", To300}, {301, false, "V3.01", To301}, {302, false, "V3.02", To302},
    {303, false, "V3.03", To303},
};

// A step by its version and part (V2.01 is in both chains, its second part marked).
const StepDef &Find(const StepInfo &info)
{
    for (const StepDef &d : FirstChain)
        if (d.version == info.version && d.secondPart == info.secondPart)
            return d;
    for (const StepDef &d : SecondChain)
        if (d.version == info.version && d.secondPart == info.secondPart)
            return d;
    throw runtime::RuntimeError(5, QStringLiteral("There is no upgrade step %1.").arg(info.name));
}

} // namespace

QList<StepInfo> StepsFor(int version)
{
    QList<StepInfo> steps;
    if (version >= 303)
        return steps;
    if (version < 200)
        for (const StepDef &d : FirstChain)
            steps.append({d.version, d.secondPart, QString::fromLatin1(d.name)});
    bool started = false;
    for (const StepDef &d : SecondChain) {
        // The second chain starts at the first step whose version the file is below.
        started = started || version < d.version;
        if (started)
            steps.append({d.version, d.secondPart, QString::fromLatin1(d.name)});
    }
    return steps;
}

void RunSteps(dao::Database &file, const QString &templatePath, dao::Database &sheetInfo, const Conditions &conditions,
              const QList<StepInfo> &steps, QByteArray &log)
{
    for (const StepInfo &info : steps) {
        const StepDef &def = Find(info);
        Step step(file, templatePath, sheetInfo, conditions, def.version, log);
        try {
            def.run(step);
        } catch (const runtime::RuntimeError &e) {
            throw runtime::RuntimeError(e.Number(),
                                        QStringLiteral("The upgrade step %1 failed: %2").arg(info.name, DescribeFailure(e)));
        }
    }
}

} // namespace versionup
