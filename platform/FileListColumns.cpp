#include "platform/FileListColumns.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QMimeDatabase>
#include <QHeaderView>
#include <QLocale>
#include <QStyle>
#include <QTreeView>

#include <array>

namespace RavoPlatform {

namespace {

enum EColumn { NameColumn, SizeColumn, TypeColumn, DateColumn };

const QLocale &Russian()
{
    static const QLocale russian = [] {
        QLocale locale(QLocale::Russian, QLocale::Russia);
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale;
    }();
    return russian;
}

const QString &DateFormat()
{
    static const QString format = QStringLiteral("dd.MM.yyyy HH:mm");
    return format;
}

QString TypeName(const QFileInfo &info)
{
    if (info.isRoot())
        return QStringLiteral("Диск");
    if (info.isDir())
        return QStringLiteral("Папка");
    if (!info.isFile())
        return info.isSymLink() ? QStringLiteral("Ярлык") : QStringLiteral("Неизвестно");
    const QString suffix = info.suffix();
    return suffix.isEmpty() ? QStringLiteral("Файл") : QStringLiteral("Файл ") + suffix.toUpper();
}

// Icons and types from names and the file's kind alone. Qt's own provider asks the type database
// for the content of a file whose name does not tell its type, and reading a file of the system's
// own folders (/proc/kmsg) may never end.
class TIconsByName : public QFileIconProvider
{
public:
    TIconsByName() { setOptions(DontUseCustomDirectoryIcons); }

    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo &info) const override
    {
        if (info.isRoot())
            return icon(Drive);
        if (info.isDir())
            return icon(Folder);
        const QMimeType type = QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
        const QIcon themed = QIcon::fromTheme(type.iconName());
        return themed.isNull() ? icon(File) : themed;
    }
    QString type(const QFileInfo &info) const override { return TypeName(info); }
};

// The widest text a column shows in practice, the type column's from a long extension.
QString WidestText(int column)
{
    switch (column) {
    case SizeColumn:
        return QStringLiteral("1023,99 МБ");
    case TypeColumn:
        return QStringLiteral("Файл XLSXX");
    default:
        return QStringLiteral("00.00.0000 00:00");
    }
}

} // namespace

QString RussianDataSize(qint64 bytes)
{
    static const std::array<QString, 5> units{QStringLiteral("КБ"), QStringLiteral("МБ"), QStringLiteral("ГБ"),
                                              QStringLiteral("ТБ"), QStringLiteral("ПБ")};
    if (bytes < 1024)
        return Russian().toString(bytes) + QStringLiteral(" байт");
    double amount = double(bytes) / 1024;
    std::size_t unit = 0;
    while (amount >= 1024 && unit + 1 < units.size()) {
        amount /= 1024;
        ++unit;
    }
    return Russian().toString(amount, 'f', 2) + QLatin1Char(' ') + units.at(unit);
}

QVariant TFileListColumns::data(const QModelIndex &index, int role) const
{
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    if (!files || role != Qt::DisplayRole || index.column() == NameColumn)
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    const QFileInfo info = files->fileInfo(source);
    switch (index.column()) {
    case SizeColumn:
        return info.isDir() ? QString() : RussianDataSize(info.size());
    case TypeColumn:
        return TypeName(info);
    case DateColumn:
        return Russian().toString(files->lastModified(source), DateFormat());
    default:
        return QIdentityProxyModel::data(index, role);
    }
}

void ShowIconsByName(QFileDialog &dialog)
{
    // The dialog's model keeps the provider for as long as the dialog lives; one serves them all.
    static TIconsByName icons;
    dialog.setOption(QFileDialog::DontUseCustomDirectoryIcons);
    dialog.setIconProvider(&icons);
}

void ShowRussianFileColumns(QFileDialog &dialog)
{
    dialog.setProxyModel(new TFileListColumns(&dialog));
    auto *list = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!list)
        return;
    QHeaderView *header = list->header();
    // The view pads every cell on both sides by the focus frame's margin.
    const int padding = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1) + 8;
    for (int column : {SizeColumn, TypeColumn, DateColumn}) {
        const int needed = list->fontMetrics().horizontalAdvance(WidestText(column)) + padding;
        header->resizeSection(column, std::max(header->sectionSize(column), needed));
    }
}

} // namespace RavoPlatform
