#pragma once
// "View Card Configuration" (frmCard): a read-only window that shows the cards in slots 0 to 9 of each
// cabinet of the system (one cabinet, or three on models 5-8 and 34-37) and the devices on the 32
// port positions of the slot last clicked. It reads tables 999 and 9991 of SystemDb directly, not the
// working copies of the card configuration sheet.
//
// Card and device names come from the first card_define (of the model's card kind) and device_define
// row of the key that applies to the file's country, model and version, as the card sheet shows
// them; a key without such a row shows an empty name. The ports of models 17 and 18, which carry no
// cabinet and position, are found by port number, four per slot.
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QFrame;
class QLabel;
class QPushButton;

namespace cards {

// What the window shows of one slot button (index cabinet x 10 + slot, 0..29).
struct CardViewSlot {
    QString caption;
    bool enabled = false;
    bool processor = false; // a fixed processor caption on its own background colour
};

// The window's content, read from the open file.
struct CardViewData {
    int cabinets = 1;
    QList<CardViewSlot> buttons; // 30 entries
};

// Reads the slot buttons; throws when table 999 or a reference table cannot be read.
CardViewData ReadCardViewSlots();
// The 32 port labels of slot button `button` (0..29); throws when table 9991 cannot be read.
QStringList ReadCardViewPorts(int button);

class frmCard : public QDialog {
    Q_OBJECT

public:
    explicit frmCard(QWidget *parent = nullptr);
    ~frmCard() override;

    // False when the file's card tables could not be read (the user has been told).
    bool Loaded() const { return loaded_; }
    void cmdSlot_Click(int index);

    QList<QPushButton *> cmdSlot; // 0..29
    QList<QLabel *> lblPort;      // 0..31
    QList<QFrame *> picCabinet;   // 0..2 the cabinets, 3 unused, 4 the slot number column
    QLabel *picPortFrame = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool Form_Load();
    bool loaded_ = false;
};

// Opens the window modally (Card menu, second item).
void ShowCardView();

} // namespace cards
