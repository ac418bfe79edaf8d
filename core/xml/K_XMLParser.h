#pragma once

// The XML document: its root element (the document itself), the reader of XML text and files,
// and the writer of the file form (UTF-16LE code units without byte-order mark).

#include "core/xml/K_XMLNode.h"

#include <QByteArray>
#include <QFileDevice>

#include <array>
#include <optional>
#include <vector>

enum class TFileRead;

// One piece of the text being read: a tag (the text between "<" and ">", trimmed) or a text.
struct K_XMLToken
{
    // Into the text being read, or into m_storage for a tag with a comment or CDATA inside.
    QStringView m_text;
    QString m_storage;
    // Where a tag's text begins in the text being read.
    qsizetype m_start = 0;
    bool is_cdata = false;
    bool is_node = false;
};

// Called as each element below the root is read whole (at its closing tag, or at once for an
// empty-element tag); it answers whether the element stays in the tree. A reader of a large
// document takes its many elements one by one, so that the tree never holds them all.
using K_XMLElementKeeper = std::function<bool(const K_XMLNode &element)>;

// How a file of single bytes that declares no encoding is read: the system's own files are
// Windows-1251; another program's may be UTF-8, and are read so when their bytes are.
enum class K_XMLUndeclared { Cp1251, Utf8WhenValid };

class K_XMLParser : public K_XMLNode
{
public:
    // Server replies and foreign files are outside input: deeper nesting is refused.
    static constexpr int kMaxDepth = 256;
    // A larger file is refused before it is read into memory.
    static constexpr qint64 kMaxFileBytes = 512LL * 1024 * 1024;

    K_XMLParser();

    // `owner_only` creates the file readable by the user alone (settings with credentials).
    bool save_to_file(const QString &file_name, bool owner_only = false);
    // why, when given, tells whether the file itself was read: Read when only its text is refused.
    bool load_from_file(const QString &file_name, const K_XMLElementKeeper &keep = {},
                        K_XMLUndeclared undeclared = K_XMLUndeclared::Cp1251, TFileRead *why = nullptr);
    bool parse_string(const QString &xml_string);
    void clear_data();

    QString get_encoding() const { return m_encoding; }
    QString get_last_error() const { return m_last_error; }
    QString get_xml_string() const override;

    // The text of a file's bytes: UTF-16LE when the second byte is 0 or after a UTF-16LE mark,
    // UTF-16BE after its mark or when the first byte is 0 before a "<", UTF-8 after its mark or
    // when a declaration names it and the bytes are UTF-8, as `undeclared` says when no
    // declaration names an encoding, else Windows-1251; nothing when the bytes cannot be decoded.
    static std::optional<QString> decode_file_bytes(const QByteArray &bytes,
                                                    K_XMLUndeclared undeclared = K_XMLUndeclared::Cp1251);
    static QByteArray encode_file_text(const QString &text);

private:
    // Characters gathered before a piece of the document is written to its file.
    static constexpr qsizetype kWriteChunk = 64 * 1024;

    void append_document(QString &out, const K_XMLFlush &flush) const;
    bool parse_buffer();
    bool next_token(K_XMLToken &token);
    bool take_token(const K_XMLToken &token);
    K_XMLNode *open_element(QStringView tag_text, K_XMLNode *parent, int depth);
    bool close_element(QStringView name_text);
    void element_read(K_XMLNode *node);

    bool skip_comment();
    bool read_cdata(QStringView &content);
    bool read_tag(K_XMLToken &token);
    QString tag_text_at(qsizetype start);
    bool take_declaration(QStringView tag_text);
    bool next_attribute(QStringView &rest, K_XMLAttribute &attribute);
    using RecentTexts = std::array<QString, 64>;
    static QString shared_text(QStringView text, RecentTexts &recent);
    QString shared_name(QStringView name);
    QString shared_value(QStringView value);
    bool fail(const QString &message);
    void release_text();

    QString m_buf;
    QString m_encoding;
    QString m_header;
    QString m_last_error;
    qsizetype m_pos = 0;
    bool m_seen_tag = false;
    // The open elements while the tree is built, each with where its opening tag begins.
    std::vector<std::pair<K_XMLNode *, qsizetype>> m_open;
    // The attributes of the tag being read, given to its element at once.
    QList<K_XMLAttribute> m_attributes;
    // Names met lately: the elements and attributes that repeat a name share one copy of it.
    RecentTexts m_names;
    // Values up to this long are shared as the names are; longer ones seldom repeat.
    static constexpr qsizetype kSharedValueLength = 32;
    RecentTexts m_values;
    bool m_root_done = false;
    K_XMLElementKeeper m_keep;
};
