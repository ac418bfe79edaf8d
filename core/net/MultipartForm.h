#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// A multipart form body, built on the user-interface thread and handed to a download job by
// value: form fields and files in the order they were added. Files are read only when the
// body is sent, so a file that vanished meanwhile fails the request, not the building.
class MultipartForm
{
public:
    struct Part
    {
        QString name;
        QString value;       // form field text
        QString filePath;    // empty for a form field
        QString contentType; // files only
    };

    void AddFormField(const QString &name, const QString &value);
    // An empty content type is derived from the file name's extension.
    void AddFile(const QString &name, const QString &filePath, const QString &contentType = {});

    const std::vector<Part> &Parts() const { return m_parts; }
    bool IsEmpty() const { return m_parts.empty(); }

private:
    std::vector<Part> m_parts;
};
