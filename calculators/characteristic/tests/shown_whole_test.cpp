// Results and the chart's unit shown whole: every value cell holds its
// text (measured in the grid's font) in whatever unit its row shows, the
// printed report holds the same texts, and the chart names its unit in
// full on the screen and in the picture that the report and the export use.
#include "FormHost.h"
#include "chart/Chart.h"
#include "testkit/Pixels.h"

#include <QFontMetrics>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>

namespace vrx::charact::testing {
namespace {

using vrx::testing::ClickIn;
using vrx::testing::PdfText;

// A text the chart shows and where it lies in the chart control.
struct ShownText {
    QString text;
    QRectF at;
};

std::vector<ShownText> ChartTexts(QChartView& view) {
    std::vector<ShownText> out;
    for (QGraphicsItem* item : view.scene()->items()) {
        if (!item->isVisible())
            continue;
        QString text;
        if (auto* t = dynamic_cast<QGraphicsTextItem*>(item))
            text = t->toPlainText();
        else if (auto* s = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            text = s->text();
        if (!text.isEmpty())
            out.push_back({text, view.mapFromScene(item->sceneBoundingRect()).boundingRect()});
    }
    return out;
}

class ShownWhole : public FormHost {
protected:
    // A regulator, one end piping, pipe A of C 3 and pipe C of C 5 (b 0.3
    // both), 0.5 MPa, 2 mm nozzles 20 mm from the work.
    void EnterCase() {
        host->click("RbUsed");
        host->type("EdtNumberPiping", "1");
        for (const auto& [field, text] : std::vector<std::pair<const char*, const char*>>{
                 {"EdtSonic_A", "3"}, {"EdtCrit_A", "0.3"}, {"EdtSonic_C", "5"}, {"EdtCrit_C", "0.3"},
                 {"EdtSupply", "0.5"}, {"EdtNozzle", "2"}, {"EdtDistance", "20"}})
            host->type(field, text);
    }
    static TUpperPipeOutRec Expected() {
        TUpperPipeInRec in = DefaultIn(1);
        in.UseRegulator = 1;
        in.RES_MAINPIPE_C = 3;
        return Engine(in, DefaultOut(1));
    }
    // Every cell but the captions holds its text: the painters leave 4
    // pixels left and 2 right of it; the columns together fit the grid.
    void ExpectTextsFit(const char* grid, const QString& unit) {
        QTableWidget* g = Grid(grid);
        ASSERT_NE(g, nullptr);
        const QFontMetrics metrics(g->font());
        int total = 0;
        for (int c = 0; c < g->columnCount(); ++c) {
            EXPECT_GT(g->columnWidth(c), 0) << grid << " column " << c;
            total += g->columnWidth(c);
        }
        EXPECT_LE(total, g->viewport()->width()) << grid;
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 1; c < g->columnCount(); ++c) {
                const QString text = Cell(grid, c, r);
                EXPECT_LE(metrics.horizontalAdvance(text) + 6, g->columnWidth(c))
                    << grid << " " << c << "," << r << " \"" << text.toStdString() << "\" in " << unit.toStdString();
            }
    }
};

// P5 in Pa(G) read "0207.61246" for 160207.61246: each row in each of its
// units, one after the other.
TEST_F(ShownWhole, EveryResultCellHoldsItsTextInEveryUnit) {
    const TUpperPipeOutRec e = Expected();
    Run([&] {
        EnterCase();
        host->click("BtnCalculation");
        ASSERT_EQ(PageName("Notebook1"), "Result");
        ChooseUnit("StringGridResult", 3, 5, "n_2");  // Pa(G)
        EXPECT_NEAR(Number("StringGridResult", 2, 5), e.RES_WORKP_MAX * 1e6, 0.01);
        ExpectTextsFit("StringGridResult", "Pa(G)");
        for (int unit = 0; unit <= 15; ++unit) {
            const QString entry = QStringLiteral("n_%1").arg(unit);
            for (int row = 1; row <= 5; ++row)
                ChooseUnit("StringGridResult", 3, row, entry);
            if (unit < 9)  // P1-P4Min is a difference: no absolute units
                ChooseUnit("StringGridResult2", 2, 0, entry);
            ExpectTextsFit("StringGridResult", Cell("StringGridResult", 3, 5));
            ExpectTextsFit("StringGridResult2", Cell("StringGridResult2", 2, 0));
        }
        for (int unit = 0; unit <= 6; ++unit) {
            ChooseUnit("StringGridResult2", 2, 2, QStringLiteral("n_%1").arg(unit));
            ExpectTextsFit("StringGridResult2", Cell("StringGridResult2", 2, 2));
        }
        // Back to MPa(G): the design's columns again.
        for (int row = 1; row <= 5; ++row)
            ChooseUnit("StringGridResult", 3, row, "n_0");
        EXPECT_EQ(Grid("StringGridResult")->columnWidth(1), 70);
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
}

// The printed report read ".60.20761" for 160.20761 kPa(G): its columns
// hold P5 whole in Pa(G), kPa(G) and psi(G).
TEST_F(ShownWhole, TheReportHoldsTheResultsWholeInEveryUnit) {
    const std::vector<std::pair<const char*, const char*>> units = {{"n_2", "Pa"}, {"n_1", "kPa"}, {"n_6", "psi"}};
    std::vector<QString> pdfs, p5;
    for (const auto& u : units)
        pdfs.push_back(path(QStringLiteral("report_%1.pdf").arg(QLatin1String(u.second))));
    host->printFiles = {pdfs.begin(), pdfs.end()};
    host->answerEachShowing("frmPrint2_11", [](QWidget* d) {
        ClickIn(d, "btnPrint");
        ClickIn(d, "btnClose");
    });
    Run([&] {
        EnterCase();
        host->click("BtnCalculation");
        for (const auto& u : units) {
            ChooseUnit("StringGridResult", 3, 5, QLatin1String(u.first));
            ChooseUnit("StringGridResult", 3, 4, QLatin1String(u.first));
            p5.push_back(Cell("StringGridResult", 2, 5));
            host->click("SkinButton3");
        }
    });
    ASSERT_EQ(p5.size(), units.size());
    EXPECT_EQ(p5[0].size(), QStringLiteral("160207.61246").size()) << p5[0].toStdString();
    for (size_t i = 0; i < units.size(); ++i) {
        const QString text = PdfText(pdfs[i]);
        EXPECT_TRUE(text.contains(u' ' + p5[i])) << p5[i].toStdString() << "\n" << text.toStdString();
    }
}

// The left axis names the unit of the chart's numbers; it showed as "...".
TEST_F(ShownWhole, TheChartNamesItsUnitWhole) {
    QString title;
    bool inside = false, dots = false;
    int drawn = 0;
    Run([&] {
        EnterCase();
        host->click("BtnCalculation");
        auto* view = host->find<QChartView>("Chart1");
        ASSERT_NE(view, nullptr);
        QRectF at;
        for (const ShownText& t : ChartTexts(*view)) {
            if (t.text == QStringLiteral("MPa(G)"))
                title = t.text, at = t.at;
            dots = dots || t.text.contains(QChar(0x2026)) || t.text.contains(QStringLiteral("..."));
        }
        inside = !at.isEmpty() && QRectF(view->rect()).contains(at);
        // The picture the report and the export take shows it there.
        auto* chart = qobject_cast<vrx::ui::TChart*>(view);
        ASSERT_NE(chart, nullptr);
        const QImage picture = chart->picture().toImage();
        drawn = vrx::testing::CountPixelsNear(picture, at.center(), static_cast<int>(at.width() / 2),
                                              [](const QColor& c) { return c.lightness() < 100; });
    });
    EXPECT_EQ(title, "MPa(G)");
    EXPECT_TRUE(inside);
    EXPECT_FALSE(dots);
    EXPECT_GT(drawn, 20);
}

}  // namespace
}  // namespace vrx::charact::testing
