// The card configuration view (see CardView.h).
#include "mmc/900/CardView.h"

#include "mmc/common/ReferenceNames.h"

#include "platform/dao/Dao.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Ui.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/DialogForms.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace cards {
namespace {

// The number under which the window reports itself to the shell; the load in Form_Load and the
// unloads in the destructor and on Escape must all use the same one.
constexpr int CardFormIndex = 1;
const ui::FormRegistration cardForm{frmCard::staticMetaObject, nullptr, ui::WithParent<frmCard>};

// True for models 1 to 8 and 30 to 37, the ones whose processor slots get fixed captions. Only for
// these does ReadCardViewPorts replace the port list of such a slot.
bool BigModel()
{
    return Between(SystemModel, 1, 8) || Between(SystemModel, 30, 37);
}

[[noreturn]] void NoCardTables()
{
    throw runtime::RuntimeError(3078, GetLangText(2473));
}

// Both readers call this first, so the slot buttons also fail when just 9991 is missing, although
// they are filled from 999 alone.
void RequireCardTables()
{
    if (!SystemDb.TableExists(QStringLiteral("999")) || !SystemDb.TableExists(QStringLiteral("9991")))
        NoCardTables();
}

// The caller keeps the recordset open as long as ReferenceName searches it, and closes it
// afterwards.
dao::Recordset OpenCards()
{
    return SheetInfoDb.OpenRecordset(
        QStringLiteral("SELECT * FROM card_define WHERE syskind = ") + QString::number(CardKindOf(SystemModel)), dao::Dynaset);
}

// The card of every slot row of table 999, first row of a key: cabinet * 100 + slot -> card_id.
QHash<int, QVariant> StoredCards()
{
    QHash<int, QVariant> cards;
    dao::Recordset rs = OpenSheetRows(999);
    if (!rs.IsOpen())
        NoCardTables();
    for (; !rs.EOF(); rs.MoveNext()) {
        // A row without a cabinet or slot number has no key and is passed over.
        if (dao::IsNull(rs.Value(0)) || dao::IsNull(rs.Value(1)))
            continue;
        // The factor 100 leaves room for slots above 9: slot 11 of cabinet 0 is 11 and slot 1 of
        // cabinet 1 is 101. ReadCardViewPorts relies on this when it looks up slots 10 and 11.
        const int key = runtime::CInt(rs.Value(0)) * 100 + runtime::CInt(rs.Value(1));
        if (!cards.contains(key))
            cards.insert(key, rs.Value(2));
    }
    rs.Close();
    return cards;
}

} // namespace

// Fills the slots from the stored cards first and then lays the model's fixed captions over them,
// so the second step wins where both apply.
CardViewData ReadCardViewSlots()
{
    RequireCardTables();
    CardViewData data;
    data.cabinets = ThreeCabinets() ? 3 : 1;
    // There are 30 entries even for one cabinet, because Form_Load reads one per button and the
    // processor captions go to fixed indexes up to 29. Entries that nothing fills stay blank and
    // disabled.
    for (int i = 0; i < 30; ++i)
        data.buttons.append(CardViewSlot{});
    const QHash<int, QVariant> stored = StoredCards();
    dao::Recordset cards = OpenCards();
    for (int c = 0; c < data.cabinets; ++c) {
        for (int k = 0; k <= 9; ++k) {
            CardViewSlot &slot = data.buttons[c * 10 + k];
            const QVariant card = stored.value(c * 100 + k);
            if (IsNotSetByte(card))
                continue;
            slot.caption = ReferenceName(cards, "card_id", card);
            slot.enabled = true;
        }
    }
    cards.Close();

    // Enables the button whatever table 999 holds for it, so that its ports can be looked at
    // without a stored card.
    const auto processor = [&](int button, const char *caption) {
        data.buttons[button].caption = QLatin1String(caption);
        data.buttons[button].enabled = true;
        data.buttons[button].processor = true;
    };
    const int m = SystemModel;
    if (Between(m, 1, 4)) {
        processor(9, "QVX");
    } else if (Between(m, 30, 33)) {
        processor(9, "QVX2");
    } else if (Between(m, 5, 8)) {
        processor(8, "JZW");
        processor(9, "QVX");
        processor(19, "XQW");
        processor(29, "XQW");
    } else if (Between(m, 34, 37)) {
        processor(8, "JZW2");
        processor(9, "QVX2");
        processor(19, "XQW2");
        processor(29, "XQW2");
    } else if (m == 21) {
        // On model 21 slots 6 to 9 show a fixed text and cannot be clicked, even if a card is
        // stored for them.
        for (int k = 6; k <= 9; ++k)
            data.buttons[k] = CardViewSlot{GetLangText(9142), false, false};
    }
    return data;
}

// Collects the ports of 9991 under two keys, names the devices of the clicked slot, and on the big
// models replaces the result for processor slots with card names. The result has 32 entries in
// every case.
QStringList ReadCardViewPorts(int button)
{
    RequireCardTables();
    QStringList labels;
    for (int p = 0; p < 32; ++p)
        labels.append(QString());
    if (button < 0 || button >= 30)
        return labels;
    // Button 23 is slot 3 of cabinet 2.
    const int c = button / 10;
    const int s = button % 10;

    // The ports of table 9991, first row of a key, by position and by port number.
    QHash<QString, QVariant> byPosition;
    QHash<int, QVariant> byPort;
    // The order decides which duplicate counts: of two rows with the same position, the one with
    // the lower port number is kept.
    dao::Recordset ports = OpenSheetRows(QStringLiteral("SELECT * FROM 9991 ORDER BY port_no"));
    if (!ports.IsOpen())
        NoCardTables();
    for (; !ports.EOF(); ports.MoveNext()) {
        // This comes before the position check below, so that a port without a position can still
        // be found by its number.
        if (!dao::IsNull(ports.Value(0)) && !byPort.contains(runtime::CInt(ports.Value(0))))
            byPort.insert(runtime::CInt(ports.Value(0)), ports.Value(1));
        if (dao::IsNull(ports.Value(2)) || dao::IsNull(ports.Value(3)) || dao::IsNull(ports.Value(4)))
            continue;
        // The separators keep positions apart that would otherwise run together, such as 1/1/12
        // and 1/11/2.
        const QString key = QStringLiteral("%1/%2/%3")
                                .arg(runtime::CInt(ports.Value(2)))
                                .arg(runtime::CInt(ports.Value(3)))
                                .arg(runtime::CInt(ports.Value(4)));
        if (!byPosition.contains(key))
            byPosition.insert(key, ports.Value(1));
    }
    ports.Close();

    dao::Recordset devices = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM device_define"), dao::Dynaset);
    // Slot 2 takes ports 8 to 11; labels 4 to 31 stay empty.
    if (SystemModel == 17 || SystemModel == 18) {
        // Their port rows carry no cabinet and position: four ports per slot by port number.
        for (int p = 0; p < 4; ++p)
            labels[p] = ReferenceName(devices, "device_id", byPort.value(4 * s + p));
    } else {
        for (int p = 0; p < 32; ++p)
            labels[p] = ReferenceName(devices, "device_id", byPosition.value(QStringLiteral("%1/%2/%3").arg(c).arg(s).arg(p)));
    }

    if (BigModel()) {
        const bool three = ThreeCabinets();
        // Button 8 is a processor slot only with three cabinets; with one it keeps its ordinary
        // port list.
        if (button == 9 || button == 19 || button == 29 || (button == 8 && three)) {
            const QHash<int, QVariant> stored = StoredCards();
            dao::Recordset cards = OpenCards();
            // The device names found above do not belong on a processor slot, so all labels are
            // emptied before the cards are entered.
            for (int p = 0; p < 32; ++p)
                labels[p].clear();
            // With three cabinets button 9 shows the card of slot 8 of cabinet 0 and two fixed
            // names. Slots 9 to 11 of that cabinet are then listed under button 8.
            if (button == 9 && three) {
                labels[0] = ReferenceName(cards, "card_id", stored.value(8));
                labels[1] = QStringLiteral("YQU");
                labels[2] = QStringLiteral("YJX");
            } else {
                // Takes table slots 9 to 11 of the button's cabinet: button 19 reads keys 109, 110
                // and 111.
                for (int k = 0; k < 3; ++k)
                    labels[k] = ReferenceName(cards, "card_id", stored.value(c * 100 + 9 + k));
            }
            cards.Close();
        }
        // A MISC module lists its eight ports.
        if (labels[0] == QLatin1String("MISC") || labels[1] == QLatin1String("MISC") || labels[2] == QLatin1String("MISC")) {
            // These ports are found by number, 200 apart per cabinet: 192 to 199 for cabinet 0,
            // 392 to 399 for cabinet 1. Labels 16 to 23 are the top of the window's right column.
            for (int e = 0; e < 8; ++e)
                labels[16 + e] = ReferenceName(devices, "device_id", byPort.value(c * 200 + 192 + e));
            for (int p = 24; p < 32; ++p)
                labels[p].clear();
        }
    }
    devices.Close();
    return labels;
}

// ---------------------------------------------------------------- the window

namespace {
// Twips to pixels (15 twips per pixel at the usual 96 dots per inch).
int Px(int twips)
{
    // The division drops the remainder, so 2450 twips become 163 pixels.
    return twips / 15;
}
const QColor SlotColour(0xC0, 0xFF, 0xFF);      // the designed background of a slot button
const QColor ProcessorColour(0xCF, 0xFF, 0xFF); // a processor slot
} // namespace

frmCard::frmCard(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmCard"));
    setWindowTitle(QStringLiteral("View Card Configuration"));
    QFont font = this->font();
    font.setPointSizeF(9.75);
    setFont(font);

    const int height = Px(4575);
    const auto panel = [&](int x, int width) {
        auto *frame = new QFrame(this);
        frame->setFrameShape(QFrame::Box);
        frame->setGeometry(Px(x), 0, Px(width), height);
        return frame;
    };
    // Entry 3 stays null, which is why the naming loop below lists its indexes instead of running
    // from 0 to 4.
    for (int i = 0; i < 5; ++i)
        picCabinet.append(nullptr);
    picCabinet[4] = panel(0, 735);
    picCabinet[0] = panel(750, 1485);
    picCabinet[1] = panel(2250, 1485);
    picCabinet[2] = panel(3750, 1485);
    for (int i : {4, 0, 1, 2})
        picCabinet[i]->setObjectName(QStringLiteral("picCabinet%1").arg(i));

    const auto heading = [&](QFrame *parentFrame, int number) {
        auto *label = new QLabel(GetLangText(qint16(number)), parentFrame);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(0, Px(30), parentFrame->width(), Px(270));
        return label;
    };
    heading(picCabinet[4], 228);
    heading(picCabinet[0], 8655);
    heading(picCabinet[1], 8656);
    heading(picCabinet[2], 8657);
    QFont bold = font;
    bold.setBold(true);
    // The numbers shown are 1 to 10 for slots 0 to 9. The step of 420 twips must match that of the
    // slot buttons to keep the rows level.
    for (int k = 0; k < 10; ++k) {
        auto *number = new QLabel(QString::number(k + 1), picCabinet[4]);
        number->setFont(bold);
        number->setAlignment(Qt::AlignCenter);
        number->setGeometry(0, Px(390 + 420 * k), picCabinet[4]->width(), Px(300));
    }
    for (int i = 0; i < 30; ++i) {
        QFrame *cabinet = picCabinet[i / 10];
        auto *button = new QPushButton(cabinet);
        button->setObjectName(QStringLiteral("cmdSlot%1").arg(i));
        button->setGeometry(Px(30), Px(330 + 420 * (i % 10)), Px(1425), Px(375));
        button->setAutoFillBackground(true);
        // The index is captured by value, so each button passes on its own number.
        connect(button, &QPushButton::clicked, this, [this, i] { cmdSlot_Click(i); });
        cmdSlot.append(button);
    }

    picPortFrame = new QLabel(this);
    picPortFrame->setObjectName(QStringLiteral("picPort"));
    picPortFrame->setFrameShape(QFrame::Box);
    picPortFrame->setAutoFillBackground(true);
    QPalette white = picPortFrame->palette();
    white.setColor(QPalette::Window, QApplication::palette().color(QPalette::HighlightedText));
    picPortFrame->setPalette(white);
    picPortFrame->setGeometry(Px(5250), 0, Px(3555), height);
    QFont small = font;
    small.setPointSizeF(8.25);
    for (int i = 0; i < 32; ++i) {
        auto *label = new QLabel(picPortFrame);
        label->setObjectName(QStringLiteral("lblPort%1").arg(i));
        label->setFont(small);
        // Labels 0 to 15 form the left column and 16 to 31 the right one.
        label->setGeometry(Px(i < 16 ? 60 : 1800), Px(240 + 270 * (i % 16)), Px(1635), Px(225));
        lblPort.append(label);
    }
    setFixedSize(Px(8820), height);
    // Must come last, since Form_Load fills the buttons, labels and frames created above.
    loaded_ = Form_Load();
}

frmCard::~frmCard()
{
    // Reached however the window ends, also after a failed load and after Escape, which has
    // already reported the unload.
    DialogFormUnloaded(CardFormIndex);
}

// Fills the window and reports it as loaded. When the slots cannot be read it returns false before
// that report, and ShowCardView then does not open the window.
bool frmCard::Form_Load()
{
    setWindowTitle(GetLangText(150));
    CardViewData data;
    try {
        data = ReadCardViewSlots();
    } catch (const runtime::RuntimeError &error) {
        ui::MsgBox(error.Description(), ui::vbCritical, GetLangText(150));
        return false;
    }
    if (data.cabinets == 1) {
        // The port panel moves to where cabinet 1 stood, and the window shrinks to 237 + 163 = 400
        // pixels.
        picCabinet[1]->hide();
        picCabinet[2]->hide();
        picPortFrame->move(Px(2250), 0);
        setFixedSize(picPortFrame->width() + Px(2450), height());
    }
    for (int i = 0; i < 30; ++i) {
        QPushButton *button = cmdSlot[i];
        const CardViewSlot &slot = data.buttons[i];
        button->setText(slot.caption);
        button->setEnabled(slot.enabled);
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, !slot.enabled    ? QApplication::palette().color(QPalette::Button)
                                           : slot.processor ? ProcessorColour
                                                            : SlotColour);
        button->setPalette(palette);
    }
    // Centres the window only now, because the width may just have changed.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    // Lists the ports of the first slot at once, even if its button is disabled. A failure here
    // shows its message but does not fail the load.
    cmdSlot_Click(0);
    DialogFormLoaded(CardFormIndex, this);
    return true;
}

void frmCard::cmdSlot_Click(int index)
{
    QStringList labels;
    try {
        labels = ReadCardViewPorts(index);
    } catch (const runtime::RuntimeError &error) {
        ui::MsgBox(error.Description(), ui::vbCritical, GetLangText(150));
        // The labels of the slot shown before stay in place.
        return;
    }
    for (int p = 0; p < 32 && p < labels.size(); ++p)
        lblPort[p]->setText(labels[p]);
}

void frmCard::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        DialogFormUnloaded(CardFormIndex);
        done(0);
        return;
    }
    QDialog::keyPressEvent(event);
}

void ShowCardView()
{
    // The window is destroyed on return from here, so each opening reads the tables afresh.
    const std::unique_ptr<frmCard> window = ui::MakeForm<frmCard>(QApplication::activeWindow());
    if (window->Loaded())
        window->exec();
}

} // namespace cards
