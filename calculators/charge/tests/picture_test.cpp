// The picture of the mode on the charge window: on the page shown, apart
// from the page's panels and whole, whichever page the user chooses.
#include "FormHost.h"
#include "testhost/LayoutCheck.h"

namespace vrx::charge::testing {
namespace {

using vrx::testing::LayoutCheck;

// The probes below read host->window, so the tests call them only inside Run, while the window is
// open.
class ChargePicture : public ChargeHost {
protected:
    // The faults the layout check finds that name the picture or the pages.
    QStringList PictureFaults() {
        LayoutCheck check;
        check.check(host->window, QStringLiteral("here"));
        QStringList out;
        // A fault is added once for each of its two controls that is the picture panel, the image
        // or the page control, so a fault between two of them is listed twice; the tests only
        // compare the joined list with an empty string.
        for (const LayoutCheck::Fault& f : check.faults())
            for (const QString& c : {f.control, f.other})
                if (c == "PnlPicture" || c == "DBImage1" || c == "PageControl1")
                    out << f.text();
        return out;
    }
    QString PictureParent() {
        QWidget* p = host->find<QWidget>("PnlPicture");
        // An empty name when the panel is missing or has no parent, which then fails the TabSheet
        // comparison instead of crashing.
        return p && p->parentWidget() ? p->parentWidget()->objectName() : QString();
    }
};

TEST_F(ChargePicture, ThePictureLiesOnThePageShownBesideItsPanels) {
    // The order goes back to pages 3 and 0 after leaving them, so the picture must return to a
    // page it has already left, not only move forward.
    const std::vector<int> pages = {0, 3, 1, 2, 3, 0};
    std::vector<QString> parents;
    std::vector<bool> shown;
    std::vector<QStringList> faults;
    Run([&] {
        for (int page : pages) {
            host->chooseTab("PageControl1", page);
            parents.push_back(PictureParent());
            shown.push_back(host->find<QWidget>("DBImage1")->isVisible());
            faults.push_back(PictureFaults());
        }
    });
    ASSERT_EQ(parents.size(), pages.size());
    for (size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(pages[i]);
        // Pages count from zero and sheet names from one: page 3 expects TabSheet4.
        EXPECT_EQ(parents[i], QStringLiteral("TabSheet%1").arg(pages[i] + 1));
        EXPECT_TRUE(shown[i]);
        // Joining the faults prints every fault text in a failure message.
        EXPECT_EQ(faults[i].join(u'\n'), QString());
    }
}

TEST_F(ChargePicture, AHistoryCaseOfAnotherModeShowsThatModesPicture) {
    const QString file = path("case.H15");
    QImage chosen, first, reopened;
    QString parent;
    QStringList faults;
    auto picture = [this] { return host->find<QWidget>("DBImage1")->grab().toImage(); };
    Run([&] {
        host->chooseTab("PageControl1", 2);
        chosen = picture();
        Click("BtnCalculation");
        // The path is queued before each of BtnSave and BtnDispay, the two clicks here that ask
        // for a file.
        host->fileAnswers.push_back(file);
        Click("BtnSave");
        Click("BtnReturn");
        host->chooseTab("PageControl1", 0);
        first = picture();
        host->fileAnswers.push_back(file);
        Click("BtnDispay");
        Click("BtnReturn");
        parent = PictureParent();
        reopened = picture();
        faults = PictureFaults();
    });
    // Without this, the equality of reopened and chosen would also pass if the picture never
    // changed.
    EXPECT_NE(first, chosen) << "each mode has a picture of its own";
    EXPECT_EQ(parent, "TabSheet3");
    EXPECT_EQ(reopened, chosen);
    EXPECT_EQ(faults.join(u'\n'), QString());
}

TEST_F(ChargePicture, AReopenedWindowShowsThePictureOnThePageItReopensOn) {
    // This Run only leaves the window on page 2; the second Run opens the window again, so its
    // checks see the page that was restored.
    Run([&] { host->chooseTab("PageControl1", 2); });
    QString parent;
    int page = -1;
    QStringList faults;
    Run([&] {
        page = PageIndex("PageControl1");
        parent = PictureParent();
        faults = PictureFaults();
    });
    EXPECT_EQ(page, 2) << "the last page comes back";
    EXPECT_EQ(parent, "TabSheet3");
    EXPECT_EQ(faults.join(u'\n'), QString());
}

}  // namespace
}  // namespace vrx::charge::testing
