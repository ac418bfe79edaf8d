/*
 * Tests K_XMLParser, the document root, from end to end. A built tree is saved as UTF-16LE with
 * CRLF line ends and tab indents. Files are loaded with their encoding chosen from their first
 * bytes. A keeper callback can drop whole elements while a file loads. Strings with comments,
 * CDATA sections and entities are parsed. Malformed, foreign or unreadable input must fail with a
 * message, and parse_string must then leave an empty document. The file tests share one temporary
 * folder through a fixture whose write helper overwrites in.xml on each call.
 */
#include "core/xml/K_XMLParser.h"
#include "tests/support/core/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Writes each UTF-16 code unit high byte first, giving big-endian bytes with no byte-order mark.
QByteArray Utf16Be(const QString &text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        bytes += char(c.unicode() >> 8);
        bytes += char(c.unicode() & 0xFF);
    }
    return bytes;
}

// The parser's own file encoding serves as UTF-16LE. The exact-bytes test below shows that it
// writes the low byte first and adds no mark.
QByteArray Utf16Le(const QString &text)
{
    return K_XMLParser::encode_file_text(text);
}

QString Nested(int depth)
{
    // Gives depth opening tags followed by as many closing tags; for example, depth 2 gives
    // <e><e></e></e>.
    return QString(QStringLiteral("<e>")).repeated(depth) + QString(QStringLiteral("</e>")).repeated(depth);
}

class K_XMLParserFileTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    // Each call overwrites in.xml and returns its path. The QFile closes when the helper returns,
    // so the bytes are on disk before the parser opens the file.
    QString write(const QByteArray &bytes) const
    {
        QFile file(path(QStringLiteral("in.xml")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(K_XMLParserFileTest, SettingsDocumentIsWrittenAsExactBytesAndReadsBack)
{
    K_XMLParser document;
    ASSERT_TRUE(document.set_name(QStringLiteral("config")));
    K_XMLNode *param = document.add_child_node(QStringLiteral("param"));
    param->add_attribute(QStringLiteral("name"), QStringLiteral("KEY"));
    param->add_attribute(QStringLiteral("type"), QStringLiteral("1"));
    param->add_attribute(QStringLiteral("value"), QStringLiteral("42"));
    ASSERT_TRUE(document.save_to_file(path(QStringLiteral("s.xml"))));
    EXPECT_TRUE(document.get_last_error().isEmpty());

    QFile file(path(QStringLiteral("s.xml")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // This ASCII text, widened by a zero byte after each character, is the exact file: no mark,
    // CRLF after each line, one tab per level, and a self-closed tag for a childless element.
    const char ascii[] = "<config>\r\n\t<param name=\"KEY\" type=\"1\" value=\"42\"/>\r\n</config>\r\n";
    QByteArray expected;
    for (const char c : QByteArrayView(ascii))
        expected.append(c).append('\0');
    EXPECT_EQ(file.readAll(), expected);

    K_XMLParser read;
    ASSERT_TRUE(read.load_from_file(path(QStringLiteral("s.xml")))) << qPrintable(read.get_last_error());
    EXPECT_EQ(read.get_xml_string(), document.get_xml_string());
}

TEST_F(K_XMLParserFileTest, ElementsTheKeeperTakesAreLeftOutOfTheTreeAndSeeOnlyWholeElements)
{
    const QString text = QStringLiteral("<list><item n=\"1\"><sub>a</sub></item>text<item n=\"2\"/>"
                                        "<other/><item n=\"3\">b</item></list>");
    QStringList seen;
    // The keeper gets each element once it is complete, children and text included, so sub is seen
    // before its item. Returning false drops the element from the tree, which here drops every
    // item.
    const auto keep = [&](const K_XMLNode &element) {
        seen << element.get_name() + element.get_attribute_value(QStringLiteral("n")) + element.get_full_text()
                    + QString::number(element.get_child_nodes_count());
        return element.get_name() != u"item";
    };
    K_XMLParser document;
    ASSERT_TRUE(document.load_from_file(write(Utf16Le(text)), keep)) << qPrintable(document.get_last_error());
    // The root list never reaches the keeper: only the five inner elements appear. "item11" is
    // item 1 with empty text and one child, sub, which was kept inside it.
    EXPECT_EQ(seen, (QStringList{"suba0", "item11", "item20", "other0", "item3b0"}));
    // Only the text and the kept element other remain under list.
    EXPECT_EQ(document.get_xml_string(), QStringLiteral("<list>\r\n\ttext\r\n\t<other/>\r\n</list>\r\n"));

    K_XMLParser whole;
    // Loading the same file without a keeper keeps all four child elements.
    ASSERT_TRUE(whole.load_from_file(path(QStringLiteral("in.xml"))));
    EXPECT_EQ(whole.get_child_nodes_count(), 4);
}

TEST_F(K_XMLParserFileTest, TextsSurviveWritingAndReading)
{
    // The samples cover markup characters, Cyrillic, accented Latin, a surrogate pair, a CDATA end
    // sequence and a lone space. Each one goes into an attribute, into element text and into root
    // text.
    const QString samples[] = {
        QStringLiteral(" "), QStringLiteral("<>&\"-^?'"), QStringLiteral("\u00A6"),
        QStringLiteral("Ёлка ёж Щука"), QStringLiteral("àéüÿ ÀÉÜ ¨¸"), QStringLiteral("№ 5"),
        QStringLiteral("Ģirts Їжак"), QStringLiteral("😀"), QStringLiteral("a]]>b"),
    };
    for (const QString &sample : samples) {
        K_XMLParser document;
        document.set_name(QStringLiteral("r"));
        K_XMLNode *node = document.add_child_node(QStringLiteral("n"));
        node->add_attribute(QStringLiteral("v"), QStringLiteral("x") + sample + QStringLiteral("x"));
        node->add_child_text(sample);
        document.add_child_text(sample, true);
        ASSERT_TRUE(document.save_to_file(path(QStringLiteral("t.xml"))));

        K_XMLParser read;
        ASSERT_TRUE(read.load_from_file(path(QStringLiteral("t.xml")))) << qPrintable(read.get_last_error());
        const K_XMLNode *back = read.get_child_node(0);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->get_attribute_value(QStringLiteral("v")), QStringLiteral("x") + sample + QStringLiteral("x"));
        // Even the single-space sample must come back unchanged, so element text is not trimmed on
        // writing or reading.
        EXPECT_EQ(back->get_full_text(), sample);
        EXPECT_EQ(read.get_full_text(), sample);
    }
}

TEST_F(K_XMLParserFileTest, EscapedFormUsesTheEntityNames)
{
    K_XMLParser document;
    document.set_name(QStringLiteral("r"));
    document.add_attribute(QStringLiteral("v"), QStringLiteral("a b<Ё"));
    // The written form is pinned exactly: the non-breaking space, the '<' and the Ё each become
    // the named entity shown.
    EXPECT_EQ(document.get_xml_string(), QStringLiteral("<r v=\"a&nbsp;b&larr;&uml;\"/>\r\n"));
}

TEST_F(K_XMLParserFileTest, FileEncodingFollowsTheFirstBytes)
{
    const QString xml = QStringLiteral("<a v=\"Ёж\u0404\"/>");
    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"UTF-16LE", Utf16Le(xml)},
        {"UTF-16LE with mark", QByteArray("\xFF\xFE", 2) + Utf16Le(xml)},
        {"UTF-8 with mark", QByteArray("\xEF\xBB\xBF") + xml.toUtf8()},
        {"Windows-1251", QByteArray("<a v=\"\xA8\xE6\xAA\"/>")},
        {"UTF-8 declared", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + xml.toUtf8()},
        {"UTF-8 declared, Windows-1251 written", QByteArray("<?xml encoding='utf-8'?><a v=\"\xA8\xE6\xAA\"/>")},
        {"UTF-16BE with mark", QByteArray("\xFE\xFF", 2) + Utf16Be(xml)},
        {"UTF-16BE", Utf16Be(xml)},
    };
    // Each case must give the same value. UTF-16 is recognised in both byte orders with or without
    // a mark. A UTF-8 declaration over bytes that are not valid UTF-8 still reads as Windows-1251,
    // while a UTF-8 mark over an invalid byte fails (see the unreadable-files test).
    for (const auto &c : cases) {
        K_XMLParser document;
        ASSERT_TRUE(document.load_from_file(write(c.bytes))) << c.what;
        EXPECT_EQ(document.get_attribute_value(QStringLiteral("v")), QStringLiteral("Ёж\u0404")) << c.what;
    }
}

// A document begins with an optional byte-order mark and blanks, then "<": a file whose head holds
// anything else, or only blanks, is of another kind, whatever follows.
TEST_F(K_XMLParserFileTest, OnlyAFileWhoseHeadOpensATagIsRead)
{
    // Forty CRLF pairs make an 80-byte head, or 160 bytes in UTF-16, and both are accepted. A head
    // of 4096 blanks is refused, so the limit on leading blanks lies between 160 and 4096 bytes.
    const QString blankLines = QStringLiteral("\r\n").repeated(40);
    const struct
    {
        const char *what;
        QByteArray bytes;
        bool read;
    } cases[] = {
        {"blank lines, then a tag", blankLines.toLatin1() + "<a/>", true},
        {"2-byte blank lines, then a tag", Utf16Le(blankLines + QStringLiteral("<a/>")), true},
        {"UTF-8 mark, blanks, a tag", "\xEF\xBB\xBF \t<a/>", true},
        {"UTF-16BE mark, a blank, a tag", "\xFE\xFF" + Utf16Be(QStringLiteral(" <a/>")), true},
        {"zeros", QByteArray(4096, '\0'), false},
        {"blanks", QByteArray(4096, ' '), false},
        {"a tag after a head of blanks", QByteArray(4096, ' ') + "<a/>", false},
        {"a UTF-16LE mark and blanks", "\xFF\xFE" + Utf16Le(QStringLiteral("  ")), false},
        {"text before the tag", "text<a/>", false},
        {"empty", QByteArray(), false},
    };
    for (const auto &c : cases) {
        K_XMLParser document;
        const QString file = write(c.bytes);
        EXPECT_EQ(document.load_from_file(file), c.read) << c.what;
        // Only refused files have their message checked, and it must name the path that was
        // written.
        if (!c.read)
            EXPECT_EQ(document.get_last_error(), QStringLiteral("Файл %1 не является документом XML").arg(file))
                << c.what;
    }
}

TEST_F(K_XMLParserFileTest, UnreadableFilesGiveFalseAndAMessage)
{
    // A lone "<", an empty file, and a UTF-8-marked file holding an invalid byte each fail with a
    // message.
    const QByteArray badFiles[] = {QByteArray("<"), QByteArray(), QByteArray("\xEF\xBB\xBF<a v=\"\xC3\"/>")};
    for (const QByteArray &bytes : badFiles) {
        K_XMLParser document;
        EXPECT_FALSE(document.load_from_file(write(bytes)));
        EXPECT_FALSE(document.get_last_error().isEmpty());
    }
    K_XMLParser document;
    EXPECT_FALSE(document.load_from_file(path(QStringLiteral("absent.xml"))));
    // A missing file gives a message that names it.
    EXPECT_TRUE(document.get_last_error().contains(QStringLiteral("absent.xml")));
    document.set_name(QStringLiteral("a"));
    // Saving into a folder that does not exist fails and leaves a message.
    EXPECT_FALSE(document.save_to_file(path(QStringLiteral("no/such/folder.xml"))));
    EXPECT_FALSE(document.get_last_error().isEmpty());
}

TEST_F(K_XMLParserFileTest, OwnerOnlyFileIsNotReadableByOthers)
{
    K_XMLParser document;
    document.set_name(QStringLiteral("a"));
    // With true, the check allows any owner bits but no group read and no read or write for
    // others.
    ASSERT_TRUE(document.save_to_file(path(QStringLiteral("p.xml")), true));
    EXPECT_EQ(QFile::permissions(path(QStringLiteral("p.xml")))
                  & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::Permissions());
}

TEST(K_XMLParserTest, ElementsTextsAndAttributesKeepDocumentOrder)
{
    K_XMLParser document;
    ASSERT_TRUE(document.parse_string(QStringLiteral("<a><b/>text<c x=\"1\">y</c></a>")));
    EXPECT_EQ(document.get_name(), QStringLiteral("a"));
    EXPECT_EQ(document.get_child_nodes_count(), 2);
    EXPECT_EQ(document.get_child_texts_count(), 1);
    // Text 0 is at position 1, right after <b/>.
    EXPECT_EQ(document.get_global_index(0, true), 1);
    const K_XMLNode *c = document.get_child_node(1);
    EXPECT_EQ(c->get_name(), QStringLiteral("c"));
    EXPECT_EQ(c->get_attribute_value(QStringLiteral("x")), QStringLiteral("1"));
    EXPECT_EQ(c->get_full_text(), QStringLiteral("y"));
}

TEST(K_XMLParserTest, LexicalFormsAreRead)
{
    K_XMLParser document;
    // One string combines an upper-case declaration with single quotes and spaces around '='. It
    // also has comments before the root, inside its tag and after it, tabs and newlines between
    // attributes, an entity, CDATA in an attribute and in content, and a closing tag in a
    // different case.
    ASSERT_TRUE(document.parse_string(QStringLiteral(
        "<?XML version=\"1.0\" encoding = 'windows-1251'?>\r\n<!-- head -->"
        "<root\tfirst=\"  1  \"\nsecond='a&nbsp;b' <!-- in tag --> third=\"<![CDATA[<&>]]>\">"
        "<item/><![CDATA[ raw &amp; ]]><inner>x</INNER></root><!-- tail -->")))
        << qPrintable(document.get_last_error());
    // The encoding comes from the declaration as written, even though the string is already
    // decoded.
    EXPECT_EQ(document.get_encoding(), QStringLiteral("windows-1251"));
    EXPECT_EQ(document.get_attribute_value(QStringLiteral("first")), QStringLiteral("1"));
    EXPECT_EQ(document.get_attribute_value(QStringLiteral("second")), QStringLiteral("a b"));
    EXPECT_EQ(document.get_attribute_value(QStringLiteral("third")), QStringLiteral("<&>"));
    // CDATA content is kept as written: its entity is not decoded and its blanks are not trimmed.
    EXPECT_EQ(document.get_child_text(0), QStringLiteral(" raw &amp; "));
    EXPECT_EQ(document.get_child_node(1)->get_full_text(), QStringLiteral("x"));
    // The declaration is written back as read, followed by the root with its attribute trimmed.
    EXPECT_TRUE(document.get_xml_string().startsWith(
        QStringLiteral("<?XML version=\"1.0\" encoding = 'windows-1251'?>\r\n<root first=\"1\"")));

    // An empty tag ends the reading; what follows it is ignored.
    K_XMLParser cut;
    ASSERT_TRUE(cut.parse_string(QStringLiteral("<a><b/></a><>< broken")));
    // Only <b/> was read before the empty tag.
    EXPECT_EQ(cut.get_child_nodes_count(), 1);
}

TEST(K_XMLParserTest, ClosingTagsMatchTheirOwnElement)
{
    K_XMLParser same;
    // Closing tags pair with their own opening tags even when names repeat, so the outer a holds
    // two children and the inner a holds one.
    ASSERT_TRUE(same.parse_string(QStringLiteral("<a><a><a/></a><b/></a>")));
    EXPECT_EQ(same.get_child_nodes_count(), 2);
    EXPECT_EQ(same.get_child_node(0)->get_child_nodes_count(), 1);

    K_XMLParser deepest;
    // kMaxDepth levels are accepted; one more level is in the malformed list below.
    ASSERT_TRUE(deepest.parse_string(Nested(K_XMLParser::kMaxDepth)));
}

// A name that is not an XML name would be written back as something else: an unclosed CDATA
// section or comment, or text in a tag.
TEST(K_XMLParserTest, OnlyXmlNamesAreRead)
{
    // Each text either puts a blank before "!", starts a name with a digit or hyphen, or uses '@',
    // '`' or '/' inside a name.
    for (const char *text : {"< ![CDATA[/>", "< !--x/>", "<a>< ![CDATA[/></a>", "<1a/>", "<-a/>",
                             "<a 1x=\"1\"/>", "<a !--=\"1\"/>", "<a@b/>", "<a`b/>", "<a/b/>"}) {
        SCOPED_TRACE(text);
        K_XMLParser document;
        EXPECT_FALSE(document.parse_string(QString::fromUtf8(text)));
        EXPECT_FALSE(document.get_last_error().isEmpty());
    }
    // Underscores, colons, hyphens, dots, digits after the first letter, Cyrillic letters and the
    // middle dot are all name characters. Writing and then reading again must give the same text.
    for (const char *text : {"<_a:b-c.d9 x_1=\"1\"/>", "<Команда имя=\"1\"/>", "<a\u00B7b/>"}) {
        SCOPED_TRACE(text);
        K_XMLParser document;
        ASSERT_TRUE(document.parse_string(QString::fromUtf8(text))) << qPrintable(document.get_last_error());
        K_XMLParser again;
        ASSERT_TRUE(again.parse_string(document.get_xml_string()));
        EXPECT_EQ(again.get_xml_string(), document.get_xml_string());
    }
}

TEST(K_XMLParserTest, TextsSeparatedInTheDocumentReadBackSeparate)
{
    K_XMLParser document;
    // A comment and a CDATA section split the content into separate texts. The written form must
    // keep them apart, so that a second reading finds four texts again.
    ASSERT_TRUE(document.parse_string(QStringLiteral("<a>x<!-- c -->y<![CDATA[z]]><b/>w</a>")));
    ASSERT_EQ(document.get_child_texts_count(), 4);
    K_XMLParser again;
    ASSERT_TRUE(again.parse_string(document.get_xml_string()));
    EXPECT_EQ(again.get_xml_string(), document.get_xml_string());
    ASSERT_EQ(again.get_child_texts_count(), 4);
    EXPECT_EQ(again.get_child_text(0), QStringLiteral("x"));
    EXPECT_EQ(again.get_child_text(1), QStringLiteral("y"));
    EXPECT_EQ(again.get_child_text(2), QStringLiteral("z"));
    EXPECT_EQ(again.get_child_text(3), QStringLiteral("w"));
}

TEST(K_XMLParserTest, MalformedDocumentsGiveFalseAnEmptyDocumentAndAMessage)
{
    const QString documents[] = {
        QString(),                               // no document at all
        QStringLiteral("  <!-- only -->  "),     // no document at all
        QStringLiteral("<a><!-- open </a>"),     // comment never ends
        QStringLiteral("<a><![CDATA[x</a>"),     // CDATA never ends
        QStringLiteral("<a x=\"<![CDATA[1\"/>"), // CDATA in a tag never ends
        QStringLiteral("<a <b/></a>"),           // "<" inside a tag
        QStringLiteral("text<a/>"),              // text outside an element
        QStringLiteral("<a/>text"),              // text after the root
        QStringLiteral("<a/><b/>"),              // two roots
        QStringLiteral("<a></b>"),               // wrong closing tag
        QStringLiteral("<a></ab>"),              // closing tag only begins with the name
        QStringLiteral("<ab></b>"),              // closing tag only ends with the name
        QStringLiteral("<a><a></a>"),            // element never closed
        QStringLiteral("</a>"),                  // closing tag with nothing open
        QStringLiteral("<a x=\"1\" X=\"2\"/>"),  // repeated attribute
        QStringLiteral("<a x=\"1\" y/>"),        // stray text in a tag
        QStringLiteral("<a x y=\"1\"/>"),        // stray text in a tag
        QStringLiteral("<a =\"1\"/>"),           // attribute without a name
        QStringLiteral("<a x=1/>"),              // value without quotes
        QStringLiteral("<t<![CDATA[r]]>/>"),            // CDATA section in a name
        QStringLiteral("<t <![CDATA[r]]>=\"1\"/>"),    // CDATA section in a name
        Nested(K_XMLParser::kMaxDepth + 1),      // too deep
    };
    // Every failure must leave no name, no attributes and no children, and must write back as
    // "</>" plus CRLF.
    for (const QString &xml : documents) {
        K_XMLParser document;
        EXPECT_FALSE(document.parse_string(xml)) << qPrintable(xml);
        EXPECT_FALSE(document.get_last_error().isEmpty()) << qPrintable(xml);
        EXPECT_TRUE(document.get_name().isEmpty()) << qPrintable(xml);
        EXPECT_EQ(document.get_attributes_count() + document.get_child_nodes_count()
                      + document.get_child_texts_count(),
                  0)
            << qPrintable(xml);
        EXPECT_EQ(document.get_xml_string(), QStringLiteral("</>\r\n")) << qPrintable(xml);
    }
}
