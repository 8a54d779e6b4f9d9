#pragma once
// The report form of both piping calculators (one A4 page): a page header
// with the title, the moment of printing and the line of title,
// registrant and date; a detail band with the calculator's name, its
// inputs in two columns under their headings, the three circuit pictures
// side by side, the chart and the two result tables; a page footer with
// the comment and the version. Each calculator gives the grouping of its
// input labels; the report is the same otherwise.
#include "PipingReport.h"
#include "print/PrintRes.h"

#include <QImage>
#include <array>

namespace vrx::report {
class TQRBand;
class TQRImage;
class TQRLabel;
class TQRShape;
class TQRSysData;
}  // namespace vrx::report

namespace vrx::piping {

class TPipingReportForm : public frame::TPrintResForm {
    Q_OBJECT
public:
    explicit TPipingReportForm(const ReportLayout& layout, QWidget* parent = nullptr);

    report::TQRBand *PageHeaderBand1, *DetailBand1, *PageFooterBand1;
    report::TQRLabel *LblPageTile, *LblTitle, *LblRegistrant, *LblDate;
    report::TQRSysData* QRSysData1;
    report::TQRLabel *LblModalName, *LblInputTitle, *LblResultTitle, *labVersion;
    // QRImage1 .. QRImage3: the circuit; QRImage4: the chart (index 0 unused).
    std::array<report::TQRImage*, 5> QRImage{};
    // QRLabel1 .. QRLabel87 as far as the report uses them (index 0 unused).
    std::array<report::TQRLabel*, kReportLabels> QRLabel{};

    // Every label emptied, then the texts and pictures.
    void fill(const PipingReportTexts& texts, const std::array<QImage, 3>& circuit, const QImage& chart);

private:
    report::TQRLabel* label(int number, int x, int y, int width);
    void buildPageHeader();
    // The detail band's parts from the top down; each returns where the
    // next one may start.
    int buildInputs(const ReportLayout& layout);
    int buildCircuit(int top);
    int buildResults(int top);
    void buildPageFooter();
    // The result tables' columns as their texts need.
    void fitResultTables();

    // A cell of a result table: its frame and its text (none in the
    // header's first cell).
    struct TableCell {
        report::TQRShape* frame = nullptr;
        report::TQRLabel* text = nullptr;
    };
    std::array<std::array<TableCell, 4>, 6> table1_{};
    std::array<std::array<TableCell, 3>, 3> table2_{};
};

}  // namespace vrx::piping
