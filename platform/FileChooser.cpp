#include "FileChooser.h"

#include <QFileDialog>

namespace RavoPlatform {

namespace {

std::optional<TFileChoice> RunDialog(QWidget *parent, const TFileRequest &request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The captions already name their extensions; the pattern list is for the dialog only.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    QStringList filters;
    for (const TFileFilter &filter : request.filters)
        filters.append(NameFilter(filter));
    dialog.setNameFilters(filters);
    // As the desktop's own dialogs do, a name typed without an extension takes the extension of
    // the chosen filter, so that a file saved in another format is not named after the first.
    const auto takeSuffixOf = [&dialog, &request, filters](const QString &filter) {
        const qsizetype index = filters.indexOf(filter);
        const bool own = index >= 0 && !request.filters.at(index).extensions.isEmpty();
        dialog.setDefaultSuffix(own ? request.filters.at(index).extensions.constFirst() : request.defaultSuffix);
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, takeSuffixOf);
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters.at(request.filterIndex - 1));
    takeSuffixOf(dialog.selectedNameFilter());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return TFileChoice{dialog.selectedFiles().constFirst(), int(filters.indexOf(dialog.selectedNameFilter())) + 1};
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
    return RunDialog(parent, request, QFileDialog::AcceptOpen);
}

std::optional<TFileChoice> TFileDialogChooser::ChooseSaveFile(QWidget *parent, const TFileRequest &request)
{
    return RunDialog(parent, request, QFileDialog::AcceptSave);
}

} // namespace RavoPlatform
