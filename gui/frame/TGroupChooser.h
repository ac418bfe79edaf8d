#pragma once

// The ribbon's group box of every program: all teams first, then the game's groups, open only
// while there are two groups to choose between. The user's choice of a group that holds no team
// is refused with a message and the box goes back to the game's group; any other choice is handed
// on for the game to take.

#include <QString>

#include <functional>

class QComboBox;
class TGameData;

class TGroupChooser
{
public:
    struct THooks
    {
        // The game the box stands for; none while there is none.
        std::function<const TGameData *()> game;
        std::function<void(const QString &text, const QString &caption)> message;
        // The game takes the group (from 1; 0 for all teams) as the program does.
        std::function<void(quint16 group)> chosen;
    };

    TGroupChooser(QComboBox &box, THooks hooks);

    // Filling the box never runs the choice.
    void Fill(const TGameData &game);
    void Empty();
    // What the user's pick of item index does.
    void Choose(int index);

private:
    QComboBox &m_box;
    THooks m_hooks;
};
