#pragma once
// The result page of the tank charge window: the pressure chart (Chart1),
// the result grid with a unit per pressure row (StringGridResult under
// SG_HeadResult), the summary of the inputs (StringGridInput), the view
// point and the page's buttons. It shows the last successful calculation.
#include "ChargeReport.h"
#include "ChargeRules.h"
#include "ChargeViewPoint.h"
#include "layout/ResultGrid.h"
#include "chart/XYChart.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <QObject>
#include <array>
#include <memory>

namespace vrx::db {
class Query;
}
namespace vrx::frame {
class CalculatorCore;
class SavedSection;
class TSkinButton;
class TUnitControl;
}  // namespace vrx::frame

namespace vrx::charge {

class TankCase;

class ChargeResultPage : public QObject {
    Q_OBJECT
public:
    // Built on `page` of `window`, whose controls name the inputs and
    // captions; the results are read from `tank`.
    ChargeResultPage(QWidget* page, ui::TForm& window, frame::CalculatorCore& core, TankCase& tank);
    ~ChargeResultPage() override;

    ui::TXYChart* Chart1;
    ui::TStringGrid *SG_HeadResult, *StringGridResult, *StringGridInput;
    ui::TLabel *LblResult, *LblInputItem;
    frame::TSkinButton *BtnReturn, *BtnPrint, *BtnSave, *SkinButton1, *SkinButton2;
    ChargeViewPoint& view() { return *view_; }

    // The window's unit controller, pop-up menu and scratch query, from its
    // showing to its closing (null: no unit menus).
    void attach(frame::TUnitControl* units, ui::TPopupMenu* menu, db::Query* query);
    // What a saved case and the remembered inputs keep of the rows: the
    // unit chosen for each, by its number ("key=value" lines).
    QStringList savedUnitLines() const;
    // The units a restored case (its cells restored, `saved` its section)
    // gives the rows, for the calculations that follow.
    void takeSavedUnits(const frame::SavedSection& saved);
    // A calculation of `mode` with `choices` succeeded: the chart.
    void drawCalculation(Mode mode, const Choices& choices);
    // Then the summary, the result rows and the view point.
    void fillCalculation();

    // The last calculation as the report prints it.
    ResultSheet sheet(const QString& subTitle) const;
    QImage chartPicture(const QSize& size, qreal scale = 1);

private:
    ui::TForm& window_;
    TankCase& tank_;
    frame::TUnitControl* units_ = nullptr;
    std::unique_ptr<ChargeViewPoint> view_;
    Mode mode_ = Mode::Charge;  // of the calculation shown
    Choices choices_;
    // The result rows: values kept in MPa and s, shown in the unit chosen.
    frame::ResultGrid* results_ = nullptr;
    // The unit chosen for each row that shows pressures; it stays for
    // later calculations. Named as the unit menus name it (the design's
    // names until the window's unit controller is attached).
    struct RowUnit {
        int unit = kPressureUnit;
        QString name = QStringLiteral("MPa(G)");
    };
    std::array<RowUnit, 4> rowUnits_;
    QString secondName_ = QStringLiteral("s");

    QString caption(const char* name) const;
    void buildHiddenCaptions(QWidget* page);
    void buildChart(QWidget* page);
    void buildResultGrid(QWidget* page);
    void buildInputGrid(QWidget* page);
    void buildButtons(QWidget* page);

    void fillInputSummary();
    void fillResultGrid();
    void fitUnitColumn();
};

}  // namespace vrx::charge
