/*
 * Keeps the one installed service and the step run before a message, and works out a style's
 * buttons, default result and title.
 */
#include "platform/ui/Ui.h"

#include "platform/ui/QtService.h"

namespace ui {

namespace {

std::unique_ptr<Service> &Slot()
{
    static std::unique_ptr<Service> installed;
    return installed;
}

void (*beforeMessage)() = nullptr;

} // namespace

void SetBeforeMessage(void (*step)())
{
    beforeMessage = step;
}

void RunBeforeMessage()
{
    if (beforeMessage)
        beforeMessage();
}

Buttons ButtonsOf(int style)
{
    Buttons b;
    auto set = [&b](std::initializer_list<int> results) {
        for (int r : results)
            b.result[b.count++] = r;
    };
    // The low four bits choose the buttons: vbYesNo + vbQuestion is 36, which leaves 4.
    switch (style & 0x0F) {
    case vbOKCancel: set({vbOK, vbCancel}); break;
    case vbAbortRetryIgnore: set({vbAbort, vbRetry, vbIgnore}); break;
    case vbYesNoCancel: set({vbYes, vbNo, vbCancel}); break;
    case vbYesNo: set({vbYes, vbNo}); break;
    case vbRetryCancel: set({vbRetry, vbCancel}); break;
    default: set({vbOK}); break;
    }
    return b;
}

int DefaultResultOf(int style)
{
    const Buttons b = ButtonsOf(style);
    // Zero-based: vbDefaultButton3 gives 512 / 256 = 2, past vbYesNo's two buttons, so the first,
    // vbYes, is taken.
    int index = (style & 0xF00) / vbDefaultButton2;
    if (index >= b.count)
        index = 0;
    return b.result[index];
}

QString EffectiveTitle(const QString &title)
{
    return title.isEmpty() ? QString::fromLatin1(DefaultTitle) : title;
}

Service &Current()
{
    std::unique_ptr<Service> &slot = Slot();
    // After Install(nullptr) too, the QtService is made only here, at the next call.
    if (!slot)
        slot = std::make_unique<QtService>();
    return *slot;
}

std::unique_ptr<Service> Install(std::unique_ptr<Service> service)
{
    // Moved out first, as assigning to a full slot would destroy the old service.
    std::unique_ptr<Service> previous = std::move(Slot());
    Slot() = std::move(service);
    return previous;
}

} // namespace ui
