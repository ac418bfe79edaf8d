#pragma once

// The full-screen results board of every program: the standings for the audience, a page of
// large rows under a title strip, paged by keys and the wheel, closed by a key or a click. It
// covers its owner's screen, without a frame and above other windows. Each program gives the
// rows, the title and the columns of its own kind of game.

#include "core/model/BoardRows.h"
#include "gui/board/BoardPaging.h"
#include "gui/board/BoardPainter.h"
#include "gui/dialogs/TFormTransmitter.h"

#include <QImage>

#include <vector>

class IDialogServices;

class TBoardWindow : public TFormTransmitter
{
    Q_OBJECT

public:
    TBoardWindow(QWidget *owner, IDialogServices &services);

    const std::vector<ProgrType> &Rows() const { return Progr; }
    BoardPosition Position() const { return m_at; }
    int RowsPerPage() const { return TeamsPerPage; }
    // The title strip over the page, as shown.
    QImage Picture() const;
    // The texts of the title strip.
    virtual BoardTitle Title() const = 0;

protected:
    // Counts the board's own copy of the game and gives its rows in board order.
    virtual std::vector<ProgrType> CountRows() = 0;
    // The columns and row colours of the page by the stored switches.
    virtual BoardColumns Columns() const = 0;
    virtual bool GroupColors() const { return false; }
    // The program's name line under the rows.
    virtual QString Footer() const { return BoardPage().Footer; }
    // The board has nothing left to show once it is closed.
    virtual void ReleaseGame() = 0;

    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void done(int result) override;

    IDialogServices &m_services;

private:
    // Counts the game copy and draws the board; runs every time the board becomes active.
    void Activate();
    void DrawTitle();
    void OutBoard();
    void Move(BoardStep step);
    BoardPaging Paging() const;

    std::vector<ProgrType> Progr;
    BoardPosition m_at;
    int TeamsPerPage;
    WheelNotches m_wheel;
    QImage TopImage;
    QImage Image;
    bool m_counted = false;
    bool m_counting = false;
    bool m_left = false; // another window was active since the last count
    bool m_closed = false;
};
