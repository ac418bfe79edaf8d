#include "core/xml/K_XMLParser.h"

#include "core/formats/FileWriter.h"
#include "core/formats/RegularFile.h"
#include "core/text/Cp1251.h"
#include "core/text/TransCodes.h"

#include <QStringDecoder>
#include <QtEndian>

namespace {

// Keeps a CDATA section's content inside a tag's text until the attributes are taken apart. It
// begins with "<", which the tag text holds nowhere else, so the document cannot forge it.
const QString kCdataMarker = QStringLiteral("<!CDATA>");
const QString kCdataEnd = QStringLiteral("]]>");
const QString kCommentOpen = QStringLiteral("!--");
const QString kCommentEnd = QStringLiteral("-->");
const QString kDeclarationMarker = QStringLiteral("?xml");
const QString kEncodingKeyword = QStringLiteral("encoding");

const QString kNoDocument = QStringLiteral("Текст не содержит XML-документа");
const QString kOpenComment = QStringLiteral("Комментарий не закрыт до конца текста");
const QString kOpenCdata = QStringLiteral("Раздел CDATA не закрыт до конца текста");
const QString kOpenCdataValue = QStringLiteral("Значение атрибута в разделе CDATA не закрыто");
const QString kLessInTag = QStringLiteral("Знак «<» внутри тега");
const QString kTextOutside = QStringLiteral("Текст вне элемента: %1");
const QString kNoTagName = QStringLiteral("Тег без имени:\r%1");
const QString kNoClosingTag = QStringLiteral("Нет закрывающего тега элемента %1");
const QString kStrayClosingTag = QStringLiteral("Закрывающий тег без открывающего: %1");
const QString kSecondRoot = QStringLiteral("Лишний элемент после корневого: %1");
const QString kRepeatedAttribute = QStringLiteral("Атрибут повторяется: %1");
const QString kStrayText = QStringLiteral("Лишний текст в теге: %1");
const QString kNeverClosed = QStringLiteral("Элемент не закрыт:\r%1");
const QString kNoAttributeName = QStringLiteral("Атрибут без имени");
const QString kBadName = QStringLiteral("Недопустимое имя: %1");
const QString kNoAttributeValue = QStringLiteral("Значение атрибута не в кавычках: %1");
const QString kTooDeep = QStringLiteral("Вложенность элементов глубже %1 уровней");
const QString kCannotOpen = QStringLiteral("Не удаётся открыть файл %1");
const QString kCannotCreate = QStringLiteral("Не удаётся создать файл %1");
const QString kCannotWrite = QStringLiteral("Не удаётся записать файл %1");
const QString kTooShort = QStringLiteral("Файл %1 слишком короткий");
const QString kTooLarge = QStringLiteral("Файл %1 слишком велик");
const QString kUndecodable = QStringLiteral("Файл %1 не удаётся прочитать как текст");
const QString kNotXml = QStringLiteral("Файл %1 не является документом XML");

// A document begins with an optional byte-order mark and blanks, then "<", in every encoding it
// may come in (the zero bytes are the other halves of 2-byte units). Its first bytes tell a file
// of another kind, zeros or blanks included, before the rest is read; the head leaves room for
// a few lines of blanks before the first tag.
const TFileHeader &XmlHeader()
{
    static const TFileHeader header{1024, [](QByteArrayView head) {
                                        for (const char *mark : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"}) {
                                            if (head.startsWith(mark)) {
                                                head = head.sliced(qstrlen(mark));
                                                break;
                                            }
                                        }
                                        for (const char c : head) {
                                            if (c != '\0' && c != ' ' && c != '\t' && c != '\r' && c != '\n')
                                                return c == '<';
                                        }
                                        return false;
                                    }};
    return header;
}

bool IsXmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

qsizetype IndexOfXmlSpace(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsXmlSpace(text[i]))
            return i;
    }
    return -1;
}

// Decoding leaves the room of the escaped text behind; a large file would keep it for every value.
// Most values hold no entity at all and are kept as they are, without a copy.
QString Unescape(const QString &escaped)
{
    if (!escaped.contains(u'&'))
        return escaped;
    QString plain = HtmlEntitiesDecode(escaped, true);
    if (!plain.isSharedWith(escaped))
        plain.squeeze();
    return plain;
}

bool IsCdataOpener(QStringView text)
{
    return text.size() >= 8 && text.startsWith(u"![") && text[7] == u'['
           && SameTextLatin(text.mid(2, 5), u"CDATA");
}

// The element name and the rest of a tag's text; any XML white space ends the name.
std::pair<QStringView, QStringView> SplitTagName(QStringView tag_text)
{
    const QStringView trimmed = TrimmedView(tag_text);
    const qsizetype space = IndexOfXmlSpace(trimmed);
    if (space < 0)
        return {trimmed, QStringView()};
    return {trimmed.left(space), TrimmedView(trimmed.mid(space))};
}

// The value in quotes after the encoding keyword of a declaration, or empty.
QString DeclaredEncoding(const QString &header)
{
    const qsizetype keyword = header.indexOf(kEncodingKeyword, 0, Qt::CaseInsensitive);
    if (keyword < 0)
        return QString();
    const QString after = TrimBlanks(QStringView(header).mid(keyword + kEncodingKeyword.size()));
    if (!after.startsWith(u'='))
        return QString();
    const QString value = TrimBlanks(QStringView(after).mid(1));
    if (value.isEmpty() || (value[0] != u'"' && value[0] != u'\''))
        return QString();
    const qsizetype close = value.indexOf(value[0], 1);
    return close < 0 ? QString() : value.mid(1, close - 1);
}

std::optional<QString> DecodeUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QString DecodeUtf16Le(QByteArrayView bytes)
{
    QString text(bytes.size() / 2, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(bytes.data(), text.size(), text.data());
    return text;
}

QString DecodeUtf16Be(QByteArrayView bytes)
{
    QString text(bytes.size() / 2, Qt::Uninitialized);
    qFromBigEndian<char16_t>(bytes.data(), text.size(), text.data());
    return text;
}

// The encoding that single-byte text's declaration names; empty when it names none. The
// declaration is plain ASCII whatever the encoding, so it is read before the text is decoded.
QString DeclaredByteEncoding(QByteArrayView bytes)
{
    constexpr qsizetype kLongestDeclaration = 512;
    const QByteArrayView head = bytes.first(std::min(bytes.size(), kLongestDeclaration)).trimmed();
    if (head.size() < 5 || qstrnicmp(head.data(), "<?xml", 5) != 0)
        return {};
    const qsizetype end = head.indexOf("?>");
    if (end < 0)
        return {};
    return DeclaredEncoding(QString::fromLatin1(head.sliced(1, end)));
}

bool NamesUtf8(const QString &encoding)
{
    return encoding.compare(QLatin1String("utf-8"), Qt::CaseInsensitive) == 0
           || encoding.compare(QLatin1String("utf8"), Qt::CaseInsensitive) == 0;
}

} // namespace

K_XMLParser::K_XMLParser()
    : K_XMLNode(nullptr, QString())
{
}

void K_XMLParser::clear_data()
{
    clear_node();
    release_text();
    m_encoding.clear();
    m_header.clear();
    m_pos = 0;
    m_seen_tag = false;
}

// The tree holds everything that was read; the text would only double the memory a large file
// takes.
void K_XMLParser::release_text()
{
    m_buf = QString();
}

QString K_XMLParser::get_xml_string() const
{
    QString out;
    append_document(out, {});
    return out;
}

void K_XMLParser::append_document(QString &out, const K_XMLFlush &flush) const
{
    if (!m_header.isEmpty())
        out.append(QLatin1Char('<')).append(m_header).append(QStringLiteral(">\r\n"));
    append_xml(out, flush);
}

bool K_XMLParser::fail(const QString &message)
{
    m_last_error = message;
    return false;
}

// ---------------------------------------------------------------------------------------------
// Files

std::optional<QString> K_XMLParser::decode_file_bytes(const QByteArray &bytes, K_XMLUndeclared undeclared)
{
    const QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        return DecodeUtf8(view.sliced(3));
    if (view.startsWith("\xFF\xFE"))
        return DecodeUtf16Le(view.sliced(2));
    if (view.startsWith("\xFE\xFF"))
        return DecodeUtf16Be(view.sliced(2));
    if (view.size() >= 2 && view[1] == '\0')
        return DecodeUtf16Le(view);
    // A "<" in big-endian UTF-16 without a mark.
    if (view.startsWith(QByteArrayView("\0<", 2)))
        return DecodeUtf16Be(view);
    const QString declared = DeclaredByteEncoding(view);
    // A file that declares UTF-8 but whose bytes are not is read as the files of old were.
    if (NamesUtf8(declared)) {
        if (std::optional<QString> text = DecodeUtf8(view))
            return text;
    }
    if (declared.isEmpty() && undeclared == K_XMLUndeclared::Utf8WhenValid)
        return UndeclaredTextToUnicode(bytes);
    return Cp1251ToUnicode(bytes);
}

QByteArray K_XMLParser::encode_file_text(const QString &text)
{
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    qToLittleEndian<char16_t>(text.constData(), text.size(), bytes.data());
    return bytes;
}

bool K_XMLParser::save_to_file(const QString &file_name, bool owner_only)
{
    TFileWriter file(file_name);
    if (!file.Open(owner_only))
        return fail(kCannotCreate.arg(file_name));
    // Written in pieces: a document of a hundred thousand teams need not be held as one text
    // and again as one block of bytes.
    bool written = true;
    const auto write = [&](QString &text) {
        const QByteArray bytes = encode_file_text(text);
        written = written && file.Write(bytes.constData(), bytes.size());
        text.resize(0);
    };
    QString text;
    append_document(text, [&](QString &gathered) {
        if (gathered.size() >= kWriteChunk)
            write(gathered);
    });
    write(text);
    if (!written || !file.Commit())
        return fail(kCannotWrite.arg(file_name));
    m_last_error.clear();
    return true;
}

bool K_XMLParser::load_from_file(const QString &file_name, const K_XMLElementKeeper &keep, K_XMLUndeclared undeclared,
                                 TFileRead *why)
{
    clear_data();
    QByteArray bytes;
    const TFileRead read = ReadRegularFile(file_name, kMaxFileBytes, bytes, XmlHeader());
    if (why)
        *why = read;
    switch (read) {
    case TFileRead::Read:
        break;
    case TFileRead::TooLarge:
        return fail(kTooLarge.arg(file_name));
    case TFileRead::OtherFormat:
        return fail(kNotXml.arg(file_name));
    default:
        return fail(kCannotOpen.arg(file_name));
    }
    if (bytes.size() < 2)
        return fail(kTooShort.arg(file_name));
    std::optional<QString> text = decode_file_bytes(bytes, undeclared);
    if (!text)
        return fail(kUndecodable.arg(file_name));
    m_buf = std::move(*text);
    m_keep = keep;
    const bool parsed = parse_buffer();
    m_keep = {};
    return parsed;
}

bool K_XMLParser::parse_string(const QString &xml_string)
{
    m_buf = xml_string;
    return parse_buffer();
}

// ---------------------------------------------------------------------------------------------
// Reading

// Tokens are built into the tree as they are read, so a large file is never held as a list of
// tokens besides its text and its tree.
bool K_XMLParser::parse_buffer()
{
    m_last_error.clear();
    m_pos = 0;
    m_seen_tag = false;
    m_open.clear();
    m_root_done = false;
    bool any_token = false;
    K_XMLToken token;
    while (next_token(token)) {
        any_token = true;
        if (!take_token(token))
            break;
    }
    if (m_last_error.isEmpty() && !any_token)
        fail(kNoDocument);
    if (m_last_error.isEmpty() && !m_open.empty())
        fail(kNeverClosed.arg(tag_text_at(m_open.back().second)));
    m_open.clear();
    m_attributes = {};
    m_names = {};
    m_values = {};
    if (m_last_error.isEmpty()) {
        release_text();
        return true;
    }
    const QString error = m_last_error;
    clear_data();
    m_last_error = error;
    return false;
}

bool K_XMLParser::next_token(K_XMLToken &token)
{
    for (;;) {
        if (m_pos >= m_buf.size())
            return false;
        qsizetype less = m_buf.indexOf(u'<', m_pos);
        if (less < 0)
            less = m_buf.size();
        token.m_text = TrimmedView(QStringView(m_buf).mid(m_pos, less - m_pos));
        m_pos = less;
        if (!token.m_text.isEmpty()) {
            token.is_cdata = false;
            token.is_node = false;
            return true;
        }
        if (m_pos >= m_buf.size())
            return false;
        ++m_pos;
        const QStringView ahead = QStringView(m_buf).mid(m_pos);
        if (ahead.startsWith(kCommentOpen)) {
            m_pos += kCommentOpen.size();
            if (!skip_comment())
                return false;
            continue;
        }
        if (IsCdataOpener(ahead)) {
            m_pos += 8;
            token.is_node = false;
            token.is_cdata = true;
            return read_cdata(token.m_text);
        }
        token.m_start = m_pos;
        if (!read_tag(token) || token.m_text.isEmpty())
            return false;
        const bool first_tag = !m_seen_tag;
        m_seen_tag = true;
        if (first_tag && take_declaration(token.m_text))
            continue;
        token.is_cdata = false;
        token.is_node = true;
        return true;
    }
}

bool K_XMLParser::skip_comment()
{
    const qsizetype end = m_buf.indexOf(kCommentEnd, m_pos);
    if (end < 0)
        return fail(kOpenComment);
    m_pos = end + kCommentEnd.size();
    return true;
}

bool K_XMLParser::read_cdata(QStringView &content)
{
    const qsizetype end = m_buf.indexOf(kCdataEnd, m_pos);
    if (end < 0)
        return fail(kOpenCdata);
    content = QStringView(m_buf).mid(m_pos, end - m_pos);
    m_pos = end + kCdataEnd.size();
    return true;
}

// The text up to the next ">" (or the end); comments inside are dropped and CDATA sections kept
// behind the marker. Only a tag with either inside is put together in the token's own storage.
bool K_XMLParser::read_tag(K_XMLToken &token)
{
    const QStringView buffer(m_buf);
    qsizetype start = m_pos;
    bool pieced = false;
    const auto finish = [&](QStringView last) {
        if (pieced)
            last = token.m_storage.append(last);
        token.m_text = TrimmedView(last);
        return true;
    };
    while (m_pos < buffer.size()) {
        const QChar c = buffer[m_pos];
        if (c != u'<' && c != u'>') {
            ++m_pos;
            continue;
        }
        const QStringView piece = buffer.mid(start, m_pos - start);
        ++m_pos;
        if (c == u'>')
            return finish(piece);
        if (!pieced)
            token.m_storage.resize(0);
        pieced = true;
        token.m_storage.append(piece);
        const QStringView ahead = buffer.mid(m_pos);
        if (ahead.startsWith(kCommentOpen)) {
            m_pos += kCommentOpen.size();
            if (!skip_comment())
                return false;
        } else if (IsCdataOpener(ahead)) {
            m_pos += 8;
            QStringView content;
            if (!read_cdata(content))
                return false;
            token.m_storage.append(kCdataMarker).append(content).append(kCdataEnd);
        } else {
            return fail(kLessInTag);
        }
        start = m_pos;
    }
    return finish(buffer.mid(start));
}

// The text of a tag read before, again: only a message needs it.
QString K_XMLParser::tag_text_at(qsizetype start)
{
    m_pos = start;
    K_XMLToken token;
    read_tag(token);
    return token.m_text.toString();
}

bool K_XMLParser::take_declaration(QStringView tag_text)
{
    if (tag_text.size() < kDeclarationMarker.size() || !tag_text.endsWith(u'?')
        || tag_text.contains(kCdataMarker)
        || !SameTextLatin(tag_text.left(kDeclarationMarker.size()), kDeclarationMarker))
        return false;
    m_header = tag_text.toString();
    m_encoding = DeclaredEncoding(m_header);
    return true;
}

// Element and attribute names repeat from element to element, and so do short values (a town, a
// group, a flag): each is kept once while it repeats instead of being allocated for every element.
QString K_XMLParser::shared_text(QStringView text, RecentTexts &recent)
{
    QString &kept = recent[qHash(text) % recent.size()];
    if (kept.isNull() || kept != text)
        kept = text.toString();
    return kept;
}

QString K_XMLParser::shared_name(QStringView name)
{
    return shared_text(name, m_names);
}

QString K_XMLParser::shared_value(QStringView value)
{
    return value.size() <= kSharedValueLength ? shared_text(value, m_values) : value.toString();
}

// Takes the first attribute off the rest of a tag's text; False with no error when none is left.
bool K_XMLParser::next_attribute(QStringView &rest, K_XMLAttribute &attribute)
{
    rest = TrimmedView(rest);
    if (rest.isEmpty())
        return false;
    const qsizetype equals = rest.indexOf(u'=');
    const QStringView name = TrimmedView(rest.left(equals < 0 ? rest.size() : equals));
    const qsizetype space = IndexOfXmlSpace(name);
    if (equals < 0 || space >= 0)
        return fail(kStrayText.arg(space >= 0 ? name.left(space) : name));
    if (name.isEmpty())
        return fail(kNoAttributeName);
    if (!IsXmlName(name))
        return fail(kBadName.arg(name));
    qsizetype quote = equals + 1;
    while (quote < rest.size() && rest[quote] != u'"' && rest[quote] != u'\'')
        ++quote;
    if (quote >= rest.size())
        return fail(kNoAttributeValue.arg(name));
    const QChar quote_char = rest[quote];
    const qsizetype value_start = quote + 1;
    const qsizetype close = rest.indexOf(quote_char, value_start);
    const qsizetype marker = rest.left(close < 0 ? rest.size() : close).indexOf(kCdataMarker, value_start);
    attribute.name = shared_name(name);
    if (marker >= 0) {
        const qsizetype content_start = marker + kCdataMarker.size();
        const qsizetype end = rest.indexOf(kCdataEnd, content_start);
        if (end < 0)
            return fail(kOpenCdataValue);
        QString value = rest.mid(value_start, marker - value_start).toString();
        value.append(rest.mid(content_start, end - content_start));
        attribute.value = K_XMLText{Unescape(value), true};
        rest = rest.mid(end + kCdataEnd.size() + 1);
        return true;
    }
    const qsizetype value_end = close < 0 ? rest.size() : close;
    attribute.value = K_XMLText{Unescape(shared_value(TrimmedView(rest.mid(value_start, value_end - value_start)))), false};
    rest = rest.mid(value_end + 1);
    return true;
}

// The tree grows with a stack of the open elements: every closing tag must name the element it
// closes, and a deep document cannot exhaust the call stack.
bool K_XMLParser::take_token(const K_XMLToken &token)
{
    const QStringView text = token.m_text;
    if (!token.is_node) {
        if (m_open.empty())
            return fail(kTextOutside.arg(text));
        m_open.back().first->add_child_text(token.is_cdata ? text.toString() : Unescape(text.toString()), token.is_cdata);
        return true;
    }
    if (text.startsWith(u'/')) {
        K_XMLNode *closed = m_open.empty() ? nullptr : m_open.back().first;
        if (!close_element(text.mid(1)))
            return false;
        element_read(closed);
        m_root_done = m_open.empty();
        return true;
    }
    if (m_root_done)
        return fail(kSecondRoot.arg(text));
    K_XMLNode *node = open_element(text, m_open.empty() ? nullptr : m_open.back().first,
                                   int(m_open.size()));
    if (!node)
        return false;
    if (text.endsWith(u'/'))
        element_read(node);
    else
        m_open.emplace_back(node, token.m_start);
    m_root_done = m_open.empty();
    return true;
}

// Makes the element of an opening or empty-element tag, as the document's root when there is no
// parent; null after a failure.
K_XMLNode *K_XMLParser::open_element(QStringView tag_text, K_XMLNode *parent, int depth)
{
    if (depth >= kMaxDepth) {
        fail(kTooDeep.arg(kMaxDepth));
        return nullptr;
    }
    QStringView body = tag_text;
    if (body.endsWith(u'/'))
        body.chop(1);
    const auto [name, rest] = SplitTagName(body);
    if (!name.isEmpty() && !IsXmlName(name)) {
        fail(kBadName.arg(name));
        return nullptr;
    }
    K_XMLNode *node = parent ? parent->add_child_node(shared_name(name)) : (set_name(name.toString()) ? this : nullptr);
    if (!node) {
        fail(kNoTagName.arg(tag_text));
        return nullptr;
    }
    // Read whole before the element takes them, so that its list of attributes grows once. A
    // repeated attribute before a malformed one is still the fault reported.
    m_attributes.clear();
    K_XMLAttribute attribute;
    QStringView attributes = rest;
    while (next_attribute(attributes, attribute))
        m_attributes.append(std::move(attribute));
    node->reserve_attributes(int(m_attributes.size()));
    for (const K_XMLAttribute &read : std::as_const(m_attributes)) {
        if (!node->add_attribute(read.name, read.value.m_text, read.value.is_cdata)) {
            fail(kRepeatedAttribute.arg(read.name));
            return nullptr;
        }
    }
    return m_last_error.isEmpty() ? node : nullptr;
}

void K_XMLParser::element_read(K_XMLNode *node)
{
    if (m_keep && node != this && !m_keep(*node))
        node->get_parent()->remove_child_node(node);
}

bool K_XMLParser::close_element(QStringView name_text)
{
    const QStringView name = TrimmedView(name_text);
    if (m_open.empty())
        return fail(kStrayClosingTag.arg(name));
    if (!SameTextLatin(name, m_open.back().first->get_name()))
        return fail(kNoClosingTag.arg(m_open.back().first->get_name()));
    m_open.pop_back();
    return true;
}
