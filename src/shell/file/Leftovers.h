#pragma once
// What a program killed while it wrote a user's file leaves beside it: the working copy of a download
// ("<file>.part"), of a version upgrade ("<file>.upgrade") or of a model conversion
// (".<file>.XXXXXX.convert") and the rollback journal of each ("-journal"). The user's file itself is
// whole: it stays as it was until the finished copy takes its place in one step. Whenever the program
// meets a folder of the user's files (the file dialogs open on it, a file of it is chosen) it tidies
// these up, and the dialogs never list them:
//
//   the user's file is there           the leftover goes
//   the user's file is missing         a sound download or upgrade copy takes its name (a replace cut
//                                      between its two steps); anything else goes
//
// A conversion's copy always goes: it is a sound file from its first step on, so nothing tells a
// finished one from one cut midway.
#include <QString>
#include <QStringList>

// The end of a conversion's working copy; its name is ".<file>.XXXXXX" and this.
inline const QString ConversionCopySuffix = QStringLiteral(".convert");

// The names of the leftovers, as wildcard patterns.
const QStringList &LeftoverPatterns();

// Tidies the leftovers of `folder` that belong to this user. Returns the number of files that were
// removed or took their file's name.
int TidyLeftovers(const QString &folder);
