#pragma once
// The splash window: a picture and a gauge that fills in 100 ticks of
// 10 ms, then shows the main window and closes.
#include "ui/Controls.h"
#include "ui/Form.h"

#include <QProgressBar>
#include <QTimer>

namespace vrx::mainprog {

class SingleInstance;

class TfrmLogin : public ui::TForm {
    Q_OBJECT
public:
    // The create handler: the program folder, the first-run language and
    // the single-instance guard (`instance`).
    TfrmLogin(SingleInstance& instance, QWidget* parent = nullptr);

    // False when another program runs on the folder; it has been asked to
    // raise its window, or the user was told which one runs.
    bool firstInstance() const { return firstInstance_; }
    // Starts the gauge; at its end `mainWindow` is shown and the splash closes.
    void start(QWidget* mainWindow);

    ui::TImage* imgLogin;
    QProgressBar* gueLogin;
    QTimer* tmLogin;

private:
    bool firstInstance_ = true;
    QWidget* mainWindow_ = nullptr;
    void tick();
};

}  // namespace vrx::mainprog
