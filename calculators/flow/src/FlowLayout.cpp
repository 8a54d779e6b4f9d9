// The flow window laid out from the design: the target and the inputs in
// the right column, the picture of the target and the chart in the white
// area, the results on one or two lines in the bottom panel.
#include "FlowCaclForm.h"

#include "layout/Buttons.h"
#include "layout/Layout.h"
#include "chart/XYChart.h"

#include <QLegend>
#include <QStyle>

namespace vrx::flow {

namespace {

using namespace frame::layout;

// Input rows of the right column: label, field, unit, search button.
constexpr int kLabelX = 10, kFieldX = 162, kFieldWidth = 68, kUnitX = 235, kSearchX = 310, kInputTop = 176;

// The text with its last space that leaves a first line of at most
// `width` pixels turned into a line break; unchanged when it fits or has
// no such space.
QString BreakToWidth(const QString& text, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    for (qsizetype at = text.lastIndexOf(u' '); at > 0; at = text.lastIndexOf(u' ', at - 1))
        if (metrics.horizontalAdvance(text.left(at)) <= width)
            return text.left(at) + u'\n' + text.mid(at + 1);
    return text;
}

}  // namespace

TFlowCaclForm::TFlowCaclForm(QWidget* parent)
    : TCalculatorWindow({kCalculatorNumber, "FlowCaclForm", false}, parent) {
    buildLayout();
    doCreate();
}

// No frame, no grid lines, white, deaf to the mouse; the top axis frames
// the plot; the legend at the bottom lists the b and the operating lines.
void TFlowCaclForm::buildChart(QWidget* white) {
    using ui::TChartAxisSide;
    Chart1 = new ui::TXYChart(white, QStringLiteral("Chart1"));
    // Right below the picture, so that the whole chart with its legend
    // shows in the white area of a window of the least height.
    Chart1->setBounds(90, 120, 473, 304);
    Chart1->setFrameShape(QFrame::NoFrame);
    Chart1->setBackground(Qt::white, Qt::white);
    Chart1->setInteractive(false);
    Chart1->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (TChartAxisSide side : {TChartAxisSide::Left, TChartAxisSide::Bottom})
        Chart1->setAxisGridVisible(side, false);
    Chart1->setAxisVisible(TChartAxisSide::Top, true);
    Chart1->setAxisLabelsVisible(TChartAxisSide::Top, false);
    // In the order of FlowSeries: the b line, the operating line, the
    // curve, the operating point, the part up to it (target P2).
    Chart1->addSeries({.color = Qt::blue, .penStyle = Qt::DashDotDotLine});
    Chart1->addSeries({.color = Qt::black, .penStyle = Qt::DotLine});
    Chart1->addSeries({.color = Qt::red});
    Chart1->addSeries({.points = true, .color = Qt::red, .markSize = 7});
    Chart1->addSeries({.color = Qt::red, .penWidth = 3});
    for (int s : {SeriesCurve, SeriesPoint, SeriesUpToPoint})
        Chart1->setSeriesInLegend(s, false);
    Chart1->setLegendVisible(true, Qt::AlignBottom);
    QFont legend = Chart1->font();
    legend.setPointSize(8);
    Chart1->chart()->legend()->setFont(legend);
}

void TFlowCaclForm::buildLayout() {
    lblSubTitle->setTag(800010004);
    lblSubTitle->setCaption(Q("Flow Rate and Conductance"));

    // The white area: the picture of the target over the chart.
    QWidget* white = ShellPanel11->qwidget();
    DBImage1 = new ui::TImage(white, QStringLiteral("DBImage1"));
    DBImage1->setBounds(10, 8, 633, 108);
    DBImage1->setStretch(true);
    DBImage1->setProportional(true);
    DBImage1->setCenter(true);
    buildChart(white);
    LblCharBottonTitle = HiddenCaption(white, "LblCharBottonTitle", 800130029, Q("Pressure ratio"));

    buildInputs(pnlEdit->qwidget());
    results_.build(ShellPanel12->qwidget());

    const PickUpMenu pickUp = ConductancePickUpMenu(this);
    PopupMenu1 = pickUp.menu;
    ConductanceSearch1 = pickUp.search;
    CompositionofConductance1 = pickUp.composition;

    // Wiring.
    sbtnCalc->OnClick = [this](ui::Component*) { sbtnCalcClick(); };
    calc().wirePageButtons({.reset = sbtnReset, .save = skbtnSave, .close = skbtnMain});
    skbtnDispay->OnClick = [this](ui::Component*) { skbtnDispayClick(); };
    skbtnPrint->OnClick = [this](ui::Component*) { skbtnPrintClick(); };
    RbQ->OnClick = [this](ui::Component*) { RbQClick(); };
    RbConductance->OnClick = [this](ui::Component*) { RbConductanceClick(); };
    RbP1->OnClick = [this](ui::Component*) { RbP1Click(); };
    RbP2->OnClick = [this](ui::Component*) { RbP2Click(); };
    RbC->OnClick = [this](ui::Component*) { RbCClick(); };
    RbS->OnClick = [this](ui::Component*) { RbSClick(); };
    for (const Input& in : inputs())
        in.edit->OnChange = [this](ui::Component*) { EdtP1Change(); };
    BtnSerch_C->OnClick = [this](ui::Component*) { BtnSerch_CClick(); };
    BtnSerch_S->OnClick = [this](ui::Component*) { BtnSerch_SClick(); };
    CompositionofConductance1->OnClick = [this](ui::Component*) { CompositionofConductance1Click(); };
    ConductanceSearch1->OnClick = [this](ui::Component*) { ConductanceSearch1Click(); };
}

void TFlowCaclForm::buildInputs(QWidget* edit) {
    LbLRp = Label(edit, "LbLRp", 800130021, Q("Required para."), kLabelX, 30);
    LbLRp->setFontStyle(true, false, false);
    PlTemp = Panel(edit, "PlTemp", {kLabelX, 50, 318, 112}, colour::EditPanel, ui::TBevelCut::bvNone);
    QWidget* targets = PlTemp->qwidget();
    RbQ = Radio(targets, "RbQ", 800130024, Q("Flow"), 6, 4, 306);
    RbConductance = Radio(targets, "RbConductance", 800130025, Q("Conductance"), 6, 30, 306);
    RbP1 = Radio(targets, "RbP1", 800130027, Q("Upstream pressure"), 6, 56, 306);
    RbP2 = Radio(targets, "RbP2", 800130028, Q("Downstream pressure"), 6, 82, 306);

    const RowColumns cols{kLabelX, kFieldX, kUnitX, kFieldWidth};
    auto row = [&](int i) { return kInputTop + i * kRowHeight; };
    const auto pressures = AddNumberRows(
        edit, cols, row(0),
        {{"LblP1", 800130013, "Upstream pressure P1", "EdtP1", item::P1, "BtnP1"},
         {"LblP2", 800130014, "Downstream pressure P2", "EdtP2", item::P2, "BtnP2"}});
    LblP1 = pressures[0].label, EdtP1 = pressures[0].field, BtnP1 = pressures[0].unit;
    LblP2 = pressures[1].label, EdtP2 = pressures[1].field, BtnP2 = pressures[1].unit;
    // C and S: the radio button names the given one; each has its pick-up button.
    RbC = Radio(edit, "RbC", 800130022, Q("Sonic conductance C"), kLabelX - 2, row(2), kFieldX - kLabelX);
    EdtC = NumberField(edit, "EdtC", item::C, kFieldX, row(2), kFieldWidth);
    BtnC = Label(edit, "BtnC", item::C, QString(), kUnitX, row(2) + 3);
    BtnSerch_C = GlyphButton(edit, QStringLiteral("BtnSerch_C"), SearchGlyph());
    BtnSerch_C->setBounds(kSearchX, row(2), 24, kFieldHeight);
    RbS = Radio(edit, "RbS", 800130023, Q("Effective area S"), kLabelX - 2, row(3), kFieldX - kLabelX);
    EdtS = NumberField(edit, "EdtS", item::S, kFieldX, row(3), kFieldWidth);
    BtnS = Label(edit, "BtnS", item::S, QString(), kUnitX, row(3) + 3);
    BtnSerch_S = GlyphButton(edit, QStringLiteral("BtnSerch_S"), SearchGlyph());
    BtnSerch_S->setBounds(kSearchX, row(3), 24, kFieldHeight);
    const auto rest = AddNumberRows(edit, cols, row(4),
                                    {{"LblB", 800130005, "Critical pressure ratio b", "EdtB", item::B},
                                     {"LblT", 800130006, "Temperature T", "EdtT", item::T, "BtnT"},
                                     {"LblQ", 800130007, "Flow Q", "EdtQ", item::Q, "BtnQ"}});
    LblB = rest[0].label, EdtB = rest[0].field;
    LblT = rest[1].label, EdtT = rest[1].field, BtnT = rest[1].unit;
    LblQ = rest[2].label, EdtQ = rest[2].field, BtnQ = rest[2].unit;
}

// A C or S caption too long for its line (long translations) breaks
// between words onto a second line; the radio grows and the rows below
// it move down by as much.
void TFlowCaclForm::breakLongGivenCaptions() {
    for (ui::TRadioButton* r : {RbC, RbS}) {
        if (r->caption().contains(u'\n'))
            continue;  // broken at an earlier showing
        const QStyle* style = r->style();
        const int room = r->width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, r) -
                         style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, r) - 4;
        const QString broken = BreakToWidth(r->caption(), r->fontMetrics(), room);
        if (broken == r->caption())
            continue;
        r->setCaption(broken);
        const int grow = 2 * r->fontMetrics().lineSpacing() + 2 - r->height();
        if (grow <= 0)
            continue;
        const int below = r->top() + r->height() - 4;
        for (QObject* o : r->parentWidget()->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && w != r && w->y() >= below && w->y() < sbtnReset->top())
                w->move(w->x(), w->y() + grow);
        r->setHeight(r->height() + grow);
    }
}

}  // namespace vrx::flow
