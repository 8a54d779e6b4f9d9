// The flow window's results laid out from the design: every result but S
// on the first line of the bottom panel, S on the second; the choked-flow
// display before the solved P2.
#include "FlowResultPage.h"

#include "FlowCaclForm.h"
#include "layout/Layout.h"
#include "units/UnitControl.h"

namespace vrx::flow {

namespace {

using namespace frame::layout;

// Result lines of the bottom panel: label, field, unit; the choked display
// puts "----" after the field and the P2 result after it.
constexpr int kResLabelX = 12, kResFieldX = 196, kResFieldWidth = 110, kResUnitX = 312;
constexpr int kResTop = 18, kResLine = 32;

}  // namespace

std::array<ResultTrio, 5> FlowResultPage::trios() const {
    return {{{w_.LblRes_Q, w_.EdtRes_Q, w_.BtnRes_Q},
             {w_.LblRes_C, w_.EdtRes_C, w_.BtnRes_C},
             {w_.LblRes_S, w_.EdtRes_S, w_.BtnRes_S},
             {w_.LblRes_P1, w_.EdtRes_P1, w_.BtnRes_P1},
             {w_.LblRes_P2, w_.EdtRes_P2, w_.BtnRes_P2}}};
}

ResultTrio FlowResultPage::trioOf(int resultItem) const {
    for (const ResultTrio& r : trios())
        if (r.field->tag() == resultItem)
            return r;
    return trios()[0];
}

void FlowResultPage::build(QWidget* bottom) {
    const RowColumns cols{kResLabelX, kResFieldX, kResUnitX, kResFieldWidth};
    // Designed one above the other; every result but S shows on the first
    // line, S on the second (see the stacking below).
    const auto rows = AddNumberRows(
        bottom, cols, kResTop,
        {{"LblRes_Q", 800130010, "Flow Q", "EdtRes_Q", item::ResQ, "BtnRes_Q"},
         {"LblRes_P1", 800130013, "Upstream pressure P1", "EdtRes_P1", item::ResP1, "BtnRes_P1"},
         {"LblRes_C", 800130011, "Sonic conductance C", "EdtRes_C", item::ResC, "BtnRes_C"},
         {"LblRes_S", 800130012, "Effective area S", "EdtRes_S", item::ResS, "BtnRes_S"},
         {"LblRes_P2", 800130014, "Downstream pressure P2", "EdtRes_P2", item::ResP2, "BtnRes_P2"}});
    w_.LblRes_Q = rows[0].label, w_.EdtRes_Q = rows[0].field, w_.BtnRes_Q = rows[0].unit;
    w_.LblRes_P1 = rows[1].label, w_.EdtRes_P1 = rows[1].field, w_.BtnRes_P1 = rows[1].unit;
    w_.LblRes_C = rows[2].label, w_.EdtRes_C = rows[2].field, w_.BtnRes_C = rows[2].unit;
    w_.LblRes_S = rows[3].label, w_.EdtRes_S = rows[3].field, w_.BtnRes_S = rows[3].unit;
    w_.LblRes_P2 = rows[4].label, w_.EdtRes_P2 = rows[4].field, w_.BtnRes_P2 = rows[4].unit;
    for (const ResultTrio& r : trios()) {
        r.field->setReadOnly(true);
        r.field->setColor(ui::clYellow);
    }
    // Stacked so that every result shows at one place: C on the first line
    // (the Q trio's), S on the second (the P1 trio's), then P1 and P2 on the first.
    auto place = [](const ResultTrio& to, const ResultTrio& from) {
        to.label->setBounds(from.label->left(), from.label->top(), to.label->width(), to.label->height());
        to.field->setBounds(from.field->left(), from.field->top(), from.field->width(), from.field->height());
        to.unit->setBounds(from.unit->left(), from.unit->top(), to.unit->width(), to.unit->height());
    };
    const ResultTrio q = trioOf(item::ResQ), p1 = trioOf(item::ResP1);
    place(trioOf(item::ResC), q);
    place(trioOf(item::ResS), p1);
    place(p1, q);
    place(trioOf(item::ResP2), q);
    resQField_ = w_.EdtRes_Q->geometry();
    resQUnit_ = w_.BtnRes_Q->geometry();

    // The choked-flow display: "-0.1" at the Q field's place, "----" after it.
    w_.redt1 = NumberField(bottom, "redt1", 0, kResFieldX, kResTop, kResFieldWidth);
    w_.redt1->setReadOnly(true);
    w_.redt1->setColor(ui::clYellow);
    w_.redt1->setText(Q("-0.1"));
    w_.redt1->setVisible(false);
    w_.lbl1 = Label(bottom, "lbl1", 0, Q("----"), kResUnitX, kResTop + 3);
    w_.lbl1->setVisible(false);

    w_.labVersion = Label(bottom, "labVersion", 0, QString(), kResLabelX, 176);
    w_.labVersion->setFontColor(ui::clGray);
}

void FlowResultPage::show(Target t) {
    const std::vector<int> shown = ResultItems(t);
    for (const ResultTrio& r : trios()) {
        const bool on = std::find(shown.begin(), shown.end(), r.field->tag()) != shown.end();
        for (ui::Component* c : std::initializer_list<ui::Component*>{r.label, r.field, r.unit}) {
            if (on)
                frame::ShowInputControl(c);
            else
                frame::HideInputControl(c);
        }
    }
}

void FlowResultPage::placeP2AtQ() {
    w_.EdtRes_P2->setBounds(resQField_.x(), resQField_.y(), resQField_.width(), resQField_.height());
    w_.BtnRes_P2->setBounds(resQUnit_.x(), resQUnit_.y(), w_.BtnRes_P2->width(), w_.BtnRes_P2->height());
}

void FlowResultPage::clear(frame::TUnitControl* units) {
    for (const ResultTrio& r : trios()) {
        r.field->setText(QStringLiteral("0"));
        if (units)
            units->ClearValue(r.field->tag());
    }
    w_.redt1->setVisible(false);
    w_.lbl1->setVisible(false);
    placeP2AtQ();
}

void FlowResultPage::showChoked(bool choked, const QString& vacuum) {
    w_.redt1->setVisible(choked);
    w_.lbl1->setVisible(choked);
    if (!choked) {
        placeP2AtQ();
        return;
    }
    // "-0.1", "----", the solved P2 and its unit: every downstream pressure
    // from vacuum up to the solved one gives the flow.
    w_.redt1->setText(vacuum);
    const int x = w_.lbl1->left() + 34;
    w_.EdtRes_P2->setBounds(x, resQField_.y(), resQField_.width(), resQField_.height());
    w_.BtnRes_P2->setBounds(x + resQField_.width() + 6, resQUnit_.y(), w_.BtnRes_P2->width(), w_.BtnRes_P2->height());
}

}  // namespace vrx::flow
