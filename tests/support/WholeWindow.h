#pragma once
// Whether a window shows whole on the screen of a test: it lies on the screen with a window manager's
// frame around it, and its title, labels, buttons, group titles, column headers and a grid's captions
// show whole, measured with the fonts they are drawn in.
#include <QString>
#include <QStringList>

class QWidget;

// Every text of a window that shows cut, one line each: where, what, the room it needs and has.
class Cuts {
public:
    void Check(const QString &where, const QString &text, int needed, int room)
    {
        if (needed > room)
            lines_.append(QStringLiteral("%1 \"%2\": needs %3 px, has %4").arg(where, text).arg(needed).arg(room));
    }
    void Note(const QString &line) { lines_.append(line); }
    QString Text() const { return lines_.join(QLatin1Char('\n')); }
    bool Empty() const { return lines_.isEmpty(); }

private:
    QStringList lines_;
};

// The window of `form` lies on the screen with a frame around it, and shows its title whole; every
// visible text of it shows whole.
void ExpectWhole(QWidget &form, Cuts &cuts);
