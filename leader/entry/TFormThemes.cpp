/*
 * Edits the themes of a game's private copy in a grid: each row shows a theme's number, name,
 * coefficient and minus flag, and the row after the last one adds a new theme. SetData must run
 * before the grid is filled, since RowTexts and ItemName read DataTemp without a check. Typed text
 * reaches CommitText, which writes the name or the coefficient at the selection SelCol/SelRow. The
 * minus column instead opens a yes/no combo over the cell, and m_filling keeps that combo's own
 * setup from being taken as a choice. The delete and renumber buttons act on the table's current
 * row and redraw the grid through Refill.
 */
#include "leader/entry/TFormThemes.h"

#include "core/formats/TextLines.h"
#include "core/model/RangeError.h"
#include "core/model/RavoFLUnit.h"
#include "core/xml/K_XMLNode.h"
#include "gui/dialogs/EntryTexts.h"
#include "gui/dialogs/NumberPrompt.h"
#include "gui/frame/IDialogServices.h"
#include "gui/grid/TCellOverlay.h"
#include "gui/registration/RegEditing.h"
#include "platform/MessagePrompter.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Leader {

namespace {

const QString ThemesCaption = QStringLiteral("Темы игры");
const QString ThemesFrameCaption = QStringLiteral(" Темы ");
const QString DefaultThemeName = QStringLiteral("Новая тема");
const QString ThemesDeleteQuestion = QStringLiteral("Удалить тему ");
const QString BadCoefficientText = QStringLiteral("Коэффициент темы должен быть целым числом от 0 до 65535.");
const QString ThemesSameNamesText = QStringLiteral("В игре несколько тем с названием \"");

enum Column : int { NumberColumn = 0, NameColumn = 1, CoeffColumn = 2, MinusColumn = 3 };

// The file keeps a coefficient in 16 bits: anything else would change on saving.
std::optional<qint32> ParseCoefficient(const QString &text)
{
    const std::optional<qint64> value = ParseDecimal(text);
    // ParseDecimal gives nothing for text that is not a number, so this returns nullopt for that
    // text too. For example, "65535" is accepted, while "65536" and "-1" are refused.
    if (!value || *value < 0 || *value > kMaxWord)
        return std::nullopt;
    return qint32(*value);
}

bool IsEnter(int key)
{
    // Accepts both the main Return key and the keypad Enter key.
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// The four width fractions add up to the whole width (0.1 + 0.4 + 0.2 + 0.3 = 1.0).
TFormThemes::TFormThemes(QWidget *owner, IDialogServices &services)
    : TEntryGridForm(owner, services,
                     {QStringLiteral("№"), QStringLiteral("Название темы"), QStringLiteral("Коэффициент"),
                      QStringLiteral("Минус")},
                     {0.1, 0.4, 0.2, 0.3}, QString())
{
    setObjectName(QStringLiteral("FormThemes"));
    setWindowTitle(ThemesCaption);
    DelThemeButton = new QPushButton(QStringLiteral("Удалить"), this);
    ChangeThemeButton = new QPushButton(QStringLiteral("Изменить"), this);
    // Both commands stay off until UpdateButtons sees a theme row. With auto-default off, Enter in
    // the grid does not press them.
    for (QPushButton *button : {DelThemeButton, ChangeThemeButton}) {
        button->setEnabled(false);
        button->setAutoDefault(false);
    }
    connect(DelThemeButton, &QPushButton::clicked, this, &TFormThemes::DelThemeButtonClick);
    connect(ChangeThemeButton, &QPushButton::clicked, this, &TFormThemes::ChangeThemeButtonClick);

    // The combo is a child of the viewport so it can be placed over a cell. The overlay sends its
    // key presses to ChooseYesNoKey.
    ChooseYesNo = new QComboBox(Table->viewport());
    ChooseYesNo->setObjectName(QStringLiteral("ChooseYesNo"));
    // Index 0 means yes and index 1 means no; OpenOwnEditor and ChooseYesNoChange both rely on
    // this order.
    ChooseYesNo->addItems({RegTexts::Yes, RegTexts::No});
    Overlay().AddEditor(ChooseYesNo, [this](QKeyEvent &key) { return ChooseYesNoKey(key.key()); });
    // This signal also fires when the form sets the index itself, which is why ChooseYesNoChange
    // checks m_filling.
    connect(ChooseYesNo, &QComboBox::currentIndexChanged, this, &TFormThemes::ChooseYesNoChange);

    auto *rowCommands = new QHBoxLayout;
    rowCommands->addWidget(DelThemeButton);
    rowCommands->addWidget(ChangeThemeButton);
    rowCommands->addStretch();
    LayOutFrame(ThemesFrameCaption)->addLayout(rowCommands);
    resize(406, 427);
}

TFormThemes::~TFormThemes() = default;

void TFormThemes::SetData(const TFLGameData &Data)
{
    // A second call replaces the earlier copy and drops whatever was edited in it.
    DataTemp = Data.GetFLCopy();
}

int TFormThemes::ItemCount() const
{
    // Gives zero rows while no copy is held.
    return DataTemp ? DataTemp->GetThemeCount() : 0;
}

QStringList TFormThemes::RowTexts(int row) const
{
    // The first column counts from 1, so row 0 shows "1".
    const TFLThemeData &theme = *DataTemp->GetThemeByIndex(quint16(row));
    return {QString::number(row + 1), theme.Name, QString::number(theme.Coeff),
            theme.WithMinus ? RegTexts::Yes : RegTexts::No};
}

void TFormThemes::UpdateButtons(int row)
{
    // A row with no theme, such as -1, turns both commands off.
    DelThemeButton->setEnabled(IsItemRow(row));
    ChangeThemeButton->setEnabled(IsItemRow(row));
}

bool TFormThemes::AcceptsChar(int, QChar) const
{
    // Every character is let through in every column; the coefficient is checked only when the
    // text is committed.
    return true;
}

void TFormThemes::CommitText(const QString &text)
{
    // Text that is empty after trimming, or the lack of a copy, means nothing is written.
    const QString typed = RegTrim(text);
    if (typed.isEmpty() || !DataTemp)
        return;
    // The text is parsed only in the coefficient column. If coeff holds a value, the commit is a
    // coefficient; otherwise the text becomes the name.
    const std::optional<qint32> coeff = SelCol == CoeffColumn ? ParseCoefficient(typed) : std::nullopt;
    if (SelCol == CoeffColumn && !coeff) {
        m_services.OutMessage(BadCoefficientText, EntryTexts::ErrorCaption);
        return;
    }
    // On a row with no theme, a theme is appended first with the default name, coefficient 1 and
    // minus on, and the line below expects it at SelRow. For example, with 3 themes, typing in row
    // 3 appends theme 3 and then writes into it. If the append fails, the typed text is dropped.
    if (!IsItemRow(SelRow) && !DataTemp->AddTheme(std::make_unique<TFLThemeData>(DefaultThemeName, 1, true)))
        return;
    TFLThemeData &theme = *DataTemp->GetThemeByIndex(quint16(SelRow));
    if (coeff)
        theme.Coeff = *coeff;
    else
        theme.Name = typed;
    // The target cell, one column to the right on the same row, is taken before Refill rebuilds
    // the grid.
    const QPoint next(SelCol + 1, SelRow);
    Refill();
    OpenCell(next.x(), next.y());
}

bool TFormThemes::OpenOwnEditor(int column, int row)
{
    // Returning false lets the base class open its text editor in the other columns.
    if (column != MinusColumn)
        return false;
    // There is nothing to choose on a row with no theme. Returning true still stops the base class
    // from opening its own editor there.
    if (!IsItemRow(row)) {
        HideEditor();
        return true;
    }
    // While the drop-down list is open, setting the index again would change it under the user.
    if (ChooseYesNo->isVisible() && ChooseYesNo->view()->isVisible())
        return true;
    {
        // The rollback puts m_filling back when this block ends, so only this setCurrentIndex call
        // is ignored.
        const QScopedValueRollback filling(m_filling, true);
        ChooseYesNo->setCurrentIndex(DataTemp->GetThemeByIndex(quint16(row))->WithMinus ? 0 : 1);
    }
    Overlay().Show(ChooseYesNo, column, row);
    return true;
}

bool TFormThemes::ChooseYesNoKey(int key)
{
    // Enter writes the shown choice even if it did not change, then opens the name cell of the
    // next row, which may be the new-theme row.
    if (IsEnter(key)) {
        ChooseYesNoChange(ChooseYesNo->currentIndex());
        OpenCell(NameColumn, SelRow + 1);
        return true;
    }
    if (key == Qt::Key_Escape) {
        // Escape drops the combo without writing; the theme changes only through
        // ChooseYesNoChange.
        Overlay().Drop(ChooseYesNo);
        return true;
    }
    return false;
}

void TFormThemes::ChooseYesNoChange(int index)
{
    if (m_filling || index < 0 || !IsItemRow(SelRow))
        return;
    // Index 0 (yes) sets WithMinus to true, and index 1 sets it to false.
    DataTemp->GetThemeByIndex(quint16(SelRow))->WithMinus = index == 0;
    Refill();
}

void TFormThemes::ChangeThemeButtonClick()
{
    // Acts on the table's current row, not on SelRow.
    const int row = Table->currentRow();
    if (!DataTemp || !IsItemRow(row))
        return;
    // The current number is given counted from 1, together with the theme count. A cancelled
    // prompt gives nullopt.
    const std::optional<int> target =
        AskNewNumber(this, m_services, EntryTexts::NewThemeNumberTitle, row + 1, DataTemp->GetThemeCount());
    if (!target)
        return;
    // The chosen number counts from 1, so theme 4 is swapped at index 3. If the swap fails, the
    // grid is left as it was.
    if (!DataTemp->SwapThemes(quint16(row), quint16(*target - 1))) {
        m_services.OutMessage(EntryTexts::NumberNotChanged, EntryTexts::ErrorCaption);
        return;
    }
    // The editor is hidden first, because the cell it covers now shows another theme.
    HideEditor();
    Refill();
    // The row now holds another theme: the commands wait for a new choice.
    UpdateButtons(-1);
}

void TFormThemes::DelThemeButtonClick()
{
    const int row = Table->currentRow();
    if (!DataTemp || !IsItemRow(row))
        return;
    // The name is read before the theme is removed, so the question can quote it.
    const QString name = DataTemp->GetThemeByIndex(quint16(row))->Name;
    // Any answer other than yes keeps the theme.
    if (m_services.OutDialog(ThemesDeleteQuestion + name + QStringLiteral(" ?"), ThemesCaption, RavoPlatform::TButtons::YesNo) != RavoPlatform::TAnswer::Yes)
        return;
    HideEditor();
    // The grid is refilled only if the removal succeeded, but the commands are turned off in
    // either case.
    if (DataTemp->RemoveTheme(quint16(row)))
        Refill();
    // The row now holds another theme: the commands wait for a new choice.
    UpdateButtons(-1);
}

QString TFormThemes::ItemName(int row) const
{
    return DataTemp->GetThemeByIndex(quint16(row))->Name;
}

bool TFormThemes::SameNames(const QString &first, const QString &second) const
{
    // Only the Latin letters fold: "Кино" and "КИНО" are two themes.
    return SameTextLatin(first, second);
}

QString TFormThemes::SameNamesMessage(int first, int) const
{
    // Only the first row's name is quoted; the second row is not used.
    return ThemesSameNamesText + ItemName(first) + QStringLiteral("\".");
}

void TFormThemes::SameNamesRefused(int first, int)
{
    // Reopens the first row's name cell so the user can rename that theme.
    OpenCell(NameColumn, first);
}

bool RunThemesEditor(QWidget *owner, IDialogServices &services, TFLGameData &game)
{
    // Runs the shared entry-editor flow with this form.
    return RunEntryEditor<TFormThemes>(owner, services, game);
}

} // namespace Leader
