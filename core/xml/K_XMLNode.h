#pragma once

// Ravo's own XML document model: elements with attributes and an ordered list of children,
// each child either an element or a text. Every XML file of the programs (settings, window
// geometry, suggestions, reports, JWizard games, server replies) goes through it.

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// A text or an attribute value; `is_cdata` keeps it as a CDATA section.
struct K_XMLText
{
    QString m_text;
    bool is_cdata = false;
};

struct K_XMLAttribute
{
    QString name;
    K_XMLText value;
};

// Moved as plain bytes when a list of them grows: an element of a hundred thousand attributes
// would otherwise copy each one on every growth.
Q_DECLARE_TYPEINFO(K_XMLText, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(K_XMLAttribute, Q_RELOCATABLE_TYPE);

// Blanks and control characters (everything up to the space) never survive at either end of a
// name or value.
QStringView TrimmedView(QStringView text);
QString TrimBlanks(QStringView text);
// Shares the text itself when there is nothing to trim.
QString TrimBlanks(const QString &text);

// Equality with the letters a to z compared without regard to case, every other character exactly.
bool SameTextLatin(QStringView a, QStringView b);

// Whether the text is a name by the XML rule (a letter, "_" or ":" first, then also digits, "-",
// "." and the combining marks). Only such names are read, so every name written reads back.
bool IsXmlName(QStringView text);

class K_XMLNode;

// Called between the children of an element while a document is written, so that a large
// document can go to its file piece by piece; it may take the text gathered so far.
using K_XMLFlush = std::function<void(QString &)>;

class K_XMLChild
{
public:
    explicit K_XMLChild(K_XMLNode *parent);
    ~K_XMLChild();
    K_XMLChild(const K_XMLChild &) = delete;
    K_XMLChild &operator=(const K_XMLChild &) = delete;
    K_XMLChild(K_XMLChild &&) noexcept;
    K_XMLChild &operator=(K_XMLChild &&) noexcept;

    bool is_text() const { return m_is_text; }
    const K_XMLText &text() const { return m_text; }
    K_XMLNode *node() const { return m_node.get(); }
    K_XMLNode *parent() const { return m_parent; }

    void set_text(const K_XMLText &text);
    // Makes the child an element and gives it the node to own.
    void set_node(std::unique_ptr<K_XMLNode> node);

    QString get_xml_string() const;
    void append_xml(QString &out, const K_XMLFlush &flush = {}) const;

private:
    K_XMLText m_text;
    std::unique_ptr<K_XMLNode> m_node;
    bool m_is_text = true;
    K_XMLNode *m_parent;
};

class K_XMLNode
{
public:
    K_XMLNode(K_XMLNode *parent, const QString &name);
    virtual ~K_XMLNode();
    K_XMLNode(const K_XMLNode &) = delete;
    K_XMLNode &operator=(const K_XMLNode &) = delete;

    const QString &get_name() const { return m_name; }
    bool set_name(const QString &new_name);
    QString get_full_text() const;

    QString get_attribute_value(const QString &name) const;
    QString get_attribute_value(int index) const;
    QString get_attribute_name(int index) const;
    bool attribute_exists(const QString &name) const;
    int get_attribute_index(const QString &name) const;
    int get_attributes_count() const { return int(m_attr.size()); }
    bool set_attribute_name(const QString &name, const QString &new_name);
    bool set_attribute_name(int index, const QString &new_name);
    bool set_attribute_value(const QString &name, const QString &new_value, bool is_cdata = false);
    bool set_attribute_value(int index, const QString &new_value, bool is_cdata = false);
    bool add_attribute(const QString &name, const QString &value, bool is_cdata = false);
    // Room for that many more attributes, taken at once.
    void reserve_attributes(int count);
    bool set_attribute(const QString &name, const QString &value, bool is_cdata = false);

    K_XMLNode *get_child_node(int index) const;
    QString get_child_text(int index) const;
    K_XMLNode *get_first_child_node_by_name(const QString &name) const;
    int get_child_nodes_count() const;
    // Every element child in order, for readers that walk them all in one pass.
    QList<K_XMLNode *> get_child_nodes() const;
    int get_child_texts_count() const;
    K_XMLNode *get_parent() const { return m_parent; }
    int get_depth() const;

    K_XMLNode *add_child_node(const QString &name);
    void add_child_text(const QString &contents, bool is_cdata = false);
    int get_global_index(int index, bool is_text) const;
    bool remove_child(int index);
    bool remove_child_node(K_XMLNode *node);

    virtual QString get_xml_string() const;
    // Appends the element as written in a file, indented by its depth.
    void append_xml(QString &out, const K_XMLFlush &flush = {}) const;

protected:
    // Forgets name, attributes and children: the document reuses its root this way.
    void clear_node();

private:
    const K_XMLChild *nth_child(int index, bool is_text) const;
    void index_attributes();
    bool index_new_attribute(const QString &name);

    K_XMLNode *m_parent;
    QString m_name;
    QList<K_XMLAttribute> m_attr;
    // The first attribute of each name (a to z folded), kept once an element has more than a few:
    // an element of a hundred thousand attributes must not compare each with all before it.
    QHash<QString, int> m_attr_index;
    // Held in place: a document of many small elements would otherwise allocate each child twice.
    std::vector<K_XMLChild> m_chld;
};
