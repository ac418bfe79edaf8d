#pragma once

// The file dialog's size, type and date columns in Russian, whatever the desktop's language: Qt's
// file list takes its size units and type names from places its Russian translations do not reach.

#include <QIdentityProxyModel>

class QFileDialog;

namespace RavoPlatform {

class TFileListColumns : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &index, int role) const override;
};

// Puts the Russian columns under the dialog and widens the columns so that their texts are never
// cut; before anything else is set on the dialog, as a new list forgets the selection.
void ShowRussianFileColumns(QFileDialog &dialog);

// Gives the dialog icons and types taken from names alone: no file is read to choose them.
void ShowIconsByName(QFileDialog &dialog);

// "2,14 КБ"; bytes below 1 KB in whole bytes.
QString RussianDataSize(qint64 bytes);

} // namespace RavoPlatform
