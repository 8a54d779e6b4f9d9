// The unit controller's checks of what was typed: numbers within the
// item's limits, a message naming the field for the first that fails.
#include "UnitControl.h"

#include "UnitNumbers.h"
#include "UnitInputs.h"
#include "locale/TextHelpers.h"
#include "os/NumberText.h"
#include "ui/Controls.h"

#include <QPointer>

namespace vrx::frame {

namespace {

// Clears the controller's checking flag when a check ends, unless a message
// box of the check let the window close and free the controller.
struct CheckingFlag {
    QPointer<QObject> owner;
    bool* flag;
    ~CheckingFlag() {
        if (owner)
            *flag = false;
    }
};

}  // namespace

bool TUnitControl::validateItem(int item, int& reason) {
    TMyItem* e = entry(item);
    if (!e)
        return true;
    const QString text = InputText(e->Input);
    e->LastTypedText = text;
    // A text the controller wrote stands for the exact value behind it.
    const bool untouched = !e->ShownText.isEmpty() && text == e->ShownText;
    double x = e->CurValue;
    if (!untouched && !os::TryStrToFloat(text, x)) {
        reason = 1;
        return false;
    }
    if (WithinLimits(x, e->CurMin, e->CurMax)) {
        // What the user typed stays as typed: the field shows the value
        // that is used, never a rounded stand-in of it.
        if (!untouched)
            takeTyped(*e, text, x);
        return true;
    }
    reason = 2;
    return false;
}

int TUnitControl::CheckInputs(const QString& itemList) {
    checking_ = true;
    const CheckingFlag done{this, &checking_};

    if (!itemList.isEmpty()) {
        for (const QString& part : itemList.split(u',')) {
            int n = 0;
            if (!os::TryStrToInt(part.trimmed(), n))
                continue;
            TMyItem* e = entry(n);
            if (!e)
                continue;
            e->Active = true;
            if (InputText(e->Input).isEmpty())
                e->Active = false;
        }
    }
    // A disabled field (its own Enabled flag, whatever its parents are) is
    // passed over but stays active: whatever enables it again, with or
    // without the controller, brings it back into the check, so what is
    // typed into it then is taken.
    std::vector<int> active;
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
        const TMyItem& e = items_[static_cast<size_t>(i)];
        if (!e.IsResult && e.Input && e.Active && !e.Input->testAttribute(Qt::WA_ForceDisabled))
            active.push_back(i);
    }
    return checkList(active);
}

// Every message names its field; limits are shown as values are.
QString TUnitControl::notANumberText(const TMyItem& e, const QString& text) const {
    return e.ItemName + QStringLiteral(": ") + QuotedTyped(text) + InvalidNumberText;
}

QString TUnitControl::rangeText(const TMyItem& e, double min, double max) const {
    return e.ItemName + LimitsText(min, max, e.Decimals);
}

QString TUnitControl::CheckText(int item, const QString& text, bool inCalculationUnit, double& value) const {
    const TMyItem* e = Item(item);
    if (!e)
        return {};
    if (!os::TryStrToFloat(text.trimmed(), value))
        return notANumberText(*e, text);
    const double min = inCalculationUnit ? e->Min : e->CurMin;
    const double max = inCalculationUnit ? e->Max : e->CurMax;
    return WithinLimits(value, min, max) ? QString() : rangeText(*e, min, max);
}

int TUnitControl::CheckItems(const std::vector<int>& items) {
    checking_ = true;
    const CheckingFlag done{this, &checking_};
    std::vector<int> inputs;
    for (int i : items)
        if (const TMyItem* e = Item(i); e && !e->IsResult && e->Input)
            inputs.push_back(i);
    return checkList(inputs);
}

int TUnitControl::checkList(const std::vector<int>& items) {
    for (int i : items) {
        TMyItem& e = items_[static_cast<size_t>(i)];
        int reason = 0;
        const bool passed = validateItem(i, reason);
        validationPassed_ = passed;
        if (passed)
            continue;
        const QString message = reason == 1 ? notANumberText(e, e.LastTypedText) : rangeText(e, e.CurMin, e.CurMax);
        // The field keeps what was typed, selected, while the message is read.
        if (e.Input) {
            ValidateOnEnter = false;
            ui::RevealAndFocus(e.Input);
            ValidateOnEnter = true;
            SelectAllOf(e.Input);
        }
        const QPointer<TUnitControl> self(this);
        ShowLocalizedMessageDlg(message, ui::TMsgDlgType::mtWarning, ui::mbOK);
        // The box runs its own event loop: the window may have been closed
        // meanwhile, this controller with it; else look the item up again.
        if (!self)
            return i;
        if (TMyItem* again = entry(i); again && again->Input) {
            if (reason == 2)
                SetInputText(again->Input, DisplayText(again->CurDef, again->Decimals, kShownSignificant));
            ValidateOnEnter = false;
            ui::RevealAndFocus(again->Input);
            ValidateOnEnter = true;
        }
        return i;
    }
    return -1;
}

}  // namespace vrx::frame
