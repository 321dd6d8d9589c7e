#pragma once
// The one service for every modal question the program asks: message box, input box, open and save
// file dialogs, colour dialog. No procedure opens a Qt dialog itself; it asks ui::Current(). The
// program runs with QtService; tests install a ScriptedService.
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>

namespace ui {

// Message box styles: buttons + icon + default button.
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbAbortRetryIgnore = 2;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
constexpr int vbRetryCancel = 5;
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;
constexpr int vbDefaultButton1 = 0;
constexpr int vbDefaultButton2 = 256;
constexpr int vbDefaultButton3 = 512;

// Message box results.
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbAbort = 3;
constexpr int vbRetry = 4;
constexpr int vbIgnore = 5;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

// File dialog flag: hide the read-only check box. Colour dialog flag: start at the given colour.
constexpr int cdlOFNHideReadOnly = 4;
// Open dialog flag: only an existing file may be chosen. Without it a new name may be typed, as File New
// and File Open (which offers to create a missing file) rely on.
constexpr int cdlOFNFileMustExist = 0x1000;
constexpr int cdlCCRGBInit = 1;

// The title shown when a question has none.
inline constexpr const char *DefaultTitle = "Orvik";

// The buttons of a style, in order, as results (vbYesNo -> {vbYes, vbNo}); up to three, rest 0.
struct Buttons {
    int result[3] = {0, 0, 0};
    int count = 0;
};
Buttons ButtonsOf(int style);
// The result of the style's default button (DefaultButton2 -> the second button, when there is one).
int DefaultResultOf(int style);
// The title a question shows: the given one, or DefaultTitle when it is empty.
QString EffectiveTitle(const QString &title);

struct FileDialogOptions {
    QString title;
    // Classic form: description and pattern pairs joined by '|', usually with a trailing '|':
    // "Text (*.*)|*.*|Files(*.ZVK)|*.ZVK|". Several patterns in one pair are separated by ';'.
    QString filter;
    int filterIndex = 1; // 1-based; 2 preselects the second pair
    QString initDir;     // empty: the dialog's own choice
    int flags = 0;       // cdlOFNHideReadOnly; the Qt dialogs have no read-only check box
    QString fileName;    // preset name (the program sets "")
    // Whether the dialog leaves the file at a path out of its list, whatever the filter (folders always
    // show); nothing is left out when empty.
    std::function<bool(const QString &path)> hides;
    QString acceptLabel; // the caption of the button that takes the name ("": the dialog's own, Open or Save)
};

class Service {
public:
    virtual ~Service() = default;
    // Shows text (CR LF and LF CR line breaks as written) with the style's icon and buttons; returns
    // the button's result (vbOK, vbYes, ...). Modal: timers and sockets keep running meanwhile.
    virtual int MsgBox(const QString &text, int style = vbOKOnly, const QString &title = {}) = 0;
    // The typed text, or "" after Cancel.
    virtual QString InputBox(const QString &prompt, const QString &title = {}, const QString &defaultText = {}) = 0;
    // The chosen path as chosen (no extension added), or "" after Cancel.
    virtual QString GetOpenFileName(const FileDialogOptions &options) = 0;
    // Like GetOpenFileName; does not ask about overwriting an existing file.
    virtual QString GetSaveFileName(const FileDialogOptions &options) = 0;
    // colour is 0x00BBGGRR (a value with the top bit set names a system colour). Returns true and
    // sets colour to the choice; after Cancel returns false and leaves colour as it was.
    virtual bool ChooseColor(quint32 &colour) = 0;
};

// The installed service (QtService unless another one was installed).
Service &Current();
// Installs a service and returns the one installed before (nullptr when none was made yet), so that
// it can be put back. Installing nullptr goes back to a built-in QtService.
std::unique_ptr<Service> Install(std::unique_ptr<Service> service);

// A step run before every message box and input box the shorthands below show: the shell sets one
// that takes its wait window down, so that no message ever stands behind it. nullptr: none.
void SetBeforeMessage(void (*step)());
void RunBeforeMessage();

// Shorthands for Current().X(...).
inline int MsgBox(const QString &text, int style = vbOKOnly, const QString &title = {})
{
    RunBeforeMessage();
    return Current().MsgBox(text, style, title);
}
inline QString InputBox(const QString &prompt, const QString &title = {}, const QString &defaultText = {})
{
    RunBeforeMessage();
    return Current().InputBox(prompt, title, defaultText);
}

} // namespace ui
