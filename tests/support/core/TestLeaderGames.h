#pragma once

// Leader games for the tests, built from themes and rows of answers.

#include "core/model/RavoFLUnit.h"

#include <QStringList>

#include <memory>
#include <vector>

struct TLeaderThemeSpec
{
    QString name;
    qint32 coeff = 1;
    bool minus = false;
};

// Answers per theme as "+", "-" and "0" characters, e.g. "+0-+0". The town is the name and
// " town"; a team without leader answers leaves them empty.
struct TLeaderTeamSpec
{
    QString name;
    QStringList team = {};
    QStringList leader = {};
    QString leaderName = {};
};

std::unique_ptr<TFLGameData> MakeLeaderGame(const std::vector<TLeaderThemeSpec> &themes,
                                            const std::vector<TLeaderTeamSpec> &teams);
void SetLeaderAnswers(TFLThemeQuest &set, const QString &answers);
TFLTeamData &LeaderTeamAt(const TFLGameData &game, quint16 index);
