/*
 * Builds every main-window command from one static table. Each row gives a member pointer, the
 * member's name, a caption, a shortcut, a start state, checkability and a hint. The constructor
 * walks the table once, creates each QAction with the owner as its Qt parent, stores it in its
 * member and appends it to m_all. All therefore lists the actions in table order, and the owner
 * deletes them. GameCommands and ColumnSwitches are fixed subsets read from the members.
 */
#include "leader/shell/TLeaderActions.h"

#include <QKeySequence>

#include <vector>

namespace Leader {

namespace {

// One table row: member is the TLeaderActions field that receives the created action.
struct TActionRow
{
    QAction *TLeaderActions::*member;
    const char *name;
    const char *caption;
    const char *shortcut;
    bool onAtStart;
    bool checkable;
    const char *hint;
};

// Named booleans keep each row readable: the first pair sets the start state, the second
// checkability.
constexpr bool On = true;
constexpr bool Off = false;
constexpr bool Check = true;
constexpr bool Plain = false;

// The macro yields both the member pointer and its name by stringizing, so the object name always
// matches the field; ROW(ActNew) gives &TLeaderActions::ActNew, "ActNew".
#define ROW(member) &TLeaderActions::member, #member

// A function-local static, built on first use and shared afterwards.
const std::vector<TActionRow> &Rows()
{
    // clang-format off
    static const std::vector<TActionRow> rows{
        {ROW(ActNew),              "Новая игра",                  "Ctrl+N",       On,  Plain, ""},
        {ROW(ActOpenFile),         "Открыть игру",                "Ctrl+O",       On,  Plain, ""},
        {ROW(ActMix),              "Добавить результаты",         "Ctrl+M",       Off, Plain,
         "Загрузить команды из файла и присоединить к текущей игре. Темы в обеих играх должны совпадать (Ctrl-M)"},
        {ROW(ActSaveFile),         "Сохранить игру",              "Ctrl+S",       Off, Plain, ""},
        {ROW(ActSaveAsFile),       "Сохранить игру как...",       "Ctrl+Shift+S", Off, Plain, ""},
        {ROW(ActRegister),         "Регистрация команд",          "Ctrl+T",       On,  Plain, ""},
        {ROW(ActFillData),         "Ввод результатов",            "Ctrl+E",       Off, Plain,
         "Ввод информации об ответах команды/лидера (Ctrl-E)"},
        {ROW(ActUndo),             "Отмена",                      "Ctrl+Z",       Off, Plain, ""},
        {ROW(ActRedo),             "Повтор",                      "Ctrl+Y",       Off, Plain, ""},
        {ROW(ActCount),            "Подсчет результата",          "",             Off, Plain, ""},
        {ROW(ActAutoCount),        "Автоматический подсчет",      "",             On,  Check, ""},
        {ROW(ActHiRating),         "Учет более сложных вопросов", "",             On,  Check, ""},
        {ROW(ActOfficialOnly),     "Только в зачет",              "",             Off, Check, ""},
        {ROW(ActOutNTeam),         "Номер команды",               "",             On,  Check, ""},
        {ROW(ActOutTeam),          "Название команды",            "",             On,  Check, ""},
        {ROW(ActOutTown),          "Город",                       "",             On,  Check, ""},
        {ROW(ActOutCapt),          "Капитан",                     "",             On,  Check, ""},
        {ROW(ActOutCoach),         "Тренер",                      "",             On,  Check, ""},
        {ROW(ActOutPlace),         "Место команды",               "",             On,  Check, ""},
        {ROW(ActOutScore),         "Очки команды",                "",             On,  Check, ""},
        {ROW(ActSorting),          "Сортировать по местам",       "",             On,  Check, ""},
        {ROW(ActWideHilight),      "Расширенная подсветка",       "",             On,  Check, ""},
        {ROW(ActOutResult),        "Вывод результата на принтер или в файл", "Ctrl+P", Off, Plain, ""},
        {ROW(ActScrResults),       "Вывод результатов на весь экран",        "F10",    Off, Plain, ""},
        {ROW(ActOutputSettings),   "Настройка вывода результатов",           "",       On,  Plain, ""},
        {ROW(ActFSUseCursor),      "Использовать курсор для перемещения по списку", "", On, Check, ""},
        {ROW(ActFSMoveByPage),     "Перемещаться по фиксированным страницам",       "", On, Check, ""},
        {ROW(ActFSOutputCity),     "Показывать город команды",    "",             On,  Check, ""},
        {ROW(ActFSSeparateCity),   "Город в отдельной колонке",   "",             On,  Check, ""},
        {ROW(ActResetSettWindows), "Сброс настроек окон",         "",             On,  Plain, ""},
        {ROW(ActResetTeamsBuffer), "Очистка буфера команд",       "",             On,  Plain, ""},
        {ROW(ActAbout),            "О программе",                 "",             On,  Plain, ""},
        {ROW(ActHelp),             "Справка",                     "F1",           On,  Plain, ""},
        {ROW(ActExit),             "Выход",                       "",             On,  Plain, ""},
    };
    // clang-format on
    return rows;
}

#undef ROW

} // namespace

TLeaderActions::TLeaderActions(QObject *owner)
{
    for (const TActionRow &row : Rows()) {
        // Captions and hints are UTF-8 because they are Cyrillic; the name and shortcut are plain
        // ASCII and read as Latin-1.
        auto *action = new QAction(QString::fromUtf8(row.caption), owner);
        action->setObjectName(QLatin1String(row.name));
        // An empty shortcut string yields an empty key sequence, meaning no shortcut.
        action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        action->setCheckable(row.checkable);
        action->setEnabled(row.onAtStart);
        // Only a non-empty hint sets a tooltip.
        if (*row.hint != '\0')
            action->setToolTip(QString::fromUtf8(row.hint));
        // Stores the action through the row's pointer-to-member into this object's field.
        this->*row.member = action;
        m_all.append(action);
    }
}

QList<QAction *> TLeaderActions::GameCommands() const
{
    return {ActMix, ActFillData, ActCount, ActOutResult, ActScrResults, ActOfficialOnly, ActSaveAsFile};
}

QList<QAction *> TLeaderActions::ColumnSwitches() const
{
    return {ActOutNTeam, ActOutTeam, ActOutTown, ActOutCapt, ActOutCoach, ActOutPlace, ActOutScore};
}

} // namespace Leader
