#pragma once

// The team suggestions a main window keeps for the registration windows of every program: the
// buffer the completions come from and the feeding of it with a game's teams.

class TGameData;
class TSuggestRavoData;

class ITeamSuggestions
{
public:
    virtual ~ITeamSuggestions() = default;
    // Remembers every team of the game for the completion of later registrations.
    virtual void SaveDataInBuffer(const TGameData &data) = 0;
    virtual TSuggestRavoData &Suggestions() = 0;
};
