// The search as a calculator calls it: a part picked in the window comes
// back with its values, units and model name; a cancel hands nothing back.
#include "mivane/ConSearch.h"

#include "testhost/CalcHostTest.h"

#include <QTableWidget>
#include <cstring>

namespace {

// Each test sets up its window actions before calling search(), because the export opens the
// search window and closes it again inside that one call.
class SearchTest : public vrx::testing::CalcHostTest {
protected:
    void SetUp() override {
        CalcHostTest::SetUp();
        // Cancel is the close button for the picking tests; the main-menu test switches to
        // skbtnMain, since that window has no Select button.
        host->closeButton = "BtnCancel";
    }
    // Narrows the list to `text` and picks its `row`-th part with a double click.
    void pick(const QString& text, int row) {
        host->type("EdtFind", text);
        auto* grid = host->find<QTableWidget>("SgParts");
        ASSERT_NE(grid, nullptr);
        // Row 0 of the grid holds the headings. So after "T0806" narrows the list, T0806-1 is in
        // row 1 and T0806-3 is in row 2. Column 1 holds the model name.
        grid->setCurrentCell(row, 1);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, 1)).center());
    }
    // Every output starts at -1, so a call that writes nothing can be seen by the values staying
    // at -1.
    double s = -1, c = -1, b = -1, length = -1;
    int32_t unitS = -1, unitC = -1, unitOther = -1, unitLength = -1;
    // Matches the 100-byte limit the export passes to CopyModelName.
    char model[100];
    bool search(uint8_t avSearch) {
        std::memset(model, 0, sizeof model);
        // The last argument is the medium, which the export ignores, so passing 0 or 2 changes
        // nothing.
        return ShowConSearchCaclForm_GetValue(host->handle(), &s, &c, &b, &length, &unitS, &unitC, &unitOther,
                                              &unitLength, model, avSearch, avSearch ? 0 : 2);
    }
};

TEST_F(SearchTest, APickedTubeComesBackWithItsValuesUnitsAndLength) {
    vrx::testing::WhenWindowShows([](QWidget* w) { return w->objectName() == "frmConSearch"; },
                                  [&](QWidget* w) {
                                      host->window = w;
                                      pick("T0806", 2);
                                  },
                                  [] { ADD_FAILURE() << "no search window"; });
    ASSERT_TRUE(search(0));
    EXPECT_STREQ(model, "T0806-3");
    // S is five times C: 5 × 1.5 = 7.5. The length of 3 comes from the tube.
    EXPECT_EQ(std::make_tuple(c, b, s, length), std::make_tuple(1.5, 0.35, 7.5, 3.0));
    // The area unit is 2; the conductance, unused and length units are 0.
    EXPECT_EQ(std::make_tuple(unitS, unitC, unitOther, unitLength), std::make_tuple(2, 0, 0, 0));
}

TEST_F(SearchTest, AFlowCoefficientSearchHandsBackAvAndNoLength) {
    vrx::testing::WhenWindowShows([](QWidget* w) { return w->objectName() == "frmConSearch"; },
                                  [&](QWidget* w) {
                                      host->window = w;
                                      host->type("EdtFind", "PV2-04");
                                      // Here the pick goes through the Select button rather than a
                                      // double click.
                                      host->click("BtnSelect");
                                  },
                                  [] { ADD_FAILURE() << "no search window"; });
    ASSERT_TRUE(search(1));
    EXPECT_STREQ(model, "PV2-04");
    // Av 60 (20 C / 3 of C 9) in the place of S.
    EXPECT_EQ(std::make_tuple(s, c, b, length), std::make_tuple(60.0, 9.0, 0.3, 0.0));
}

TEST_F(SearchTest, CancelHandsNothingBack) {
    // Both ways of closing the window are tried. In each, a row is made current first, so a
    // current row alone must hand nothing back.
    for (const char* way : {"BtnCancel", "skbClose"}) {
        vrx::testing::WhenWindowShows([](QWidget* w) { return w->objectName() == "frmConSearch"; },
                                      [&](QWidget* w) {
                                          host->window = w;
                                          host->find<QTableWidget>("SgParts")->setCurrentCell(1, 1);
                                          QMetaObject::invokeMethod(host->find<QWidget>(way), "click");
                                      },
                                      [] { ADD_FAILURE() << "no search window"; });
        EXPECT_FALSE(search(0)) << way;
        // On false the export writes none of its outputs. model[0] stays 0 from the memset in
        // search().
        EXPECT_EQ(std::make_tuple(s, c, b, length), std::make_tuple(-1.0, -1.0, -1.0, -1.0));
        EXPECT_EQ(unitS, -1);
        EXPECT_EQ(model[0], '\0');
    }
}

// Opened from the main menu, the window has no Select button and closes through skbtnMain.
TEST_F(SearchTest, FromTheMainMenuTheWindowShowsTheCatalogueOnly) {
    host->closeButton = "skbtnMain";
    host->run(ShowConSearchCaclForm, "frmConSearch", [&] {
        EXPECT_FALSE(host->find<QWidget>("BtnSelect")->isVisible());
        EXPECT_TRUE(host->find<QWidget>("skbtnMain")->isVisible());
        // host->cell takes the column first and then the row, unlike QTableWidget::setCurrentCell.
        EXPECT_EQ(host->cell("SgParts", 1, 1), "SV5-M5");
        EXPECT_EQ(host->cell("SgParts", 0, 0), "Series");
        host->choose("CmbKind", 3);  // tubes
        EXPECT_EQ(host->cell("SgParts", 1, 1), "T0425-1");
        EXPECT_EQ(host->cell("SgParts", 6, 1), "1");
        // Tubes carry no Av, so that column is left blank for them.
        EXPECT_EQ(host->cell("SgParts", 5, 1), "");  // no Av
    });
}

}  // namespace
