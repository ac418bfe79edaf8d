#pragma once

// Classic games for the tests, built from rows of answers.

#include "core/model/RavoWWWUnit.h"

#include <QStringList>

#include <memory>
#include <vector>

// One row per team over all questions, "1" taken, "0" not; "|" and blanks are only for the
// eye. Teams are named T1, T2, ... and towns C1, C2, ...
std::unique_ptr<TWWWGameData> MakeGame(const std::vector<int> &tour_lengths, const QStringList &rows);

// Two megabytes of answers: 200 teams over 10,000 questions, each taking them where pattern,
// repeated, says "1"; games of two patterns differ all through their files.
std::unique_ptr<TWWWGameData> MakeLargeGame(const QString &pattern);

// The answers to one question (from 0), team by team in list order, "1" taken and "0" not.
QString QuestionColumn(const TWWWGameData &game, quint16 question);

// Puts team (list position) into the group named name, creating the group when needed.
void PutInGroup(TWWWGameData &game, quint16 team, const QString &name);

