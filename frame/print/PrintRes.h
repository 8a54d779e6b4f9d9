#pragma once
// The report form every calculator fills: a form holding one report
// (QuickRep1) whose bands and elements each calculator lays out itself.
// The frame's part is its creation: the form is localised like a window.
#include "FrameExport.h"
#include "report/Report.h"
#include "ui/Form.h"

#include <QStringList>

namespace vrx::frame {

class VRX_FRAME_EXPORT TPrintResForm : public ui::TForm {
    Q_OBJECT
public:
    // A calculator's layout builds its bands on QuickRep1 and then calls
    // doCreate(), which runs FormCreate.
    explicit TPrintResForm(QWidget* parent = nullptr);

    report::TQuickRep* QuickRep1;

    // Localises the report's elements (form number 8888, the data module's
    // QryTemp, the current language, no mouse-move handler).
    void FormCreate();
    // The same again when the current language is not the one the form
    // was localised in (a form kept between fillings outlives a switch).
    void Localize();
    // Empties the caption of every report label.
    void ClearReportLabels();

private:
    QString localizedIn_;
};

// Lines as one comma-separated text: a line that is empty or holds a
// blank, a control character, a comma or a double quote is enclosed in
// double quotes, its quotes doubled.
VRX_FRAME_EXPORT QString CommaText(const QStringList& lines);

}  // namespace vrx::frame
