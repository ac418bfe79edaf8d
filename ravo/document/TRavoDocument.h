#pragma once

// Ravo32's game document: the classic game with the settings it is counted with (the rating
// kind, the tie-break, sorting by rating, the automatic count and the official-only filter) and
// the choices of what is looked at that live in the game (the tour and the group).

#include "core/document/TKindDocument.h"
#include "core/model/RavoWWWUnit.h"

#include <functional>
#include <memory>

namespace Ravo {

class TRavoDocument : public TKindDocument<TWWWGameData>
{
    Q_OBJECT

public:
    struct TCountSettings
    {
        quint8 ratingKind = 0;
        bool hiRating = false;
        bool sortByRating = false;
        bool autoCount = true;
    };

    explicit TRavoDocument(QObject *parent = nullptr);

    // The game a new start shows: empty, with the default name.
    static std::unique_ptr<TWWWGameData> NewGame();

    // Edits a copy of the game and commits it as one undo step; an edit that returns false
    // commits nothing.
    void Edit(const QString &caption, const std::function<bool(TWWWGameData &game)> &edit);

    const TCountSettings &CountSettings() const { return m_count; }
    // Takes the settings without a count: the places stay those of the last one.
    void SetCountSettings(const TCountSettings &settings);
    // A new rating kind recounts when the automatic count is on; the automatic count turned on
    // recounts at once.
    void SetRatingKind(quint8 kind);
    void SetAutoCount(bool on);
    bool OfficialOnly() const { return m_official_only; }
    // The filter holds for every game the document takes from now on, and the game is recounted.
    void SetOfficialOnly(bool on);

    // Counts the game as the window shows it: to the last question, with the count settings.
    void Count();
    void CountWhenAuto();
    // A copy of the game counted as Count would count it, for an output or a viewer of its own,
    // whatever state the window's commands are in. The game itself, its places and its views stay
    // as they are: a window may be working on a copy of it meanwhile.
    std::unique_ptr<TWWWGameData> CountedCopy() const;

    // The tour looked at: its questions are counted in full from now on.
    void ShowTour(quint16 tour);
    // The group looked at; false, with nothing changed, for a group that holds no team.
    bool ShowGroup(quint16 group);
    // After the registration committed its game: the last question, until now possibly none,
    // stands for a question of the game.
    void RegistrationCommitted();

protected:
    void AdoptKindGame(TWWWGameData &game) override;
    void GameArrived(TArrival arrival) override;
    void KeepKindViewChoices(const TWWWGameData &from, TWWWGameData &to) override;
    quint16 QuestionCount() const override;

private:
    void CountGame();
    void CountAsShown(TWWWGameData &game) const;

    TCountSettings m_count;
    bool m_official_only = false;
};

} // namespace Ravo
