/*
 * Builds the Pattern radios and the Number spin box in the edit panel and forwards their changes
 * to two callbacks. The pattern reads as Parallel only when that radio is checked; otherwise it is
 * Series.
 */
#include "PatternPanel.h"

#include "layout/Buttons.h"
#include "layout/Layout.h"

namespace vrx::composition {

using namespace frame::layout;

PatternPanel::PatternPanel(QWidget* edit) {
    LbLPattern = Label(edit, "LbLPattern", 800140010, Q("Pattern"), 12, 32);
    LbLPattern->setFontStyle(true, false, false);
    QWidget* patterns = Panel(edit, "PnlPattern", {12, 52, 160, 56}, colour::EditPanel, ui::TBevelCut::bvNone)->qwidget();
    RbSeries = Radio(patterns, "RbSeries", 800140011, Q("Series"), 4, 4, 152);
    RbParallel = Radio(patterns, "RbParallel", 800140012, Q("Parallel"), 4, 30, 152);
    LblNumber = Label(edit, "LblNumber", 800140016, Q("Number"), 12, 124);
    LblNumber->setFontStyle(true, false, false);
    SpdNumber = new ui::TSpinEdit(edit, QStringLiteral("SpdNumber"));
    SpdNumber->setBounds(16, 146, 70, 24);
    SpdNumber->setMinValue(1);
    SpdNumber->setMaxValue(kMaxParts);
    // The starting value of 2 is set before wire, so it does not reach countChanged.
    SpdNumber->setValue(2);
    // Since typing is off, the count changes only through the spin arrows or setCount.
    SpdNumber->setTypable(false);
}

void PatternPanel::wire(const std::function<void()>& patternChosen, const std::function<void()>& countChanged) {
    RbSeries->OnClick = [patternChosen](ui::Component*) { patternChosen(); };
    RbParallel->OnClick = [patternChosen](ui::Component*) { patternChosen(); };
    SpdNumber->OnChange = [countChanged](ui::Component*) { countChanged(); };
}

Pattern PatternPanel::pattern() const { return RbParallel->checked() ? Pattern::Parallel : Pattern::Series; }

void PatternPanel::setPattern(Pattern pattern) {
    (pattern == Pattern::Parallel ? RbParallel : RbSeries)->setChecked(true);
}

int PatternPanel::count() const { return SpdNumber->value(); }

void PatternPanel::setCount(int count) { SpdNumber->setValue(count); }

QString PatternPanel::patternLine() const {
    // Example: the captions "Pattern" and "Series" give "Pattern:Series", with no space after the
    // colon.
    return LbLPattern->caption() + u':' + (RbParallel->checked() ? RbParallel : RbSeries)->caption();
}

// Example: a count of 3 gives "Number:3".
QString PatternPanel::numberLine() const { return LblNumber->caption() + u':' + QString::number(SpdNumber->value()); }

}  // namespace vrx::composition
