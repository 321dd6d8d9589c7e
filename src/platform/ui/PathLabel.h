#pragma once
// A label that shows a file's path in the room it has: the whole path where it fits, else the file's
// name whole after as much of its folder as fits, cut in the middle ("/home/ann/…/Program/QVX0304.pgm");
// a name too long for the room shows its end. The path is kept whole (Path) and shows whole as the
// label's tool tip; the label's text is what it shows. It asks the window for no more room than a few
// characters: the window's other controls set its width.
#include <QLabel>

namespace ui {

class PathLabel : public QLabel {
public:
    explicit PathLabel(QWidget *parent = nullptr);

    void SetPath(const QString &path);
    const QString &Path() const { return path_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // What a path shows as in `room` pixels of `metrics`.
    static QString Shown(const QString &path, const QFontMetrics &metrics, int room);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void ShowPath();

    QString path_;
};

} // namespace ui
