#pragma once
// The print dialog of a calculator whose report takes its titles from the
// dialog: the print dialog base with the three texts of the report (page
// title, input and result section titles; localised by their tags, never
// shown) and its showing (localised, laid out for the font size, titled
// with the page title, centred). A library keeps one such dialog and one
// report form between showings (KeptUntilExit).
#include "FrmPrintSave.h"

#include <QCoreApplication>
#include <QPointer>

namespace vrx::frame {

class TReportPrintDialog : public TFrmPrintSave {
    Q_OBJECT
public:
    // `name`: the dialog's name. A derived dialog adds its controls and
    // then calls doCreate().
    explicit TReportPrintDialog(const char* name, QWidget* parent = nullptr);

    ui::TLabel *lblInput, *lblOutput, *lblRepTtile;

    void FormShow();
};

// The library's one object of class T, made on first use and freed when
// the application ends (a dialog or report form kept between showings).
template <class T>
T& KeptUntilExit() {
    static QPointer<T> kept;
    if (!kept) {
        kept = new T();
        qAddPostRoutine([] { delete kept.data(); });
    }
    return *kept;
}

}  // namespace vrx::frame
