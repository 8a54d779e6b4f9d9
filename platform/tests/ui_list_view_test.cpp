// The report-style list view: items with images and sub-items, the events
// of a user's click, and selection by code without events.
#include "testkit/VrxTestApp.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace vrx::ui;

namespace {

TEST(ListView, AUserClickSelectsAndReportsWhileCodeSelectsQuietly) {
    vrx::testing::EnsureApplication();
    TForm form;
    auto* list = new TListView(&form, "lvTest");
    list->setBounds(0, 0, 300, 200);
    list->setColumnCount(2);
    list->setColumnCaption(1, "Name");
    QPixmap red(16, 16);
    red.fill(Qt::red);
    list->setSmallImages({red});
    for (const char* n : {"one", "two", "three"})
        list->addItem(QString(), {QString::fromLatin1(n)}, 0);
    form.show();
    EXPECT_EQ(list->className(), "TListView");
    EXPECT_EQ(list->itemCount(), 3);
    EXPECT_EQ(list->subItem(1, 0), "two");
    EXPECT_EQ(list->columnCaption(1), "Name");
    EXPECT_EQ(list->imageIndex(2), 0);
    EXPECT_EQ(list->itemIndex(), -1);

    QStringList events;
    list->OnChange = [&](Component*) { events << QString("change %1").arg(list->itemIndex()); };
    list->OnSelectItem = [&](Component*, int item, bool selected) {
        events << QString("select %1 %2").arg(item).arg(selected);
    };
    list->setItemIndex(2);
    EXPECT_EQ(list->itemIndex(), 2);
    list->setItemIndex(-1);
    EXPECT_EQ(list->itemIndex(), -1);
    EXPECT_TRUE(events.isEmpty());

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(1)).center());
    EXPECT_EQ(events, QStringList({"change 1", "select 1 1"}));
    EXPECT_EQ(list->itemIndex(), 1);

    // The keys move the selection as a click does.
    events.clear();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(events, QStringList({"change 2", "select 2 1"}));

    // A handler that refuses the row leaves none selected.
    list->OnSelectItem = [&](Component*, int, bool) { list->setItemIndex(-1); };
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(0)).center());
    EXPECT_EQ(list->itemIndex(), -1);
}

}  // namespace
