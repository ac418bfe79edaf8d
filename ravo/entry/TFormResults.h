#pragma once

// The full-screen results board: the standings of the current game for the audience, a page of
// large rows under a title strip, paged by keys and the wheel, closed by a key or a click. It
// covers its owner's screen, without a frame and above other windows.

#include "BoardPaging.h"
#include "BoardRows.h"
#include "TFormTransmitter.h"

#include <QImage>

#include <memory>
#include <vector>

class IRavoMainServices;
class TWWWGameData;

class TFormResults : public TFormTransmitter
{
    Q_OBJECT

public:
    // qres: the main window's last counted question.
    TFormResults(QWidget *owner, IRavoMainServices &services, quint16 qres);
    ~TFormResults() override;

    const std::vector<ProgrType> &Rows() const { return Progr; }
    BoardPosition Position() const { return m_at; }
    int RowsPerPage() const { return TeamsPerPage; }
    // The title strip over the page, as shown.
    QImage Picture() const;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void FormHelp() override;
    void wheelEvent(QWheelEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void done(int result) override;

private:
    // Counts the game copy and draws the board; runs every time the board becomes active.
    void Activate();
    void DrawTitle();
    void OutBoard();
    void Move(BoardStep step);
    BoardPaging Paging() const;

    IRavoMainServices &m_services;
    quint16 m_qres;
    std::unique_ptr<TWWWGameData> m_data;
    std::vector<ProgrType> Progr;
    BoardPosition m_at;
    int TeamsPerPage;
    WheelNotches m_wheel;
    QImage TopImage;
    QImage Image;
    bool m_counted = false;
    bool m_counting = false;
    bool m_left = false; // another window was active since the last count
};
