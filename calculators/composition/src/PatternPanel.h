#pragma once
// The pattern and the number of parts in the right column of the
// composition window: Series or Parallel, and the spin box of how many
// parts are in use (1 to 10, never typed).
#include "CompositionRules.h"
#include "ui/Controls.h"

#include <functional>

namespace vrx::composition {

class PatternPanel {
public:
    // Laid out in the edit panel `edit`.
    explicit PatternPanel(QWidget* edit);

    // `patternChosen` runs when either pattern is clicked, `countChanged`
    // when the number changes (also when the window sets it).
    void wire(const std::function<void()>& patternChosen, const std::function<void()>& countChanged);

    Pattern pattern() const;
    void setPattern(Pattern pattern);
    int count() const;
    void setCount(int count);

    // "Pattern:Series", "Number:3" as the report prints them.
    QString patternLine() const;
    QString numberLine() const;

private:
    ui::TLabel *LbLPattern, *LblNumber;
    ui::TRadioButton *RbSeries, *RbParallel;
    ui::TSpinEdit* SpdNumber;
};

}  // namespace vrx::composition
