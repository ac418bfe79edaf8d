#include "platform/FileChooser.h"

#include "platform/FileListColumns.h"

#include "core/formats/RegularFile.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTreeView>

#include <algorithm>

namespace RavoPlatform {

namespace {

// Qt's own dialog, on every desktop: it speaks the programs' language, and its list of filters
// tells which one was chosen by position, whatever text it shows for it.
QComboBox *FilterList(const QFileDialog &dialog)
{
    return dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
}

// Qt's own check takes a name it cannot follow (links that go round, a path through a file, a
// folder closed to the user) for one that is not there. Such a name goes to the reader, which
// says why it cannot be read; a name that is not there, or a folder to open, stays Qt's.
bool OnlyUnreachable(const QStringList &files)
{
    const auto reachable = [](const QString &file) { return QFileInfo::exists(file); };
    const auto missingOrFolder = [](const QString &file) { return NoSuchFile(file) || QFileInfo(file).isDir(); };
    return std::none_of(files.begin(), files.end(), missingOrFolder)
           && !std::all_of(files.begin(), files.end(), reachable);
}

// A pipe, a device or a socket under the name to save is no file that a save replaces: the
// writer refuses it and says why, without a question whether to replace it first.
bool IsNoFileToReplace(const QString &file)
{
    const QFileInfo info(file);
    return info.exists() && !info.isFile() && !info.isDir();
}

// Opens wide enough for its list to show every column whole, without a sideways scroll bar, as
// far as the screen allows: the Russian columns are wider than the dialog's own start size. Takes
// the names above past Qt's own checks.
class TWideFileDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override
    {
        const QStringList files = selectedFiles();
        if (!files.isEmpty()
            && (acceptMode() == AcceptOpen ? OnlyUnreachable(files) : IsNoFileToReplace(files.constFirst())))
            QDialog::accept();
        else
            QFileDialog::accept();
    }

    void showEvent(QShowEvent *event) override
    {
        QFileDialog::showEvent(event);
        const auto *list = findChild<QTreeView *>(QStringLiteral("treeView"));
        if (!list)
            return;
        const int shown = list->width() - 2 * list->frameWidth() - list->verticalScrollBar()->sizeHint().width();
        const int missing = list->header()->length() - shown;
        if (missing <= 0)
            return;
        const QScreen *screen = this->screen();
        const int most = screen ? screen->availableGeometry().width() - (frameGeometry().width() - width()) : QWIDGETSIZE_MAX;
        resize(std::min(width() + missing, most), height());
    }
};

// The chosen files and the 1-based filter; none when the user cancels.
std::optional<std::pair<QStringList, int>> RunDialog(QWidget *parent, const TFileRequest &request,
                                                     QFileDialog::AcceptMode mode, QFileDialog::FileMode files)
{
    TWideFileDialog dialog(parent, request.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    ShowRussianFileColumns(dialog);
    ShowIconsByName(dialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(files);
    // The captions already name their extensions; the pattern list is for the dialog only.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    QStringList filters;
    for (const TFileFilter &filter : request.filters)
        filters.append(NameFilter(filter));
    dialog.setNameFilters(filters);
    // As the desktop's own dialogs do, a name typed without an extension takes the extension of
    // the chosen filter, so that a file saved in another format is not named after the first.
    const auto takeSuffixOf = [&dialog, &request](int index) {
        const bool own = index >= 0 && index < request.filters.size() && !request.filters.at(index).extensions.isEmpty();
        dialog.setDefaultSuffix(own ? request.filters.at(index).extensions.constFirst() : request.defaultSuffix);
    };
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters.at(request.filterIndex - 1));
    QComboBox *filterList = FilterList(dialog);
    if (filterList)
        QObject::connect(filterList, &QComboBox::currentIndexChanged, &dialog, takeSuffixOf);
    takeSuffixOf(filterList ? filterList->currentIndex() : -1);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return std::pair{dialog.selectedFiles(), filterList ? filterList->currentIndex() + 1 : 0};
}

std::optional<TFileChoice> RunOneFile(QWidget *parent, const TFileRequest &request, QFileDialog::AcceptMode mode)
{
    const auto chosen = RunDialog(parent, request, mode,
                                  mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!chosen)
        return std::nullopt;
    return TFileChoice{chosen->first.constFirst(), chosen->second};
}

} // namespace

QString NameFilter(const TFileFilter &filter)
{
    QStringList patterns;
    for (const QString &extension : filter.extensions)
        patterns << QStringLiteral("*.") + extension.toLower() << QStringLiteral("*.") + extension.toUpper();
    if (patterns.isEmpty())
        patterns << QStringLiteral("*");
    return filter.caption + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

std::optional<TFileChoice> TFileDialogChooser::ChooseOpenFile(QWidget *parent, const TFileRequest &request)
{
    return RunOneFile(parent, request, QFileDialog::AcceptOpen);
}

QStringList IFileChooser::ChooseOpenFiles(QWidget *parent, const TFileRequest &request)
{
    const std::optional<TFileChoice> choice = ChooseOpenFile(parent, request);
    return choice ? QStringList{choice->fileName} : QStringList{};
}

QStringList TFileDialogChooser::ChooseOpenFiles(QWidget *parent, const TFileRequest &request)
{
    const auto chosen = RunDialog(parent, request, QFileDialog::AcceptOpen, QFileDialog::ExistingFiles);
    return chosen ? chosen->first : QStringList{};
}

std::optional<TFileChoice> TFileDialogChooser::ChooseSaveFile(QWidget *parent, const TFileRequest &request)
{
    return RunOneFile(parent, request, QFileDialog::AcceptSave);
}

} // namespace RavoPlatform
