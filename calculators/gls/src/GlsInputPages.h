#pragma once
// The three input pages of the GLS window (gas, liquid, steam): each with
// its mode radios and, for gas and liquid, its medium on the left and its
// input rows on the right. Builds them into the window's controls and
// answers what they hold: the checked mode, a page's medium list and its
// G and Av fields.
#include "GlsRules.h"
#include "ui/Controls.h"

#include <initializer_list>
#include <vector>

namespace vrx::gls {

class TGLSForm;

class GlsInputPages {
public:
    explicit GlsInputPages(TGLSForm& window) : w_(window) {}

    void buildGas(QWidget* page);
    void buildLiquid(QWidget* page);
    void buildSteam(QWidget* page);

    // The mode of a page's checked radio (its first mode when none is).
    int checkedMode(Page page) const;
    ui::TComboBox* mediumList(Page page) const;
    // The gas and liquid lists as wide as their longest medium needs, up
    // to their clear buttons (once filled in the window's language).
    void fitMediumLists();
    ui::TRichEdit* gField(Page page) const;
    ui::TRichEdit* avField(Page page) const;
    // Every mode radio of the three pages.
    std::vector<ui::TRadioButton*> modeRadios() const;

private:
    TGLSForm& w_;

    struct ModeRadio {
        const char* name;
        int tag;
        const char* caption;
    };
    struct RowSpec {
        const char* label;
        int tag;
        const char* caption;
        const char* field;
        int item;
        const char* unit = nullptr;
        const char* unitCaption = nullptr;
    };
    std::vector<ui::TRadioButton*> radiosOf(Page page) const;
    // The mode radios of a page under its heading, each applying its mode.
    std::vector<ui::TRadioButton*> addModes(QWidget* page, Page which, ui::TLabel*& heading,
                                            std::initializer_list<ModeRadio> radios);
    // The medium's label, list and clear button.
    void addMedium(QWidget* page, Page which, ui::TLabel*& label, ui::TComboBox*& list, ui::TSpeedButton*& clear);
    // An input row: caption, field and unit label.
    ui::TRichEdit* addRow(QWidget* page, int row, const RowSpec& spec, ui::TLabel** label, ui::TLabel** unit = nullptr);
};

}  // namespace vrx::gls
