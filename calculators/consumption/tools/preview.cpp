// Looks at the air-consumption window as a user sees it: opens it through
// the library's export over a stand-in main window, enters three systems
// and writes screenshots of the input and result pages into the folder
// given as the only argument. Run by hand under a real X server (Xvfb);
// VRX_PROGRAM_DIR names the program folder.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <cstdint>

extern "C" void ShowAirConsumptionCaclForm(uintptr_t host) noexcept;

namespace {

QWidget* Find(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name))
            return w;
        if (auto* c = w->findChild<QWidget*>(QLatin1String(name)))
            return c;
    }
    return nullptr;
}
void Type(const char* name, const char* text) {
    if (auto* e = qobject_cast<QTextEdit*>(Find(name)))
        e->setPlainText(QString::fromUtf8(text));
}
void Click(const char* name) {
    QWidget* w = Find(name);
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->click();
    else if (w)
        QMetaObject::invokeMethod(w, "click");
    QApplication::processEvents();
}
void Shot(const QString& file) {
    QApplication::processEvents();
    QApplication::primaryScreen()->grabWindow(0).save(file);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);
    QWidget host;
    host.setWindowTitle(QStringLiteral("4711"));
    host.setProperty("vrxHandle", QVariant::fromValue<qulonglong>(4711));
    host.resize(300, 200);
    host.show();
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible() && !b->buttons().isEmpty())
                b->buttons().first()->click();
    });
    boxes.start(20);
    QTimer::singleShot(800, [&] {
        Type("EdtNumber", "4");
        Type("EdtActuationg", "30");
        Click("BtnCalculation");
        Click("BtnReturn");
        if (auto* c = qobject_cast<QComboBox*>(Find("CmbNt0_Type"))) {
            c->setCurrentIndex(3);
            QMetaObject::invokeMethod(c, "activated", Q_ARG(int, 3));
        }
        QApplication::processEvents();
        Shot(out + "/input.png");
        Click("BtnCalculation");
        Click("BtnReturn");
        Click("BtnAirblow");
        Type("EdtNt3_NozzleDiameter", "1.5");
        Type("EdtNt3_BlowTime", "0.5");
        Click("BtnCalculation");
        QTimer::singleShot(500, [&] {
            Shot(out + "/result.png");
            Click("BtnReturn");
            Click("BtnAirgripper");
            QTimer::singleShot(300, [&] {
                Shot(out + "/gripper.png");
                Click("BtnMain");
            });
        });
    });
    ShowAirConsumptionCaclForm(4711);
    return 0;
}
