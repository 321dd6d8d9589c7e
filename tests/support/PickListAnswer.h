#pragma once
// Answering the pick-list popup (frmCellSelection) of the editing rules as the user does, while the
// code that shows it runs.
#include <QStringList>

#include <functional>

class frmCellSelection;

// Runs `act`; the first time the popup shows meanwhile, its entries are kept and `answer` is run on
// it (it must close the popup). The entries, or "(no list)" when the popup did not show.
QStringList AnswerPickList(const std::function<void()> &act, const std::function<void(frmCellSelection &)> &answer);

// An answer: `entry` made the current one (when the list has it; "" leaves the marked entry) and
// Enter pressed, or Escape when `escape`.
std::function<void(frmCellSelection &)> PickWithEnter(const QString &entry, bool escape = false);
