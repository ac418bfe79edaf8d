#pragma once

// The team suggestion buffer: every team registered or saved before (name, town, captain,
// coach, id), kept in an XML file in the configuration folder and offered while typing.

#include "core/xml/K_XMLParser.h"

#include <QHash>
#include <QList>
#include <QString>

struct TTeamStoredData
{
    QString m_name;
    QString m_town;
    QString m_captain;
    QString m_trainer;
    QString m_id;

    bool operator==(const TTeamStoredData &) const = default;
};

class TSuggestRavoData
{
public:
    explicit TSuggestRavoData(const QString &file_path);
    ~TSuggestRavoData();
    TSuggestRavoData(const TSuggestRavoData &) = delete;
    TSuggestRavoData &operator=(const TSuggestRavoData &) = delete;

    void LoadData();
    // Writes the records when they changed since loading; False when the write failed or the
    // file at the path could not be read (it is kept as it is rather than replaced).
    bool StoreData();

    void AddTeam(const QString &name, const QString &town, const QString &capt,
                 const QString &trainer, const QString &id);

    QString FindTeamName(const QString &start) const;
    QString FindTown(const QString &start) const;
    QString FindCaptain(const QString &start) const;
    QString FindTrainer(const QString &start) const;
    QString FindTeamTown(const QString &name) const;
    QString FindTeamId(const QString &name, const QString &town) const;
    QString FindTeamCaptain(const QString &name, const QString &town) const;
    QString FindTeamTrainer(const QString &name, const QString &town, const QString &capt) const;
    int IndexOfTeam(const QString &name, const QString &town) const;

    const QList<TTeamStoredData> &Teams() const { return m_teams; }

private:
    using Field = QString TTeamStoredData::*;
    QString FindByStart(Field field, const QString &start) const;
    void Append(const TTeamStoredData &team);
    void ReadTeams();

    QList<TTeamStoredData> m_teams;
    // The first record of every name and town pair: the buffer holds every team ever saved.
    QHash<std::pair<QString, QString>, int> m_index;
    QString m_file_path;
    K_XMLParser m_parser;
    bool m_changed = false;
    bool m_load_failed = false;
};
