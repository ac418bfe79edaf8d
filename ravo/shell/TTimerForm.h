#pragma once

// The timer settings: the countdown values of the three modes, the writing time, and the three
// signals with their switches, files and a test button each.

#include "gui/dialogs/TFormTransmitter.h"
#include "ravo/shell/TGameTimer.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QTabWidget;
class QToolButton;
class IDialogServices;

namespace RavoPlatform {
class ISoundPlayer;
}

namespace Ravo {

struct TTimerFormEnv
{
    IDialogServices *services = nullptr; // messages, the settings and the timer actions
    RavoPlatform::ISoundPlayer *player = nullptr;
    QString pathMain;
    // The chosen sound file, empty when cancelled; the real one is a file dialog.
    std::function<QString(QWidget *parent, const QString &folder)> chooseSound;
};

class TTimerForm : public TFormTransmitter
{
    Q_OBJECT

public:
    TTimerForm(QWidget *owner, TTimerFormEnv env);
    ~TTimerForm() override;

    QTabWidget *TimerPages = nullptr;
    QLineEdit *EnterAllTime = nullptr;
    QLineEdit *EnterWarTime = nullptr;
    QLineEdit *EnterWriteTime = nullptr;
    QLineEdit *EnterAllTime2 = nullptr;
    QLineEdit *EnterWarTime2 = nullptr;
    QLineEdit *EnterAllTime3 = nullptr;
    QLineEdit *EnterWarTime3 = nullptr;
    QCheckBox *CheckWar = nullptr;
    QCheckBox *CheckEnd = nullptr;
    QCheckBox *CheckTick = nullptr;
    QLineEdit *EnterWar = nullptr;
    QLineEdit *EnterEnd = nullptr;
    QLineEdit *EnterTick = nullptr;

    void OKButtonClick();
    void CancelButtonClick();
    // The minus and plus buttons of a number box.
    void EnterAllTimeLeftButtonClick(QLineEdit *box);
    void EnterAllTimeRightButtonClick(QLineEdit *box);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void FormHelp() override;

private:
    struct TSoundRow
    {
        TTimerSound sound;
        QCheckBox *check;
        QLineEdit *path;
    };

    void FormCreate();
    void FormActivate();
    QWidget *BuildTimePages();
    QWidget *BuildSoundGroup();
    QLineEdit *AddNumberBox(QGridLayout *grid, const QString &caption);
    void AddSoundRow(QGridLayout *grid, TTimerSound sound, const QString &caption);
    void BrowseButtonClick(const TSoundRow &row);
    void TestButtonClick(const TSoundRow &row);
    // False, with the message shown and the mode's page selected, when a mode's values are wrong.
    bool CheckMode(int mode, QLineEdit *total, QLineEdit *warning, QLineEdit *write);
    void StopTestSound();

    TTimerFormEnv m_env;
    std::vector<TSoundRow> m_rows;
    std::vector<QLineEdit *> m_number_boxes;
    bool m_activated = false;
    // The sound being tested.
    QByteArray m_snd_data;
};

} // namespace Ravo
