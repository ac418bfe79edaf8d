/*
 * Builds the main window's actions from one static table. Each row points at a TMainActions field
 * and gives the object name, caption, shortcut, enabled state at start and kind. The constructor
 * walks the table once, creates a QAction per row, stores it in the field the row points at and
 * appends it to m_all in table order. The owner passed in becomes the Qt parent of every action
 * and of the mode group, so the owner deletes them, not TMainActions. Once the loop has run, the
 * three timer-mode actions are joined into one exclusive group with mode 1 checked.
 */
#include "ravo/shell/TMainActions.h"

#include <QActionGroup>
#include <QKeySequence>

namespace Ravo {

namespace {

// Plain commands; switches that toggle their check themselves; and states shown as a check that
// their command keeps (whether the timer runs, which timer mode is in use).
enum class TKind { Plain, Check, Shown };

// One action's description. kind decides only whether the action is checkable; onAtStart decides
// only whether it starts enabled.
struct TActionRow
{
    // A pointer to a TMainActions field, so one table can fill any field through this->*member in
    // the constructor.
    QAction *TMainActions::*member;
    const char *name;
    // UTF-8 text, turned into a QString by QString::fromUtf8, so the source literals must be
    // UTF-8.
    const char *caption;
    // An empty sequence, written K(), gives the action no shortcut.
    QKeySequence shortcut;
    // Read as the enabled state, never as the check: a Check row with On starts enabled but
    // unchecked, because setCheckable leaves the action unchecked.
    bool onAtStart;
    TKind kind;
};

// Names for the onAtStart column, so each row reads as enabled or disabled at start.
constexpr bool On = true;
constexpr bool Off = false;

// With the keypad modifier the shortcut matches only the numeric-keypad key, so "+" typed on the
// main keyboard does not fire the command.
QKeySequence Keypad(Qt::Key key)
{
    return QKeySequence(QKeyCombination(Qt::KeypadModifier, key));
}

// Expands to the field pointer and the field's name as a string, so each action's object name
// always equals its field name. The #undef after the table keeps the macro local to the table.
#define ROW(member) &TMainActions::member, #member

// A function-local static, built on the first call and returned by reference, so every later call
// reuses the same rows and the constructor never copies the table.
const std::vector<TActionRow> &Rows()
{
    using K = QKeySequence;
    // clang-format off
    static const std::vector<TActionRow> rows{
        {ROW(ActNew),              "Новая игра",                              K(QStringLiteral("Ctrl+N")),       On,  TKind::Plain},
        {ROW(ActOpenFile),         "Открыть игру",                            K(QStringLiteral("Ctrl+O")),       On,  TKind::Plain},
        {ROW(ActSaveFile),         "Сохранить игру",                          K(QStringLiteral("Ctrl+S")),       Off, TKind::Plain},
        {ROW(ActSaveAsFile),       "Сохранить игру как...",                   K(QStringLiteral("Ctrl+Shift+S")), Off, TKind::Plain},
        {ROW(ActMix),              "Присоединить игру",                       K(QStringLiteral("Ctrl+M")),       Off, TKind::Plain},
        {ROW(ActChamp),            "Подсчет чемпионата",                      K(),                               On,  TKind::Plain},
        {ROW(ActRegister),         "Регистрация команд",                      K(QStringLiteral("Ctrl+T")),       On,  TKind::Plain},
        {ROW(ActDigEnter),         "Цифровой ввод",                           K(QStringLiteral("Ctrl+D")),       Off, TKind::Plain},
        {ROW(ActDigEnterCurTeam),  "Цифровой ввод для текущей команды",       K(),                               On,  TKind::Plain},
        {ROW(ActDigEnterCurQuest), "Цифровой ввод для текущего вопроса",      K(),                               On,  TKind::Plain},
        {ROW(ActUndo),             "Отмена",                                  K(QStringLiteral("Ctrl+Z")),       Off, TKind::Plain},
        {ROW(ActRedo),             "Повтор",                                  K(QStringLiteral("Ctrl+Y")),       Off, TKind::Plain},
        {ROW(ActOutResult),        "Вывод результата на принтер или в файл",  K(QStringLiteral("Ctrl+P")),       Off, TKind::Plain},
        {ROW(ActScrResults),       "Вывод результатов на весь экран",         K(QStringLiteral("F10")),          Off, TKind::Plain},
        {ROW(ActStatAll),          "Общая игровая статистика",                K(),                               Off, TKind::Plain},
        {ROW(ActStatTeam),         "Игровая статистика выбранной команды",    K(),                               Off, TKind::Plain},
        {ROW(ActReport),           "Отчеты",                                  K(),                               On,  TKind::Plain},
        {ROW(ActOutputSettings),   "Настройки вывода результатов",            K(),                               On,  TKind::Plain},
        {ROW(ActAllPlus),          "\"Взяли все\"",                           Keypad(Qt::Key_Plus),              Off, TKind::Plain},
        {ROW(ActAllMinus),         "\"Гроб\"",                                Keypad(Qt::Key_Minus),             Off, TKind::Plain},
        {ROW(ActInverse),          "Инверсия",                                Keypad(Qt::Key_Asterisk),          Off, TKind::Plain},
        {ROW(ActCount),            "Подсчет результата",                      K(),                               Off, TKind::Plain},
        {ROW(ActOfficialOnly),     "Только в зачет",                          K(),                               Off, TKind::Check},
        {ROW(ActAutoCount),        "Автоматический подсчет",                  K(),                               On,  TKind::Check},
        {ROW(ActHiRating),         "Учет высшего рейтинга",                   K(),                               On,  TKind::Check},
        {ROW(ActSortByRating),     "Сортировать по рейтингу",                 K(),                               On,  TKind::Check},
        {ROW(ActSorting),          "Сортировать по местам",                   K(),                               On,  TKind::Check},
        {ROW(ActOutRating),        "Рейтинг вопросов",                        K(),                               On,  TKind::Check},
        {ROW(ActOutNTeam),         "Номер команды",                           K(),                               On,  TKind::Check},
        {ROW(ActOutTeam),          "Название команды",                        K(),                               On,  TKind::Check},
        {ROW(ActOutTown),          "Город",                                   K(),                               On,  TKind::Check},
        {ROW(ActOutCapt),          "Капитан",                                 K(),                               On,  TKind::Check},
        {ROW(ActOutCoach),         "Тренер",                                  K(),                               On,  TKind::Check},
        {ROW(ActOutPlace),         "Место команды",                           K(),                               On,  TKind::Check},
        {ROW(ActOutScore),         "Очки команды",                            K(),                               On,  TKind::Check},
        {ROW(ActOutSumRating),     "Рейтинг команды",                         K(),                               On,  TKind::Check},
        {ROW(ActWideHilight),      "Расширенная подсветка",                   K(),                               On,  TKind::Check},
        {ROW(ActFSUseCursor),      "Использовать курсор для перемещения по списку",            K(), On, TKind::Check},
        {ROW(ActFSPlaceChange),    "Показывать изменение места команды",                       K(), On, TKind::Check},
        {ROW(ActFSGroupQuest),     "Выделять группы команд с одинаковым количеством очков",    K(), On, TKind::Check},
        {ROW(ActFSMoveByPage),     "Перемещаться по фиксированным страницам",                  K(), On, TKind::Check},
        {ROW(ActFSOutputCity),     "Показывать город команды",                K(),                               On,  TKind::Plain},
        {ROW(ActFSSeparateCity),   "Город в отдельной колонке",               K(),                               On,  TKind::Plain},
        {ROW(ActTimerStart),       "Старт/Пауза",                             K(QStringLiteral("Ctrl+Q")),       On,  TKind::Shown},
        {ROW(ActTimerStop),        "Стоп/Сброс",                              K(QStringLiteral("Ctrl+W")),       On,  TKind::Plain},
        {ROW(ActTimerSett),        "Настройка таймера",                       K(),                               On,  TKind::Plain},
        {ROW(SetTimerMode1),       "Общий",                                   K(),                               On,  TKind::Shown},
        {ROW(SetTimerMode2),       "Блиц \"2 вопроса\"",                      K(),                               On,  TKind::Shown},
        {ROW(SetTimerMode3),       "Блиц \"3 вопроса\"",                      K(),                               On,  TKind::Shown},
        {ROW(ActCheckUpdates),     "Проверить обновления",                    K(),                               On,  TKind::Plain},
        {ROW(ActInternetSettings), "Настройка соединения",                    K(),                               On,  TKind::Plain},
        {ROW(ActGamesServer),      "Игры онлайн",                             K(),                               On,  TKind::Plain},
        {ROW(ActStoreUser),        "Сохранять имя пользователя и пароль",     K(),                               On,  TKind::Check},
        {ROW(ActSaveOnline),       "Сохранить игру на сервере",               K(QStringLiteral("Ctrl+Alt+S")),   Off, TKind::Plain},
        {ROW(ActShowLink),         "Показать ссылку",                         K(),                               Off, TKind::Plain},
        {ROW(ActRemindUpdates),    "Напоминать об обновлениях",               K(),                               Off, TKind::Check},
        {ROW(ActResetSettWindows), "Сброс настроек окон",                     K(),                               On,  TKind::Plain},
        {ROW(ActResetTeamsBuffer), "Очистка буфера команд",                   K(),                               On,  TKind::Plain},
        {ROW(ActHelp),             "Справка",                                 K(QStringLiteral("F1")),           On,  TKind::Plain},
        {ROW(ActAbout),            "О программе",                             K(),                               On,  TKind::Plain},
        {ROW(ActExit),             "Выход",                                   K(),                               On,  TKind::Plain},
    };
    // clang-format on
    return rows;
}

#undef ROW

} // namespace

TMainActions::TMainActions(QObject *owner)
{
    // The loop runs in table order, so m_all and All() list the actions in the order the rows
    // appear.
    for (const TActionRow &row : Rows()) {
        auto *action = new QAction(QString::fromUtf8(row.caption), owner);
        action->setObjectName(QLatin1String(row.name));
        action->setShortcut(row.shortcut);
        // Check and Shown rows are both checkable. Check rows toggle themselves when clicked.
        // Shown rows have their check set by the command's own code, as TMainTimer does for the
        // start action.
        action->setCheckable(row.kind != TKind::Plain);
        action->setEnabled(row.onAtStart);
        // Stores the new action in the field this row points at, for example ActNew for the first
        // row.
        this->*row.member = action;
        m_all.append(action);
    }
    // The timer modes are radio items: the one checked is the mode in use.
    auto *modes = new QActionGroup(owner);
    // A QActionGroup is exclusive by default, so checking one mode unchecks the other two.
    for (QAction *mode : {SetTimerMode1, SetTimerMode2, SetTimerMode3})
        modes->addAction(mode);
    // Mode 1 is checked to match the countdown's starting mode, which is CurTimerIndex = 1 in
    // TGameTimer.
    SetTimerMode1->setChecked(true);
}

QList<QAction *> TMainActions::All() const
{
    // Returns a copy of the list, so callers cannot add or remove actions from it.
    return m_all;
}

QList<QAction *> TMainActions::GameCommands() const
{
    // A fixed set of twelve actions, not in table order. Actions such as ActSaveFile or ActUndo
    // are not in it and are enabled elsewhere.
    return {ActMix,   ActDigEnter, ActOfficialOnly, ActAllPlus,  ActAllMinus, ActInverse,
            ActCount, ActOutResult, ActStatTeam,    ActStatAll,  ActSaveAsFile, ActScrResults};
}

} // namespace Ravo
