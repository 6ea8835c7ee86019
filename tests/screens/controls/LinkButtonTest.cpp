// A link of the screens shows "&" as a character: Qt takes an ampersand in a button's text
// for the mark of its keyboard shortcut unless it is doubled.
#include <QAccessible>

#include <gtest/gtest.h>

#include "LinkButton.h"
#include "PushButton.h"

TEST(LinkButton, AnAmpersandIsACharacterNotAShortcutMark)
{
    for (const QString& text : {QStringLiteral("Connection & Settings…"), QStringLiteral("Privacy & data…"),
                               QStringLiteral("Help & support")}) {
        SCOPED_TRACE(text.toStdString());
        LinkButton link(text);
        EXPECT_EQ(link.plainText(), text);
        // What a screen reader says.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&link);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), text);
        // No Alt+key of its own.
        EXPECT_TRUE(QKeySequence::mnemonic(link.text()).isEmpty()) << "claims " << QKeySequence::mnemonic(link.text()).toString().toStdString();
        // Room for the whole text, ampersand included.
        EXPECT_EQ(link.sizeHint().width(), QFontMetrics(link.font()).horizontalAdvance(text) + 2);
    }
}

TEST(LinkButton, APushButtonShowsItsTextTheSameWay)
{
    PushButton button(QStringLiteral("Help & support"));
    EXPECT_EQ(button.plainText(), QStringLiteral("Help & support"));
    EXPECT_TRUE(QKeySequence::mnemonic(button.text()).isEmpty());
}
