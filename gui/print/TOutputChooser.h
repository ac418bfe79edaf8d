#pragma once

// The output chooser of every program: a table chosen from a list goes to the printer, the
// spreadsheet or a text file. The window works on its own copy of the game, taken when it is
// made; each program gives the list and what the three buttons do.

#include "gui/dialogs/TFormTransmitter.h"

#include <QSize>
#include <QStringList>

#include <vector>

class IDialogServices;
class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QToolButton;
struct TSheetExport;
struct TTextWriteResult;

namespace RavoPlatform {
class IFileChooser;
class IUrlOpener;
struct TFileRequest;
} // namespace RavoPlatform

class TOutputChooser : public TFormTransmitter
{
    Q_OBJECT

public:
    // items: the tables in the list, the first chosen; the window keeps at least clientSize.
    TOutputChooser(QWidget *owner, IDialogServices &services, const QStringList &items, QSize clientSize);

    int SelectedIndex() const;

    QGroupBox *ChooseInfoType = nullptr;
    std::vector<QRadioButton *> InfoItems;
    QToolButton *PrintButton = nullptr;
    QToolButton *ExcelButton = nullptr;
    QToolButton *FileButton = nullptr;
    QPushButton *OKButton = nullptr;

protected:
    virtual void PrintButtonClick() = 0;
    virtual void ExcelButtonClick() = 0;
    virtual void FileButtonClick() = 0;
    // A list item was chosen.
    virtual void ItemChosen(int) {}

    // The save request of a text file for the table called name.
    static RavoPlatform::TFileRequest TextFileRequest(const QString &name);
    // The message of a text write that failed or replaced characters; true when the file was
    // written.
    bool ReportTextWrite(const TTextWriteResult &result, const QString &fileName);
    // The workbook handed to the desktop's spreadsheet program; true when a program took it.
    // Otherwise the user is told why: it was not written, or where it lies, with a copy offered
    // through the file chooser.
    bool ReportSheetExport(const TSheetExport &written, RavoPlatform::IUrlOpener &opener,
                           RavoPlatform::IFileChooser &chooser);

    IDialogServices &m_dialogs;

private:
    QToolButton *AddButton(const QString &text, const QString &hint, const QString &name);
    void SaveWorkbookCopy(const QString &workbook, RavoPlatform::IFileChooser &chooser);

    QButtonGroup *m_items = nullptr;
};
