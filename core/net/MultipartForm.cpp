/*
 * Collects form parts in the order of the calls; a file part keeps only its path and type until
 * the body is sent.
 */
#include "core/net/MultipartForm.h"

#include <QMimeDatabase>

void MultipartForm::AddFormField(const QString &name, const QString &value)
{
    m_parts.push_back({name, value, {}, {}});
}

void MultipartForm::AddFile(const QString &name, const QString &filePath, const QString &contentType)
{
    // MatchExtension looks only at the name, so a missing file still gets a type.
    const QString type = contentType.isEmpty()
        ? QMimeDatabase().mimeTypeForFile(filePath, QMimeDatabase::MatchExtension).name()
        : contentType;
    m_parts.push_back({name, {}, filePath, type});
}
