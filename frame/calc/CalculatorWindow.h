#pragma once
// The base of every calculator window with unit items and history files.
// It owns what each of them repeats: creation (settings, data module,
// message texts), showing (localisation, font layout, the unit items of
// the calculator with their unit choices from "Index.ini", the last inputs
// from "FormInfo.ini", a case handed over in "History.ini"), activation
// (hiding the main window), closing (unit choices, unless the calculator
// keeps none, and inputs saved as they stand), checking inputs with the first bad one focused, message boxes,
// reset, and history save and open. A calculator window derives from
// TCalculatorWindow<one of the calculator frames>, declares itself with a
// CalculatorDecl and overrides the hooks of CalculatorHooks that are its own;
// it is then its layout, its wiring and its own rules.
#include "FrameExport.h"
#include "CalcformFrame.h"
#include "EngineFailures.h"
#include "persist/FormInfo.h"
#include "persist/HistoryFiles.h"
#include "locale/MainDB.h"
#include "ui/Dialogs.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace vrx::ui {
class TRichEdit;
}

namespace vrx::frame {

class TUnitControl;
struct TMyItem;

// What a calculator says about itself.
struct CalculatorDecl {
    int number = 0;                  // unit-item category, history extension, "Index.ini" prefix
    const char* formName = "";       // the window's name: its section in "FormInfo.ini"
    bool historyHasPart = false;     // its history files end with a part of its own
    bool keepsUnitChoices = true;    // its unit choices live on in "Index.ini"
};

// Where restored inputs came from.
enum class RestoredFrom { FormInfo, History };

// The calculator's own steps; every hook has a default that does nothing.
class CalculatorHooks {
public:
    virtual ~CalculatorHooks() = default;
    // The data module of the window, made before anything else: none (the
    // default) for the frame's own on "Vrx.mdb", which needs "System.ini".
    // A module that chooses its database itself lets the window work
    // without that file.
    virtual std::unique_ptr<TVrxDataModule> calcDataModule() { return nullptr; }
    // Created: the calculator's records, pictures, version text.
    virtual void calcCreated() {}
    // Localised: fill the lists from the database; false stops the showing.
    virtual bool calcLocalized() { return true; }
    // Before the unit items are loaded: result-unit items, grid headers.
    virtual void calcShowing() {}
    // The items are loaded, not yet bound: results (MarkResult), aliases,
    // limits of its own.
    virtual void calcItemsLoaded() {}
    // The inputs were set to their defaults (`full`: at showing, with the
    // items just loaded and bound; else the user's Reset).
    virtual void calcInputsReset(bool full) { (void)full; }
    // Inputs were restored into the controls (unit limits converted): replay
    // the switches they imply. From History, also recalculate; `part` is
    // the history file's part (files with a part only).
    virtual void calcInputsRestored(RestoredFrom from, const QByteArray& part) {
        (void)from;
        (void)part;
    }
    // Before a history case is applied: empty when the calculator can take
    // the case's own keys and `part` (files with a part only) whole, else
    // what is wrong; a refused case changes nothing.
    virtual QString calcCaseFault(const SavedSection& section, const QByteArray& part) {
        (void)section;
        (void)part;
        return {};
    }
    // The keys and grid columns of the calculator's own that a saved case
    // (a history file's, or the window's remembered inputs) holds, their
    // kinds and bounds: checked before anything of a case is applied.
    virtual CaseKeys calcCaseKeys(RestoredFrom from) {
        (void)from;
        return {};
    }
    // The showing is complete (`fromHistory`: a handed-over case was replayed).
    virtual void calcShown(bool fromHistory) { (void)fromHistory; }
    // Closing, after the inputs were saved: the calculator's own files and records.
    virtual void calcClosing() {}
    // What a history file carries besides the window's controls.
    virtual HistoryExtras calcHistoryExtras() { return {}; }
    // What the window's section of "FormInfo.ini" carries besides its
    // controls: "key=value" lines of the calculator's own state.
    virtual QStringList calcFormInfoKeyLines() { return {}; }
    // Whether the showing restores the last inputs from "FormInfo.ini" and
    // the closing writes them there (a window opened to hand a value back
    // to another calculator may do neither).
    virtual bool calcRestoresInputs() { return true; }
    virtual bool calcSavesInputs() { return true; }
};

// The lifecycle itself, widget-free but for the window it serves.
// The page buttons that do the same in every calculator; any may be left
// out (the window wires a button with steps of its own itself).
struct PageButtons {
    ui::Control* reset = nullptr;  // asks, then every input to its default
    ui::Control* save = nullptr;   // writes a history file
    ui::Control* open = nullptr;   // opens a history file and replays it
    ui::Control* close = nullptr;  // closes the window
};

class VRX_FRAME_EXPORT CalculatorCore {
public:
    CalculatorCore(TfrmVrxMainformFrame& window, CalculatorHooks& hooks, const CalculatorDecl& decl);
    ~CalculatorCore();

    void create();
    void show();
    void activate();
    void close();

    const CalculatorDecl& decl() const { return decl_; }
    // Settings and texts were found: the window can work.
    bool usable() const { return usable_; }
    // The database could not be read at creation: the window has said so
    // and is not to be shown.
    bool refused() const { return refused_; }
    // Present from showing to closing.
    TUnitControl* units() const { return units_.get(); }
    TVrxDataModule* data() const;

    // Every active input valid; else the first bad one has shown its message
    // and has the focus (its pages brought to the front), and false.
    bool checkInputs();
    // The same for exactly these items.
    bool checkItems(const std::vector<int>& items);
    // checkInputs, and when every input passes, all of them taken into the
    // calculation unit (TUnitControl::TakeInputs).
    bool takeInputs();
    // Message boxes with the window's title and button captions.
    int message(const QString& id, ui::TMsgDlgType type, ui::TMsgDlgButtons buttons);
    int messageText(const QString& text, ui::TMsgDlgType type, ui::TMsgDlgButtons buttons);
    // The engine refused the calculation asked for: its status code, and
    // why in the user's words where values within the limits reach it, as
    // a warning.
    void engineFailed(EngineCalculation calculation, int32_t code);
    // "R_MSG0002"; on Yes every input back to its default.
    void askReset();
    void saveHistory();
    // Opens a history file and replays it; false when nothing was restored.
    bool openHistory();
    // The section inputs were last restored from (the window's section of
    // "FormInfo.ini", or the case's [History] section while it is being
    // restored), for the calculator's own keys.
    SavedSection restoredSection(RestoredFrom from) const;
    // Wires the buttons to the steps above and to closing the window.
    void wirePageButtons(const PageButtons& buttons);

private:
    TfrmVrxMainformFrame& window_;
    CalculatorHooks& hooks_;
    CalculatorDecl decl_;
    bool usable_ = false;
    bool refused_ = false;
    QString msgTitle_, msgButtons_;
    std::unique_ptr<TUnitControl> units_;
    std::unique_ptr<FormItemStore> itemStore_;  // the persistence's view of units_

    bool restoreFormInfo();
    bool restoreHandedOverCase();
    void afterRestore(RestoredFrom from, const QByteArray& part);
    // Applies the case being restored whole, or tells why not (`file`: the
    // file the user chose, named in the message) and changes nothing.
    bool restoreCase(const QByteArray& part, const QString& file);
    void closeLater();
    void refuseUnreadable();
    void makeUnits(TVrxDataModule& dm);
    void dropUnits();
};

// The base class: Frame is TfrmVrxCalcformFrame, TfrmVrxCalcformFrame2 or
// TfrmVrxCalcformFrame3. The most derived class still calls doCreate() at
// the end of its constructor, as every frame window does.
template <class Frame>
class TCalculatorWindow : public Frame, public CalculatorHooks {
public:
    explicit TCalculatorWindow(const CalculatorDecl& decl, QWidget* parent = nullptr)
        : Frame(parent), core_(*this, *this, decl) {
        this->setObjectName(QString::fromLatin1(decl.formName));
    }

    void FormCreate() override {
        Frame::FormCreate();
        core_.create();
    }
    void FormShow() override {
        Frame::FormShow();
        core_.show();
    }
    bool refusesToOpen() const override { return core_.refused(); }
    void FormActivate() override {
        Frame::FormActivate();
        core_.activate();
    }
    void FormClose(ui::TCloseAction& action) override {
        Frame::FormClose(action);
        core_.close();
    }

protected:
    CalculatorCore& calc() { return core_; }
    const CalculatorCore& calc() const { return core_; }
    TUnitControl* units() const { return core_.units(); }
    // The (localised) caption of one of the window's controls, hidden
    // captions included; empty when there is no such control.
    QString captionOf(const QString& name) const {
        const ui::Component* c = this->findComponent(name);
        return c ? c->caption() : QString();
    }
    QString captionOf(const char* name) const { return captionOf(QString::fromLatin1(name)); }

private:
    CalculatorCore core_;
};

}  // namespace vrx::frame
