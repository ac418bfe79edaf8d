#pragma once

// A file chooser that answers from a script and records what it was asked; an empty script
// cancels.

#include "platform/FileChooser.h"

#include <QList>

#include <deque>

class TScriptedFileChooser : public RavoPlatform::IFileChooser
{
public:
    std::optional<RavoPlatform::TFileChoice> ChooseOpenFile(QWidget *, const RavoPlatform::TFileRequest &request) override
    {
        return Answer(request);
    }
    std::optional<RavoPlatform::TFileChoice> ChooseSaveFile(QWidget *, const RavoPlatform::TFileRequest &request) override
    {
        return Answer(request);
    }

    // Queues the choice of a file with the filter at 1-based position filterIndex.
    void Choose(const QString &fileName, int filterIndex = 1) { choices.push_back(RavoPlatform::TFileChoice{fileName, filterIndex}); }

    std::deque<std::optional<RavoPlatform::TFileChoice>> choices;
    QList<RavoPlatform::TFileRequest> requests;

private:
    std::optional<RavoPlatform::TFileChoice> Answer(const RavoPlatform::TFileRequest &request)
    {
        requests.append(request);
        if (choices.empty())
            return std::nullopt;
        // Taken by swap: copying the front trips a false uninitialised-use warning in GCC 12.
        std::optional<RavoPlatform::TFileChoice> choice;
        choice.swap(choices.front());
        choices.pop_front();
        return choice;
    }
};
