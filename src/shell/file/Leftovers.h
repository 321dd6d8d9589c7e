#pragma once
// What a program killed while it wrote a user's file leaves beside it: the working copy of a download
// ("<file>.part") or of a version upgrade ("<file>.upgrade") and the rollback journal of either
// ("-journal"). The user's file itself is whole: it stays as it was until the finished copy takes
// its place in one step. Whenever the program meets a folder of the user's files (the file dialogs
// open on it, a file of it is chosen) it tidies these up, and the dialogs never list them:
//
//   the user's file is there           the leftover goes
//   the user's file is missing         a sound working copy takes its name (a replace cut between its
//                                      two steps); anything else goes
#include <QString>
#include <QStringList>

// The names of the leftovers, as wildcard patterns.
const QStringList &LeftoverPatterns();

// Tidies the leftovers of `folder` that belong to this user. Returns the number of files that were
// removed or took their file's name.
int TidyLeftovers(const QString &folder);
