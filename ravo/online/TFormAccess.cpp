/*
 * Builds a two-choice dialog of radio buttons in one group box and turns the checked one into a
 * mode number on OK. Both buttons end up with the group as their parent, so Qt keeps them mutually
 * exclusive. Mode1 starts checked, so an accepted dialog always yields 1 or 2.
 */
#include "ravo/online/TFormAccess.h"

#include "gui/frame/IDialogServices.h"
#include "ravo/online/OnlineDialogs.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Ravo {

namespace {

QRadioButton *AddMode(QVBoxLayout *layout, const QString &caption, const QString &explanation)
{
    auto *button = new QRadioButton(caption);
    layout->addWidget(button);
    auto *note = new QLabel(explanation);
    // The explanation is indented so that it reads as belonging to the button above it.
    note->setIndent(24);
    layout->addWidget(note);
    return button;
}

} // namespace

TFormAccess::TFormAccess(QWidget *owner, IDialogServices &services)
    : TFormTransmitter(owner, services.TimerActions()), m_services(services)
{
    setWindowTitle(QStringLiteral("Доступ"));
    auto *group = new QGroupBox(QStringLiteral(" Выберите режим сохранения игры "));
    auto *modes = new QVBoxLayout(group);
    Mode1 = AddMode(modes, QStringLiteral("Открытая игра"),
                    QStringLiteral("(все посетители сайта смогут увидеть результаты)"));
    Mode2 = AddMode(modes, QStringLiteral("Закрытая игра"),
                    QStringLiteral("(игра будет недоступна для других пользователей)"));
    Mode1->setChecked(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    AddOkCancelButtons(*this, *layout, [this] { OKButtonClick(); });
    FixDialogSize(*this);
}

void TFormAccess::OKButtonClick()
{
    // Only OK writes m_mode, so a cancelled dialog keeps the initial 0.
    m_mode = Mode1->isChecked() ? 1 : 2;
    accept();
}

void TFormAccess::FormHelp()
{
    m_services.ShowHelpTopic(OnlineHelp::Access);
}

} // namespace Ravo
