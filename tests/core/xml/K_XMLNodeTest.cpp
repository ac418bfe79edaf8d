/*
 * Exercises K_XMLNode on its own. Element names and attribute names and values are trimmed, and
 * attribute lookups fold only the letters a to z. Out-of-range indexes give empty or false
 * answers. Element and text children share one ordered list but are counted and indexed apart. A
 * node with many attributes finds them through an index, so the second test checks that it gives
 * the same answers as the plain search after renames and additions.
 */
#include "core/xml/K_XMLNode.h"

#include <gtest/gtest.h>

TEST(K_XMLNodeTest, AttributesAreTrimmedAndFoundWithLatinCaseFolding)
{
    K_XMLNode node(nullptr, QStringLiteral("  item\t"));
    EXPECT_EQ(node.get_name(), QStringLiteral("item"));
    EXPECT_TRUE(node.add_attribute(QStringLiteral(" Key "), QStringLiteral("  value \r\n")));
    // The duplicate check runs on the trimmed, Latin-folded name, so "KEY" clashes with " Key "
    // and is refused.
    EXPECT_FALSE(node.add_attribute(QStringLiteral("KEY"), QStringLiteral("other")));
    // A name that is empty after trimming is refused.
    EXPECT_FALSE(node.add_attribute(QStringLiteral("  "), QStringLiteral("x")));
    EXPECT_EQ(node.get_attribute_value(QStringLiteral("kEy")), QStringLiteral("value"));
    EXPECT_EQ(node.get_attribute_index(QStringLiteral(" key")), 0);

    // Only a to z fold: Cyrillic letters compare exactly.
    EXPECT_TRUE(node.add_attribute(QStringLiteral("ключ"), QStringLiteral("1")));
    // Cyrillic upper and lower case differ, so the attribute just added is not found under its
    // upper-case spelling.
    EXPECT_FALSE(node.attribute_exists(QStringLiteral("КЛЮЧ")));

    // set_attribute replaces and trims the value of an existing attribute, and appends a new
    // attribute when the name is absent, which brings the count to three.
    EXPECT_TRUE(node.set_attribute(QStringLiteral("ключ"), QStringLiteral(" 2 ")));
    EXPECT_EQ(node.get_attribute_value(1), QStringLiteral("2"));
    EXPECT_TRUE(node.set_attribute(QStringLiteral("new"), QStringLiteral("3")));
    EXPECT_EQ(node.get_attributes_count(), 3);
    EXPECT_FALSE(node.set_attribute(QStringLiteral(""), QStringLiteral("3")));

    // Renaming may give two attributes one name; the first one is then found.
    EXPECT_TRUE(node.set_attribute_name(QStringLiteral("new"), QStringLiteral("key")));
    EXPECT_EQ(node.get_attribute_value(QStringLiteral("key")), QStringLiteral("value"));
    EXPECT_FALSE(node.set_attribute_name(QStringLiteral("absent"), QStringLiteral("x")));
    EXPECT_FALSE(node.set_attribute_name(0, QStringLiteral(" ")));
    EXPECT_FALSE(node.set_attribute_value(7, QStringLiteral("x")));
    // A negative or past-the-end index gives an empty string rather than failing.
    EXPECT_EQ(node.get_attribute_value(-1), QString());
    EXPECT_EQ(node.get_attribute_name(3), QString());

    EXPECT_FALSE(node.set_name(QString()));
    // The constructor trims the name, but set_name keeps the blanks it is given.
    EXPECT_TRUE(node.set_name(QStringLiteral(" raw ")));
    EXPECT_EQ(node.get_name(), QStringLiteral(" raw "));
}

// An element of many attributes finds them through an index: it must answer as the plain search.
TEST(K_XMLNodeTest, ManyAttributesAreFoundAsFewAre)
{
    K_XMLNode node(nullptr, QStringLiteral("item"));
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(node.add_attribute(QStringLiteral("a%1").arg(i), QString::number(i)));
    // Even with twenty attributes, the trimmed and folded " A7 " still clashes with a7.
    EXPECT_FALSE(node.add_attribute(QStringLiteral(" A7 "), QStringLiteral("x")));
    EXPECT_EQ(node.get_attribute_index(QStringLiteral("A13")), 13);
    EXPECT_EQ(node.get_attribute_value(QStringLiteral("a19")), QStringLiteral("19"));
    EXPECT_FALSE(node.attribute_exists(QStringLiteral("a20")));

    EXPECT_TRUE(node.set_attribute_name(QStringLiteral("a5"), QStringLiteral("b")));
    EXPECT_FALSE(node.attribute_exists(QStringLiteral("a5")));
    EXPECT_EQ(node.get_attribute_index(QStringLiteral("B")), 5);
    // Renamed to a name an earlier one has: the earlier one is found; renamed away, the later one.
    EXPECT_TRUE(node.set_attribute_name(QStringLiteral("a9"), QStringLiteral("a3")));
    EXPECT_EQ(node.get_attribute_index(QStringLiteral("a3")), 3);
    EXPECT_TRUE(node.set_attribute_name(3, QStringLiteral("c")));
    // Once index 3 is renamed away, the lookup answers with index 9, which was renamed to a3
    // earlier. The index therefore follows every holder of a name, not only the first.
    EXPECT_EQ(node.get_attribute_index(QStringLiteral("a3")), 9);
    EXPECT_TRUE(node.set_attribute(QStringLiteral("a21"), QStringLiteral("21")));
    // An attribute added through set_attribute goes to the end, at index 20, and can be found at
    // once.
    EXPECT_EQ(node.get_attribute_index(QStringLiteral("a21")), 20);
}

TEST(K_XMLNodeTest, ElementsAndTextsAreCountedApartButRemovedFromOneList)
{
    K_XMLNode root(nullptr, QStringLiteral("a"));
    K_XMLNode *b = root.add_child_node(QStringLiteral("b"));
    root.add_child_text(QStringLiteral(" one "));
    K_XMLNode *c = root.add_child_node(QStringLiteral("c"));
    root.add_child_text(QStringLiteral("two"));
    // A blank element name is refused, and no child is added.
    EXPECT_EQ(root.add_child_node(QStringLiteral(" ")), nullptr);

    EXPECT_EQ(root.get_child_nodes_count(), 2);
    EXPECT_EQ(root.get_child_texts_count(), 2);
    EXPECT_EQ(root.get_child_node(1), c);
    EXPECT_EQ(root.get_child_node(2), nullptr);
    EXPECT_EQ(root.get_child_text(0), QStringLiteral(" one "));
    // get_full_text joins the text children in order with no separator: " one " followed by "two".
    EXPECT_EQ(root.get_full_text(), QStringLiteral(" one two"));
    // Positions count both kinds in one list: b, " one ", c, "two". With true, text 1 ("two") is
    // at position 3. With false, element 2 does not exist and gives -1.
    EXPECT_EQ(root.get_global_index(1, true), 3);
    EXPECT_EQ(root.get_global_index(2, false), -1);
    EXPECT_EQ(root.get_first_child_node_by_name(QStringLiteral("c")), c);
    // Element lookup by name is exact, unlike attribute lookup.
    EXPECT_EQ(root.get_first_child_node_by_name(QStringLiteral("C")), nullptr);
    EXPECT_EQ(c->get_parent(), &root);
    // d sits under c, which sits under the root, so the root counts as depth 0 and d as depth 2.
    EXPECT_EQ(c->add_child_node(QStringLiteral("d"))->get_depth(), 2);

    EXPECT_TRUE(root.remove_child(1)); // the text " one "
    // Removing a text leaves the element indexes unchanged.
    EXPECT_EQ(root.get_child_node(1), c);
    // Three children remain at positions 0 to 2, so position 3 is out of range.
    EXPECT_FALSE(root.remove_child(3));
    // A node that is not one of its children, here the root itself, is refused.
    EXPECT_FALSE(root.remove_child_node(&root));
    EXPECT_TRUE(root.remove_child_node(b));
    EXPECT_EQ(root.get_child_node(0), c);
    EXPECT_EQ(root.get_child_nodes_count(), 1);
}
