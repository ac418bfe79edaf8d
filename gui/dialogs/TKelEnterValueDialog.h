#pragma once

// A prompt for one typed value: the caller sets the properties, Execute shows the form, and
// Value holds the text the user left in the editor (empty after Cancel). The value is returned
// as typed; the caller converts it to the kind it expects.

#include <QChar>
#include <QDialog>
#include <QString>
#include <QVariant>

class QLineEdit;
class QPushButton;

enum class TEditCharCase
{
    ecNormal,
    ecUpperCase,
    ecLowerCase,
};

enum class TValueType
{
    fvtString,
    fvtInteger,
    fvtFloat,
};

class TKelEnterValueDialog
{
public:
    // True when the prompt was closed with OK.
    bool Execute(QWidget *parent = nullptr);

    bool EnterPassword = false;
    TEditCharCase CharCase = TEditCharCase::ecNormal;
    QString Hint;
    quint16 MaxLength = 0; // 0: no limit
    QChar PasswordChar = QLatin1Char('*');
    QString Text;
    bool Selected = false;
    QString Title;
    TValueType ValueType = TValueType::fvtString;
    QVariant Value = QString();
};

// The prompt's window: a plain and a masked editor, of which the one asked for is shown.
class TDForm : public QDialog
{
    Q_OBJECT

public:
    explicit TDForm(QWidget *parent = nullptr);

    bool PassIsNeeded = false;
    TEditCharCase FCharCase = TEditCharCase::ecNormal;
    QString FHint;
    quint16 FMaxLength = 0;
    QChar FPasswordChar = QLatin1Char('*');
    QString FText;
    bool FSelected = false;
    QString FTitle;
    TValueType ValueType = TValueType::fvtString;
    QString Value;

    QLineEdit *EnterValue = nullptr;
    QLineEdit *EnterPassValue = nullptr;
    QPushButton *OkButton = nullptr;
    QPushButton *CancelButton = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    static constexpr int StartWidth = 289;
    static constexpr int StartHeight = 86;

    void FitWidth(int width);
    QLineEdit *VisibleEditor() const;
    void OkButtonClick();
    void CancelButtonClick();
};
