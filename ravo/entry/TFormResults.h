#pragma once

// Ravo32's full-screen results board: the classic game counted to the main window's last
// question, with the moves since the question before and the runs of equal score.

#include "gui/board/TBoardWindow.h"
#include "ravo/shell/TRavoServices.h"

#include <memory>

class TWWWGameData;

namespace Ravo {

class TFormResults : public TBoardWindow
{
    Q_OBJECT

public:
    // qres: the main window's last counted question.
    TFormResults(QWidget *owner, const TRavoServices &services, quint16 qres);
    ~TFormResults() override;

    BoardTitle Title() const override;

protected:
    std::vector<ProgrType> CountRows() override;
    BoardColumns Columns() const override;
    bool GroupColors() const override;
    void ReleaseGame() override;
    void FormHelp() override;

private:
    TRavoServices m_ravo;
    quint16 m_qres;
    std::unique_ptr<TWWWGameData> m_data;
};

} // namespace Ravo
