/*
 * Prompts for one line of text. TKelEnterValueDialog holds the settings: Execute copies them into
 * a new TDForm, runs it modally and copies the typed text back into Value. TDForm builds both
 * editors hidden and applies the settings only in showEvent. There it widens itself to fit the
 * title, shows the plain or the masked editor, and sets the letter case, hint, length limit, mask
 * character and starting text.
 */
#include "gui/dialogs/TKelEnterValueDialog.h"

#include "gui/dialogs/DialogButtons.h"
#include "platform/WindowFit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QValidator>

namespace {

// Forces the letter case while typing; every text is acceptable.
class TCharCaseValidator : public QValidator
{
public:
    TCharCaseValidator(TEditCharCase char_case, QObject *parent) : QValidator(parent), m_case(char_case) {}

    // The input is rewritten in place on every change, so pasted text changes case too. Acceptable
    // is returned every time, so no text is refused.
    State validate(QString &input, int &) const override
    {
        if (m_case == TEditCharCase::ecUpperCase)
            input = input.toUpper();
        else if (m_case == TEditCharCase::ecLowerCase)
            input = input.toLower();
        return Acceptable;
    }

private:
    TEditCharCase m_case;
};

} // namespace

bool TKelEnterValueDialog::Execute(QWidget *parent)
{
    TDForm form(parent);
    form.PassIsNeeded = EnterPassword;
    form.FCharCase = CharCase;
    form.FHint = Hint;
    form.FMaxLength = MaxLength;
    form.FPasswordChar = PasswordChar;
    form.FText = Text;
    form.FSelected = Selected;
    form.FTitle = Title;
    form.ValueType = ValueType;
    const bool ok = form.exec() == QDialog::Accepted;
    // Value is taken on both outcomes. After Cancel it holds an empty string, because
    // CancelButtonClick clears it.
    Value = form.Value;
    return ok;
}

TDForm::TDForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DForm"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Enter Value"));
    EnterValue = new QLineEdit(this);
    EnterValue->setObjectName(QStringLiteral("EnterValue"));
    EnterPassValue = new QLineEdit(this);
    EnterPassValue->setObjectName(QStringLiteral("EnterPassValue"));
    EnterPassValue->setEchoMode(QLineEdit::Password);
    for (QLineEdit *editor : {EnterValue, EnterPassValue})
        editor->hide();
    OkButton = MakeOkButton(this);
    CancelButton = MakeCancelButton(this);
    // This first layout uses StartWidth; showEvent fits the width again.
    FitWidth(StartWidth);
    connect(OkButton, &QPushButton::clicked, this, &TDForm::OkButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &TDForm::CancelButtonClick);
}

QLineEdit *TDForm::VisibleEditor() const
{
    return PassIsNeeded ? EnterPassValue : EnterValue;
}

// The editor spans the prompt and the buttons keep to its right edge.
void TDForm::FitWidth(int width)
{
    setFixedSize(width, StartHeight);
    for (QLineEdit *editor : {EnterValue, EnterPassValue})
        editor->setGeometry(8, 16, width - 16, 21);
    OkButton->setGeometry(width - 164, 52, 75, 25);
    CancelButton->setGeometry(width - 83, 52, 75, 25);
}

void TDForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The title is set here, not in the constructor, because Execute fills FTitle only after
    // construction.
    setWindowTitle(FTitle);
    // Wide enough for the title bar to show the question whole, as far as the screen allows.
    const QScreen *screen = this->screen();
    // most is the screen's available width less the window frame's extra width; without a screen
    // there is no limit. For example, a title needing 400 px gives 400, a title needing 100 gives
    // 289, and the width never drops below StartWidth even on a narrower screen.
    const int most = screen ? screen->availableGeometry().width() - (frameGeometry().width() - width()) : QWIDGETSIZE_MAX;
    FitWidth(std::max(StartWidth, std::min(RavoPlatform::TitleBarWidth(FTitle), most)));
    QLineEdit *editor = VisibleEditor();
    editor->show();
    editor->setValidator(new TCharCaseValidator(FCharCase, editor));
    editor->setToolTip(FHint);
    // A MaxLength of 0 means no limit and maps to 32767, QLineEdit's default maximum.
    editor->setMaxLength(FMaxLength == 0 ? 32767 : FMaxLength);
    if (PassIsNeeded)
        editor->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1; }")
                                  .arg(FPasswordChar.unicode()));
    editor->setText(FText);
    // A selected starting text is replaced by the first key typed.
    if (FSelected)
        editor->selectAll();
    else
        editor->deselect();
    editor->setFocus();
}

void TDForm::OkButtonClick()
{
    Value = VisibleEditor()->text();
    accept();
}

void TDForm::CancelButtonClick()
{
    Value.clear();
    reject();
}
