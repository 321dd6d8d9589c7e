/*
 * Answers the program's dialogs from queues filled beforehand, showing nothing. Each question is
 * recorded first, then takes the front answer of the queue for its kind. When that queue is empty,
 * strict mode throws, and otherwise the question gets a fallback: a default button, the input's
 * default text, an empty file name or the unchanged colour. Answers must therefore be queued
 * before the code that asks runs, in the order of the questions of that kind.
 */
#include "platform/ui/ScriptedService.h"

namespace ui {

namespace {

const char *KindName(QuestionKind kind)
{
    switch (kind) {
    case QuestionKind::MsgBox: return "message box";
    case QuestionKind::InputBox: return "input box";
    case QuestionKind::OpenFile: return "open file dialog";
    case QuestionKind::SaveFile: return "save file dialog";
    case QuestionKind::Colour: return "colour dialog";
    }
    return "question";
}

bool HasButton(int style, int result)
{
    const Buttons b = ButtonsOf(style);
    for (int i = 0; i < b.count; ++i)
        if (b.result[i] == result)
            return true;
    return false;
}

// The queue must not be empty: callers test it through Expect first.
template <class T>
T Take(std::deque<T> &queue)
{
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

} // namespace

// A message box "Save?" titled "Editor" gives: unexpected message box: "Save?" (title "Editor").
UnexpectedQuestion::UnexpectedQuestion(const Question &q)
    : std::runtime_error(std::string("unexpected ") + KindName(q.kind) + ": \"" + q.text.toStdString() + "\" (title \"" +
                         q.title.toStdString() + "\")"),
      question(q)
{}

// The reference points into the list, so use it only until the next question is recorded or the
// list is cleared.
Question &ScriptedService::Record(Question q)
{
    questions_.append(std::move(q));
    return questions_.last();
}

// True means an answer is waiting to be taken. The throw comes after Record, so the unexpected
// question is in the list too.
bool ScriptedService::Expect(const Question &q, bool queueEmpty)
{
    if (queueEmpty && strict_)
        throw UnexpectedQuestion(q);
    return !queueEmpty;
}

int ScriptedService::MsgBox(const QString &text, int style, const QString &title)
{
    Question q;
    q.kind = QuestionKind::MsgBox;
    q.text = text;
    q.style = style;
    q.title = EffectiveTitle(title);
    const Question &asked = Record(q);
    if (Expect(asked, msgBoxAnswers_.empty())) {
        const int answer = Take(msgBoxAnswers_);
        // The answer has already left the queue here, so after this throw the next box gets the
        // one behind it.
        if (!HasButton(style, answer))
            throw ScriptError("programmed answer " + std::to_string(answer) + " is not a button of the message box \"" +
                              text.toStdString() + "\"");
        return answer;
    }
    // Zero means no default is set. A default the box has no button for is passed over, so vbYes
    // set as default leaves an OK-only box to its own default button.
    if (defaultMsgBoxAnswer_ && HasButton(style, defaultMsgBoxAnswer_))
        return defaultMsgBoxAnswer_;
    return DefaultResultOf(style);
}

QString ScriptedService::InputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    Question q;
    q.kind = QuestionKind::InputBox;
    q.text = prompt;
    q.title = EffectiveTitle(title);
    q.defaultText = defaultText;
    const Question &asked = Record(q);
    // With nothing queued the box acts as if accepted with its text untouched.
    return Expect(asked, inputAnswers_.empty()) ? Take(inputAnswers_) : defaultText;
}

QString ScriptedService::AskFile(QuestionKind kind, const FileDialogOptions &options, std::deque<QString> &answers)
{
    Question q;
    q.kind = kind;
    // A file dialog has no message of its own; its title stands in, so the error for an unexpected
    // question can name it.
    q.text = options.title;
    q.title = options.title;
    q.file = options;
    const Question &asked = Record(q);
    // The empty string is also what the Qt service returns for a cancelled dialog.
    return Expect(asked, answers.empty()) ? Take(answers) : QString();
}

QString ScriptedService::GetOpenFileName(const FileDialogOptions &options)
{
    return AskFile(QuestionKind::OpenFile, options, openAnswers_);
}

QString ScriptedService::GetSaveFileName(const FileDialogOptions &options)
{
    return AskFile(QuestionKind::SaveFile, options, saveAnswers_);
}

bool ScriptedService::ChooseColor(quint32 &colour)
{
    Question q;
    q.kind = QuestionKind::Colour;
    q.colour = colour;
    const Question &asked = Record(q);
    if (!Expect(asked, colourAnswers_.empty()))
        return true; // OK with the colour it started at
    // Two levels of absence: an empty queue was handled above, while a queued nullopt means Cancel
    // and leaves the caller's colour alone.
    const std::optional<quint32> answer = Take(colourAnswers_);
    if (!answer)
        return false;
    colour = *answer;
    return true;
}

void ScriptedService::AnswerMsgBox(int result)
{
    msgBoxAnswers_.push_back(result);
}
void ScriptedService::AnswerInputBox(const QString &text)
{
    inputAnswers_.push_back(text);
}
void ScriptedService::AnswerOpenFile(const QString &path)
{
    openAnswers_.push_back(path);
}
void ScriptedService::AnswerSaveFile(const QString &path)
{
    saveAnswers_.push_back(path);
}
void ScriptedService::AnswerColour(std::optional<quint32> colour)
{
    colourAnswers_.push_back(colour);
}

// Unlike a queued answer this one is not used up; it serves every later box that has the button,
// until it is set again.
void ScriptedService::SetDefaultMsgBoxAnswer(int result)
{
    defaultMsgBoxAnswer_ = result;
}
void ScriptedService::SetStrict(bool strict)
{
    strict_ = strict;
}

// In the order asked, including boxes whose question ended in a throw.
QStringList ScriptedService::MsgBoxTexts() const
{
    QStringList texts;
    for (const Question &q : questions_)
        if (q.kind == QuestionKind::MsgBox)
            texts << q.text;
    return texts;
}

int ScriptedService::Count(QuestionKind kind) const
{
    int n = 0;
    for (const Question &q : questions_)
        n += q.kind == kind ? 1 : 0;
    return n;
}

// Above zero after a run, it counts the queued answers that no question took.
int ScriptedService::PendingAnswers() const
{
    return int(msgBoxAnswers_.size() + inputAnswers_.size() + openAnswers_.size() + saveAnswers_.size() + colourAnswers_.size());
}

// Strict mode and the default message box answer stay as set; only the record and the queues are
// emptied.
void ScriptedService::Clear()
{
    questions_.clear();
    msgBoxAnswers_.clear();
    inputAnswers_.clear();
    openAnswers_.clear();
    saveAnswers_.clear();
    colourAnswers_.clear();
}

} // namespace ui
