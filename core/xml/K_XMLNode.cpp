/*
 * Holds an XML element tree in memory and writes it back out as indented text. Each K_XMLNode
 * keeps its attributes in a list, plus a case-folded name index once it has more than eight of
 * them. Its children sit in one ordered vector of K_XMLChild, each holding either a text or an
 * owned child node. Counts of one kind of child are mapped to vector positions by
 * get_global_index. Writing runs depth-first through append_xml, and each element hands the text
 * built so far to the flush callback after every child.
 */
#include "core/xml/K_XMLNode.h"

#include "core/text/TransCodes.h"

#include <algorithm>

namespace {

// Every written line ends with CR LF, the last line of the document included.
const QString kLineEnd = QStringLiteral("\r\n");
const QString kCdataOpen = QStringLiteral("<![CDATA[");
const QString kCdataClose = QStringLiteral("]]>");
const QString kEmptyComment = QStringLiteral("<!---->");

QString EscapeText(const QString &text)
{
    return HtmlEntitiesEncode(text, false);
}

// The content of a CDATA text child goes out unescaped, so that it reads back as it stands; an
// inner "]]>" is split over two sections.
QString CdataSection(const QString &content)
{
    QString inner = content;
    // For example, the content "a]]>b" becomes "<![CDATA[a]]]]><![CDATA[>b]]>". The first section
    // ends after "a]]" and the second begins with ">b".
    inner.replace(kCdataClose, QStringLiteral("]]]]><![CDATA[>"));
    return kCdataOpen + inner + kCdataClose;
}

void AppendIndent(QString &out, int depth)
{
    // One tab per level, so the root at depth 0 gets no indent.
    out.append(QString(depth, QLatin1Char('\t')));
}

// Up to this many attributes an element is searched from the first; beyond, through its index.
constexpr int kUnindexedAttributes = 8;

char16_t FoldLatin(char16_t c)
{
    // Only A to Z are lowered. Accented and non-Latin letters pass unchanged, so "É" stays
    // distinct from "é".
    return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
}

// A name without capitals is shared as it is: most are.
QString FoldedLatin(const QString &text)
{
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.unicode() != FoldLatin(c.unicode()); }))
        return text;
    // Filled in place at full size, since folding maps each code unit to exactly one.
    QString folded(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        folded[i] = QChar(FoldLatin(text[i].unicode()));
    return folded;
}

bool InRanges(char16_t c, std::initializer_list<std::pair<char16_t, char16_t>> ranges)
{
    return std::any_of(ranges.begin(), ranges.end(),
                       [c](const auto &range) { return c >= range.first && c <= range.second; });
}

// Nearly every name is ASCII alone: its characters are told apart without the table of ranges.
bool IsAsciiNameStartChar(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_' || c == u':';
}

// Surrogates stand for the characters beyond the 16-bit plane, which names may hold.
bool IsNameStartChar(char16_t c)
{
    if (c < 0x80)
        return IsAsciiNameStartChar(c);
    // The ranges are inclusive pairs. Code units below 0x80 were handled above.
    return InRanges(c, {{0xC0, 0xD6}, {0xD8, 0xF6}, {0xF8, 0x2FF}, {0x370, 0x37D}, {0x37F, 0x1FFF},
                        {0x200C, 0x200D}, {0x2070, 0x218F}, {0x2C00, 0x2FEF}, {0x3001, 0xDFFF},
                        {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}});
}

bool IsNameChar(char16_t c)
{
    if (c < 0x80)
        return IsAsciiNameStartChar(c) || c == u'-' || c == u'.' || (c >= u'0' && c <= u'9');
    // A name character is any start character or one of these extra ranges. ASCII digits, "-" and
    // "." were accepted above.
    return IsNameStartChar(c)
        || InRanges(c, {{0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040}});
}

} // namespace

QStringView TrimmedView(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Any code unit up to the space counts as blank, control characters included, so "  \tab\n"
    // yields "ab". All-blank text gives an empty view once begin meets end.
    while (begin < end && text[begin].unicode() <= u' ')
        ++begin;
    while (end > begin && text[end - 1].unicode() <= u' ')
        --end;
    return text.mid(begin, end - begin);
}

QString TrimBlanks(QStringView text)
{
    return TrimmedView(text).toString();
}

QString TrimBlanks(const QString &text)
{
    const QStringView trimmed = TrimmedView(text);
    // An equal size means nothing was trimmed, so the original string is returned and shares its
    // data.
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

bool SameTextLatin(QStringView a, QStringView b)
{
    // Folding keeps one unit per unit, so different lengths can never match. "Name" and "NAME"
    // match; "É" and "é" do not.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (FoldLatin(a[i].unicode()) != FoldLatin(b[i].unicode()))
            return false;
    }
    return true;
}

bool IsXmlName(QStringView text)
{
    // Empty text is not a name. "a-1" passes, while "1a" fails on its first character.
    if (text.isEmpty() || !IsNameStartChar(text[0].unicode()))
        return false;
    return std::all_of(text.begin() + 1, text.end(), [](QChar c) { return IsNameChar(c.unicode()); });
}

// ---------------------------------------------------------------------------------------------

K_XMLChild::K_XMLChild(K_XMLNode *parent)
    : m_parent(parent)
{
}

// Moves are defaulted so std::vector can relocate children as it grows. Copies are deleted because
// each child solely owns its element.
K_XMLChild::~K_XMLChild() = default;
K_XMLChild::K_XMLChild(K_XMLChild &&) noexcept = default;
K_XMLChild &K_XMLChild::operator=(K_XMLChild &&) noexcept = default;

void K_XMLChild::set_text(const K_XMLText &text)
{
    // Only the text is stored. The kind flag starts true, so a freshly made child is already a
    // text.
    m_text = text;
}

void K_XMLChild::set_node(std::unique_ptr<K_XMLNode> node)
{
    m_node = std::move(node);
    m_is_text = false;
}

QString K_XMLChild::get_xml_string() const
{
    QString out;
    append_xml(out);
    return out;
}

void K_XMLChild::append_xml(QString &out, const K_XMLFlush &flush) const
{
    // An element child writes itself at its own depth. A text is indented one level deeper than
    // the element that holds it.
    if (!m_is_text) {
        m_node->append_xml(out, flush);
        return;
    }
    AppendIndent(out, m_parent->get_depth() + 1);
    out.append(m_text.is_cdata ? CdataSection(m_text.m_text) : EscapeText(m_text.m_text));
    out.append(kLineEnd);
}

// ---------------------------------------------------------------------------------------------

K_XMLNode::K_XMLNode(K_XMLNode *parent, const QString &name)
    : m_parent(parent)
    , m_name(TrimBlanks(name))
{
}

K_XMLNode::~K_XMLNode() = default;

bool K_XMLNode::set_name(const QString &new_name)
{
    // An empty name is refused and the old one kept. Unlike the constructor, this path does not
    // trim the new name.
    if (new_name.isEmpty())
        return false;
    m_name = new_name;
    return true;
}

QString K_XMLNode::get_full_text() const
{
    QString result;
    // Only direct text children are joined, in order and with nothing between them. Texts inside
    // child elements are left out.
    for (const auto &child : m_chld) {
        if (child.is_text())
            result.append(child.text().m_text);
    }
    return result;
}

QString K_XMLNode::get_attribute_value(const QString &name) const
{
    return get_attribute_value(get_attribute_index(name));
}

QString K_XMLNode::get_attribute_value(int index) const
{
    // Out-of-range indexes, including -1 from a failed name lookup, give a null string, so the
    // name overload needs no check of its own.
    return (index >= 0 && index < m_attr.size()) ? m_attr[index].value.m_text : QString();
}

QString K_XMLNode::get_attribute_name(int index) const
{
    return (index >= 0 && index < m_attr.size()) ? m_attr[index].name : QString();
}

bool K_XMLNode::attribute_exists(const QString &name) const
{
    return get_attribute_index(name) >= 0;
}

int K_XMLNode::get_attribute_index(const QString &name) const
{
    // The asked name is trimmed and A–Z case is ignored, so " ID " finds an attribute named "id".
    // Both the hash and the scan return the first attribute of that name.
    const QString wanted = TrimBlanks(name);
    if (m_attr.size() > kUnindexedAttributes)
        return m_attr_index.value(FoldedLatin(wanted), -1);
    for (int i = 0; i < m_attr.size(); ++i) {
        if (SameTextLatin(m_attr[i].name, wanted))
            return i;
    }
    return -1;
}

bool K_XMLNode::set_attribute_name(const QString &name, const QString &new_name)
{
    return set_attribute_name(get_attribute_index(name), new_name);
}

bool K_XMLNode::set_attribute_name(int index, const QString &new_name)
{
    const QString trimmed = TrimBlanks(new_name);
    if (index < 0 || index >= m_attr.size() || trimmed.isEmpty())
        return false;
    m_attr[index].name = trimmed;
    // Renaming changes the folded key, so the whole index is rebuilt.
    index_attributes();
    return true;
}

bool K_XMLNode::set_attribute_value(const QString &name, const QString &new_value, bool is_cdata)
{
    return set_attribute_value(get_attribute_index(name), new_value, is_cdata);
}

bool K_XMLNode::set_attribute_value(int index, const QString &new_value, bool is_cdata)
{
    if (index < 0 || index >= m_attr.size())
        return false;
    // Values are trimmed like names, so blanks at either end of an attribute value are never
    // stored.
    m_attr[index].value = K_XMLText{TrimBlanks(new_value), is_cdata};
    return true;
}

void K_XMLNode::reserve_attributes(int count)
{
    const qsizetype total = m_attr.size() + count;
    m_attr.reserve(total);
    // The hash is reserved only when the element will pass eight attributes, the point where
    // index_new_attribute starts filling it.
    if (total > kUnindexedAttributes)
        m_attr_index.reserve(total);
}

bool K_XMLNode::add_attribute(const QString &name, const QString &value, bool is_cdata)
{
    const QString trimmed = TrimBlanks(name);
    // index_new_attribute checks for a duplicate and, past eight attributes, records the slot the
    // append below will fill. The append must therefore follow it directly.
    if (trimmed.isEmpty() || !index_new_attribute(trimmed))
        return false;
    m_attr.append(K_XMLAttribute{trimmed, K_XMLText{TrimBlanks(value), is_cdata}});
    return true;
}

// False when the element has an attribute of that name already. Past the first few attributes
// the name is looked up and entered with one search of the index.
bool K_XMLNode::index_new_attribute(const QString &name)
{
    if (m_attr.size() < kUnindexedAttributes)
        return get_attribute_index(name) < 0;
    // The ninth attribute is the first one indexed, so the eight already present are entered now.
    // Going from last to first lets insert overwrite later duplicates, leaving each key on its
    // first attribute.
    if (m_attr.size() == kUnindexedAttributes) {
        for (int i = kUnindexedAttributes - 1; i >= 0; --i)
            m_attr_index.insert(FoldedLatin(m_attr[i].name), i);
    }
    const qsizetype known = m_attr_index.size();
    // operator[] inserts a zero for a new key. An unchanged hash size therefore means the name was
    // already present.
    int &index = m_attr_index[FoldedLatin(name)];
    if (m_attr_index.size() == known)
        return false;
    // The new attribute will be appended at the current size; with nine held it lands at index 9.
    index = int(m_attr.size());
    return true;
}

void K_XMLNode::index_attributes()
{
    m_attr_index.clear();
    // With eight attributes or fewer, lookups scan the list and no index is kept.
    if (m_attr.size() <= kUnindexedAttributes)
        return;
    for (int i = int(m_attr.size()) - 1; i >= 0; --i)
        m_attr_index.insert(FoldedLatin(m_attr[i].name), i);
}

bool K_XMLNode::set_attribute(const QString &name, const QString &value, bool is_cdata)
{
    const int index = get_attribute_index(name);
    return index >= 0 ? set_attribute_value(index, value, is_cdata)
                      : add_attribute(name, value, is_cdata);
}

const K_XMLChild *K_XMLNode::nth_child(int index, bool is_text) const
{
    const int position = get_global_index(index, is_text);
    // Null when fewer children of that kind exist, or for a negative index.
    return position >= 0 ? &m_chld[position] : nullptr;
}

K_XMLNode *K_XMLNode::get_child_node(int index) const
{
    const K_XMLChild *child = nth_child(index, false);
    return child ? child->node() : nullptr;
}

QString K_XMLNode::get_child_text(int index) const
{
    const K_XMLChild *child = nth_child(index, true);
    return child ? child->text().m_text : QString();
}

K_XMLNode *K_XMLNode::get_first_child_node_by_name(const QString &name) const
{
    for (const auto &child : m_chld) {
        // Names are compared exactly here, case included, unlike attribute lookups.
        if (!child.is_text() && child.node()->get_name() == name)
            return child.node();
    }
    return nullptr;
}

int K_XMLNode::get_child_nodes_count() const
{
    return int(std::count_if(m_chld.begin(), m_chld.end(),
                             [](const auto &child) { return !child.is_text(); }));
}

QList<K_XMLNode *> K_XMLNode::get_child_nodes() const
{
    QList<K_XMLNode *> nodes;
    for (const auto &child : m_chld) {
        if (!child.is_text())
            nodes.append(child.node());
    }
    return nodes;
}

int K_XMLNode::get_child_texts_count() const
{
    // Every child is either a text or an element, so texts are the remainder.
    return int(m_chld.size()) - get_child_nodes_count();
}

int K_XMLNode::get_depth() const
{
    int depth = 0;
    // Counts ancestors along parent links: the root is 0, and each call costs one step per level.
    for (const K_XMLNode *node = m_parent; node; node = node->m_parent)
        ++depth;
    return depth;
}

K_XMLNode *K_XMLNode::add_child_node(const QString &name)
{
    auto node = std::make_unique<K_XMLNode>(this, name);
    // The constructor trims the name. A name that is blank after trimming yields null, and no
    // child is added.
    if (node->get_name().isEmpty())
        return nullptr;
    K_XMLNode *added = node.get();
    // The node is owned through a unique_ptr inside its K_XMLChild, so the returned pointer
    // survives reallocation of the children vector until that child is removed.
    m_chld.emplace_back(this).set_node(std::move(node));
    return added;
}

void K_XMLNode::add_child_text(const QString &contents, bool is_cdata)
{
    m_chld.emplace_back(this).set_text(K_XMLText{contents, is_cdata});
}

int K_XMLNode::get_global_index(int index, bool is_text) const
{
    // Maps an index counted among one kind of child to its vector position. For children text,
    // element, text, element, element 1 is at position 3, and text 2 gives -1.
    if (index < 0)
        return -1;
    int seen = 0;
    for (size_t position = 0; position < m_chld.size(); ++position) {
        if (m_chld[position].is_text() != is_text)
            continue;
        if (seen == index)
            return int(position);
        ++seen;
    }
    return -1;
}

bool K_XMLNode::remove_child(int index)
{
    // The index here counts all children, texts and elements alike, as returned by
    // get_global_index.
    if (index < 0 || size_t(index) >= m_chld.size())
        return false;
    m_chld.erase(m_chld.begin() + index);
    return true;
}

bool K_XMLNode::remove_child_node(K_XMLNode *node)
{
    // From the last: a reader that drops each element once read removes the last child.
    const auto found = std::find_if(m_chld.rbegin(), m_chld.rend(), [node](const auto &child) {
        return !child.is_text() && child.node() == node;
    });
    if (!node || found == m_chld.rend())
        return false;
    // A reverse iterator's base() points one past its element, so next(found).base() is the found
    // child itself. Erasing it destroys the owned element, and the pointer passed in becomes
    // invalid.
    m_chld.erase(std::next(found).base());
    return true;
}

QString K_XMLNode::get_xml_string() const
{
    QString out;
    append_xml(out);
    return out;
}

void K_XMLNode::append_xml(QString &out, const K_XMLFlush &flush) const
{
    const int depth = get_depth();
    // For a root "a" with attribute x="1" and one text child "hi", the output is "<a x=\"1\">",
    // then a tab and "hi", then "</a>", each on its own CR LF line.
    AppendIndent(out, depth);
    out.append(QLatin1Char('<')).append(m_name);
    for (const K_XMLAttribute &attr : m_attr) {
        const QString value = EscapeText(attr.value.m_text);
        out.append(QLatin1Char(' ')).append(attr.name).append(QStringLiteral("=\""));
        // A CDATA value is escaped first and then wrapped in a CDATA section inside the quotes.
        out.append(attr.value.is_cdata ? kCdataOpen + value + kCdataClose : value);
        out.append(QLatin1Char('"'));
    }
    if (m_chld.empty()) {
        // An element without children becomes a single self-closing tag.
        out.append(QStringLiteral("/>")).append(kLineEnd);
        return;
    }
    out.append(QLatin1Char('>')).append(kLineEnd);
    const K_XMLChild *previous = nullptr;
    for (const auto &child : m_chld) {
        // Texts are written on lines of their own; two in a row would read back as one text with
        // the line break and indentation inside. An empty comment keeps them apart.
        if (previous && previous->is_text() && child.is_text()) {
            AppendIndent(out, depth + 1);
            out.append(kEmptyComment).append(kLineEnd);
        }
        previous = &child;
        child.append_xml(out, flush);
        // The flush runs after every child at every depth and may empty out, so the closing tag
        // below goes into whatever text remains.
        if (flush)
            flush(out);
    }
    AppendIndent(out, depth);
    out.append(QStringLiteral("</")).append(m_name).append(QLatin1Char('>')).append(kLineEnd);
}

void K_XMLNode::clear_node()
{
    // Children are destroyed together with their elements, so any pointers held to them become
    // invalid.
    m_name.clear();
    m_attr.clear();
    m_attr_index.clear();
    m_chld.clear();
}
