#pragma once
// Passcode handling shared by the passcode and new-file dialogs. A passcode is a secret: it is never
// written to a log or a message, its boxes show "*" for each character and offer no copying, and the
// comparison takes the same time wherever the texts differ.
#include <QString>

class QLineEdit;

// The longest passcode a box takes (the file's passcode field holds 4 characters).
inline constexpr int PasscodeLength = 4;

// Makes a box a passcode box: at most 4 characters, each shown as "*", no copy or drag.
void MakePasscodeBox(QLineEdit *box);
// Empties a passcode box.
void ClearPasscodeBox(QLineEdit *box);

// True when both texts are equal, compared exactly (case and blanks count), in a time that depends
// only on their lengths. An empty stored passcode is matched by nothing.
bool PasscodesMatch(const QString &typed, const QString &stored);
