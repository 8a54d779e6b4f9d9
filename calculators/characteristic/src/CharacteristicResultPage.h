#pragma once
// The "Result" page of the characteristic window: the pressure results
// shared with the pipe selection calculator (chart and two grids), the
// summaries of the inputs, the circuit pictures as calculated, the list of
// the composed parts of all three pipes, and the page's buttons. It shows
// what it is given; the window wires it.
#include "calc/CalculatorWindow.h"
#include "CharacteristicRules.h"
#include "ResultPage.h"
#include "ShownInputs.h"

#include <QImage>
#include <QPixmap>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace vrx::charact {

class CharacteristicResultPage {
public:
    // The window's caption of a control by name (hidden captions included).
    using CaptionOf = std::function<QString(const char* name)>;
    struct Handlers {
        std::function<void()> back, print;
    };
    CharacteristicResultPage(QWidget* page, CaptionOf captionOf, const Handlers& handlers);
    ~CharacteristicResultPage();

    // Save, Display History and Main Menu, for the window's page buttons.
    frame::PageButtons pageButtons() const;

    // The window's unit controller, pop-up menu and scratch query, from its
    // showing to its closing: the result rows take their units from its
    // result items from `firstItem`.
    void attach(frame::TUnitControl* units, ui::TPopupMenu* menu, db::Query* query, int firstItem);
    void detach();
    // The result rows as a restored case left them, in the units they were
    // saved in (the values come from calculating again).
    void takeRestoredGrids(const frame::SavedSection& saved);
    // The result rows' keys for a history file (`values`) or "FormInfo.ini".
    QStringList savedLines(bool values);

    // The summaries of the inputs, grown into the room they have.
    void showInputs(const ShownInputs& inputs);
    // The parts of each composed pipe, a separator row before each pipe's.
    void showCompositions(const std::vector<std::vector<CompositionRow>>& composedPipes);
    // The engine's results for `endCount` end pipings, the first row
    // captioned `supplyCaption`.
    void showResults(const TUpperPipeOutRec& out, int endCount, const QString& supplyCaption);
    // Regulator, main pipe and branches as the input page shows them.
    void showCircuitPictures(const std::array<QPixmap, 3>& pictures);

    // What the report shows of the page.
    std::array<QImage, 3> circuitImages() const;
    QImage chartImage() const;
    piping::ResultTable table() const;

private:
    CaptionOf captionOf_;
    std::unique_ptr<piping::PressureResultPage> results_;
    ui::TStringGrid *circuitSummary_ = nullptr, *pipeSummary_ = nullptr, *nozzleSummary_ = nullptr;
    ui::TStringGrid* parts_ = nullptr;
    QWidget* picturePanel_ = nullptr;
    std::array<ui::TImage*, 3> pictures_{};
    frame::TSkinButton *save_ = nullptr, *history_ = nullptr, *mainMenu_ = nullptr;

    void buildSummaries(QWidget* page);
    void buildPartsList(QWidget* page);
    void fitSummaries();
};

}  // namespace vrx::charact
