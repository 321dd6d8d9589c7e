#pragma once
// The ui service for tests: records every question and answers from queues of programmed answers.
//
// With an empty queue a question gets the answer of a user who presses Enter: a message box its
// default button (or the answer set with SetDefaultMsgBoxAnswer, when the box has that button), an
// input box its default text, a file dialog "" (nothing chosen), a colour dialog OK with the colour
// unchanged. In strict mode a question with an empty queue throws UnexpectedQuestion instead.
// A programmed message box answer that is not one of the box's buttons throws ScriptError.
#include "platform/ui/Ui.h"

#include <QList>
#include <QStringList>
#include <QString>

#include <deque>
#include <optional>
#include <stdexcept>

namespace ui {

enum class QuestionKind { MsgBox, InputBox, OpenFile, SaveFile, Colour };

struct Question {
    QuestionKind kind = QuestionKind::MsgBox;
    QString text;           // message text, input prompt, or dialog title
    int style = 0;          // message box style
    QString title;          // the title shown (DefaultTitle when none was given)
    QString defaultText;    // input box default
    FileDialogOptions file; // file dialogs
    quint32 colour = 0;     // colour dialog: the colour it started at
};

class UnexpectedQuestion : public std::runtime_error {
public:
    explicit UnexpectedQuestion(const Question &q);
    Question question;
};

class ScriptError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class ScriptedService : public Service {
public:
    int MsgBox(const QString &text, int style = vbOKOnly, const QString &title = {}) override;
    QString InputBox(const QString &prompt, const QString &title = {}, const QString &defaultText = {}) override;
    QString GetOpenFileName(const FileDialogOptions &options) override;
    QString GetSaveFileName(const FileDialogOptions &options) override;
    bool ChooseColor(quint32 &colour) override;

    // Programmed answers, used in order, one queue per kind.
    void AnswerMsgBox(int result);
    void AnswerInputBox(const QString &text);         // "" = Cancel
    void AnswerOpenFile(const QString &path);         // "" = Cancel
    void AnswerSaveFile(const QString &path);         // "" = Cancel
    void AnswerColour(std::optional<quint32> colour); // nullopt = Cancel

    // The message box answer for an empty queue: 0 (the default) = the box's default button.
    void SetDefaultMsgBoxAnswer(int result);
    void SetStrict(bool strict);
    bool Strict() const { return strict_; }

    // What was asked, in order.
    const QList<Question> &Questions() const { return questions_; }
    // The texts of the message boxes asked, in order.
    QStringList MsgBoxTexts() const;
    int Count(QuestionKind kind) const;
    // Answers still queued (all kinds).
    int PendingAnswers() const;
    // Forgets the questions and the queued answers.
    void Clear();

private:
    Question &Record(Question q);
    bool Expect(const Question &q, bool queueEmpty);
    // A file dialog of `kind`: the next of `answers`, or "" (cancelled) when none is queued.
    QString AskFile(QuestionKind kind, const FileDialogOptions &options, std::deque<QString> &answers);

    QList<Question> questions_;
    std::deque<int> msgBoxAnswers_;
    std::deque<QString> inputAnswers_;
    std::deque<QString> openAnswers_;
    std::deque<QString> saveAnswers_;
    std::deque<std::optional<quint32>> colourAnswers_;
    int defaultMsgBoxAnswer_ = 0;
    bool strict_ = false;
};

} // namespace ui
