/*
 * Makes the one QApplication the screen tests need, through a gtest environment that is registered
 * while the program initialises, and picks an entry in a combo box by clicking through its pop-up
 * as a user would.
 */
#include "WidgetsTesting.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

namespace screen_testing {

void WidgetsApplication::SetUp()
{
    // QApplication keeps references to argc and argv for its whole life, so they are static rather
    // than locals of SetUp.
    static int argc = 1;
    static char name[] = "screens_tests";
    static char* argv[] = {name, nullptr};
    // An application is made only when none exists yet, and it is never deleted, so it lasts until
    // the program ends.
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
}

[[maybe_unused]] const auto* const application = ::testing::AddGlobalTestEnvironment(new WidgetsApplication);

void pick(QComboBox* picker, const QString& text)
{
    const int index = picker->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    picker->showPopup();
    QAbstractItemView* list = picker->view();
    // The pop-up's list may not be shown at once; a click before it is visible would be lost.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, 2000));
    const QRect row = list->visualRect(list->model()->index(index, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(picker->currentIndex(), index);
}

} // namespace screen_testing
