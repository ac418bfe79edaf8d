// Prints a classic game file as the automation transcript checks it: one line of the game (name,
// presenter, ISO date, question count), then one line per team in list order (number, name, town,
// captain, trainer, id, answers as 0 and 1). Exit code 1 for a file the core cannot read.

#include "core/model/RavoWWWUnit.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    TWWWGameData game;
    if (arguments.size() != 2 || !game.OpenFile(arguments.at(1)))
        return 1;
    QStringList lines{QStringList{game.GetGameName(), game.GetGamePresenter(),
                                  OleDayToDate(game.GetDate()).toString(Qt::ISODate),
                                  QString::number(game.GetQQAll())}
                          .join(QLatin1Char('|'))};
    for (quint16 t = 0; t < game.GetQTAll(); ++t) {
        const TWWWTeamData *team = game.WWWTeamAll(t);
        QString answers;
        for (quint16 q = 0; q < game.GetQQAll(); ++q)
            answers.append(team->GetQuestAll(q) ? QLatin1Char('1') : QLatin1Char('0'));
        lines.append(QStringList{QString::number(team->NTeam), team->Team, team->Town, team->Capt, team->Trainer,
                                 team->m_id, answers}
                         .join(QLatin1Char('|')));
    }
    std::fputs(qPrintable(lines.join(QLatin1Char('\n')) + QLatin1Char('\n')), stdout);
    return 0;
}
