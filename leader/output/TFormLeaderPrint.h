#pragma once

// RavoLeader32's output chooser: the game's results, or the check sheet of the team or the
// leader answers, go to the printer through the preview, to the spreadsheet (results only) or to
// a text file. The window works on its own copy of the game, taken when it is made, as the main
// window last counted it by the tab shown.

#include "gui/print/TOutputChooser.h"
#include "leader/entry/TLeaderServices.h"
#include "leader/output/LeaderOutputEnv.h"
#include "leader/output/text/LeaderTextExport.h"

#include <memory>

class TFLGameData;

namespace Leader {

class TFormLeaderPrint : public TOutputChooser
{
    Q_OBJECT

public:
    TFormLeaderPrint(QWidget *owner, const TLeaderServices &services, const TLeaderOutputEnv &env);
    ~TFormLeaderPrint() override;

    TLeaderOutputKind SelectedItem() const { return TLeaderOutputKind(SelectedIndex()); }
    // Counts the main window's game, then writes the chosen table to the file.
    TTextWriteResult OutResultFile(const QString &FileName);

protected:
    void PrintButtonClick() override;
    void ExcelButtonClick() override;
    void FileButtonClick() override;
    void ItemChosen(int item) override;

private:
    quint8 PlaceMode() const;
    bool HiRating() const;
    // The main window's count command, as its count button runs it.
    void RunMainCount();

    TLeaderServices m_services;
    TLeaderOutputEnv m_env;
    std::unique_ptr<TFLGameData> m_data;
};

} // namespace Leader
