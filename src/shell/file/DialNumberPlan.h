#pragma once
// The starting dial-number plan of a new file (NewFilePlan.h) for the file being made: SystemDb, its
// SystemModel and CountryCode, the items tested as ActiveVersion stands.
#include "shell/file/NewFilePlan.h"

// Fills SystemDb (the new file) for SystemModel and CountryCode, testing the items with
// IsItemApplicable as ActiveVersion stands. Traps nothing: a failing database operation reaches the
// caller. A fixed port that the plan lacks is left out; no other row is edited in its place.
void InitialDialNumberPlan();
