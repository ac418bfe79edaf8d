#pragma once

// Open and save file choosers: the real one shows the desktop's file dialog, tests give a scripted
// one.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace RavoPlatform {

struct TFileFilter
{
    // The text the user sees, e.g. "Игровые файлы (*.cgk)".
    QString caption;
    // Without the dot, in lower case; the dialog takes both letter cases of each. None: every file.
    QStringList extensions;
};

struct TFileRequest
{
    QString title;
    QList<TFileFilter> filters;
    // 1-based, as the choice gives it back.
    int filterIndex = 1;
    // Added to a typed name without an extension when the chosen filter names none.
    QString defaultSuffix;
    // The name the dialog offers at first; none: an empty name.
    QString fileName;
};

struct TFileChoice
{
    QString fileName;
    // 1-based position of the filter the user chose; 0 when the dialog could not tell.
    int filterIndex = 1;
};

// The dialog's own filter line: the caption, then every extension in both letter cases.
QString NameFilter(const TFileFilter &filter);

class IFileChooser
{
public:
    virtual ~IFileChooser() = default;
    // An existing file, or a name the system cannot follow (its reader says why); none when the
    // user cancels.
    virtual std::optional<TFileChoice> ChooseOpenFile(QWidget *parent, const TFileRequest &request) = 0;
    // Existing files, several at once; none when the user cancels. A chooser that takes one file
    // at a time gives that one.
    virtual QStringList ChooseOpenFiles(QWidget *parent, const TFileRequest &request);
    // A file to write, asking before an existing file is overwritten (a pipe, a device or a socket
    // comes back unasked: the writer refuses it); none when the user cancels.
    virtual std::optional<TFileChoice> ChooseSaveFile(QWidget *parent, const TFileRequest &request) = 0;
};

class TFileDialogChooser : public IFileChooser
{
public:
    std::optional<TFileChoice> ChooseOpenFile(QWidget *parent, const TFileRequest &request) override;
    QStringList ChooseOpenFiles(QWidget *parent, const TFileRequest &request) override;
    std::optional<TFileChoice> ChooseSaveFile(QWidget *parent, const TFileRequest &request) override;
};

} // namespace RavoPlatform
