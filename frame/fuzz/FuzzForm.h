#pragma once
// A calculator-like window for the frame's fuzz targets: one control of
// each kind that remembered inputs, history files and font layouts touch,
// with unit items behind the tagged inputs, in a QApplication of its own
// (offscreen). One window serves every input of a run (making one costs
// far more than a restore): each input finds it back in its design state.
#include "../tests/FormItemsForTests.h"
#include "db/Database.h"
#include "layout/ResultGrid.h"
#include "persist/FormInfo.h"
#include "testkit/FuzzSupport.h"
#include "testkit/VrxTestApp.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "units/UnitControl.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTabBar>
#include <QTextDocument>
#include <memory>
#include <vector>

namespace vrx::fuzz {

struct FuzzForm {
    ui::TForm form;
    ui::TLabel* label = nullptr;
    ui::TRichEdit* bore = nullptr;
    ui::TEdit* name = nullptr;
    ui::TComboBox* kind = nullptr;
    ui::TComboBox* simple = nullptr;
    ui::TStringGrid* grid = nullptr;
    ui::TPageControl* pages = nullptr;
    ui::TCheckBox* dry = nullptr;
    ui::TRadioButton* radio = nullptr;
    ui::TSpeedButton* buttons[2] = {};
    frame::testing::TestItemStore store;
    frame::testing::FormItemsScope scope{&store};
    // Whether the last input may have changed the window's inputs, its
    // layout: what it left alone the next input finds as it is. A target
    // that cannot tell leaves both set.
    bool inputsTouched = false, layoutTouched = false;

    FuzzForm() {
        form.setObjectName(QStringLiteral("frmFuzz"));
        // A window the program shows has its screen; one never shown would
        // look it up from its place at every font change.
        form.setScreen(QGuiApplication::primaryScreen());
        label = new ui::TLabel(&form, QStringLiteral("lblBore"));
        label->setTag(5);
        bore = new ui::TRichEdit(&form, QStringLiteral("edtBore"));
        bore->setTag(5);
        // Qt's undo history of each text set is nothing a reader touches.
        bore->document()->setUndoRedoEnabled(false);
        new ui::TLabel(&form, QStringLiteral("lblWide"));
        name = new ui::TEdit(&form, QStringLiteral("edtName"));
        dry = new ui::TCheckBox(&form, QStringLiteral("chkDry"));
        radio = new ui::TRadioButton(&form, QStringLiteral("rbA"));
        kind = new ui::TComboBox(&form, QStringLiteral("cmbKind"));
        kind->setStyle(ui::TComboBoxStyle::csDropDownList);
        kind->setItems({QStringLiteral("single"), QStringLiteral("double"), QStringLiteral("rotary")});
        simple = new ui::TComboBox(&form, QStringLiteral("cmbSimple"));
        simple->setStyle(ui::TComboBoxStyle::csSimple);
        simple->setTag(6);
        grid = new ui::TStringGrid(&form, QStringLiteral("grdList"));
        grid->setColCount(2);
        grid->setRowCount(3);
        pages = new ui::TPageControl(&form, QStringLiteral("pcMain"));
        new ui::TTabSheet(pages, QStringLiteral("tsInput"));
        new ui::TTabSheet(pages, QStringLiteral("tsResult"));
        buttons[0] = new ui::TSpeedButton(&form, QStringLiteral("sbtnA"));
        buttons[0]->setGroupIndex(1);
        buttons[1] = new ui::TSpeedButton(&form, QStringLiteral("sbtnB"));
        buttons[1]->setGroupIndex(1);
        new ui::TPanel(&form, QStringLiteral("pnlBack"));
        store.items[5].values = {1.5, 2, 10, 0.25};
        store.items[6].values = {7, 8, 9, 1};
        design_ = Design(*this);
    }

    // Back to the state it was made in, only where it differs (a restore
    // is a change of every control it names, and the design state is what
    // the next input must find, not what it makes the window do).
    void reset() {
        if (inputsTouched)
            resetInputs();
        if (inputsTouched || layoutTouched)
            resetLayout();
        inputsTouched = layoutTouched = true;
    }

    // The events an input posted (queued signals, layout requests) are
    // handled, as the window's event loop would before the next action;
    // left queued, they would pile up over a run.
    static void settle() { QCoreApplication::sendPostedEvents(); }

    // What any restore must leave: grids within their bounds.
    void checkBounds() const {
        READER_CHECK(grid->rowCount() >= 0 && grid->rowCount() <= frame::kMaxGridRows);
        READER_CHECK(grid->colCount() >= 0 && grid->colCount() <= frame::kMaxGridCols);
    }

private:
    void resetInputs() {
        store.items = design_.items;
        if (label->caption() != design_.caption)
            label->setCaption(design_.caption);
        bore->setText(design_.bore);  // sets nothing when it is so already
        if (name->getText() != design_.name)
            name->setText(design_.name);
        if (kind->itemIndex() != design_.kind)
            kind->setItemIndex(design_.kind);
        if (simple->text() != design_.simple)
            simple->setText(design_.simple);
        if (grid->rowCount() != design_.rows)
            grid->setRowCount(design_.rows);
        if (grid->colCount() != design_.cols)
            grid->setColCount(design_.cols);
        for (int c = 0; c < design_.cols; ++c)
            for (int r = 0; r < design_.rows; ++r)
                if (const QString& text = design_.cells[static_cast<size_t>(c * design_.rows + r)]; grid->cells(c, r) != text)
                    grid->setCells(c, r, text);
        if (pages->activePageIndex() != design_.page)
            pages->setActivePageIndex(design_.page);
        dry->setChecked(design_.dry);
        radio->setChecked(design_.radio);
        for (ui::TSpeedButton* b : buttons) {
            // Its group lets the last button down go up only so.
            const bool allowAllUp = b->allowAllUp();
            b->setAllowAllUp(true);
            b->setDown(false);
            b->setAllowAllUp(allowAllUp);
        }
        for (int b = 0; b < 2; ++b)
            if (design_.down[b])
                buttons[b]->setDown(true);
    }

    // A restore changes places and sizes too (a label fits its caption).
    void resetLayout() {
        // Only what differs: each font set is a change of every control in it.
        for (const Design::Shape& s : design_.shapes) {
            if (s.widget->geometry() != s.geometry)
                s.widget->setGeometry(s.geometry);
            const bool ownFont = s.widget->testAttribute(Qt::WA_SetFont);
            if (ownFont != s.ownFont || (ownFont && s.widget->font() != s.font))
                s.widget->setFont(s.ownFont ? s.font : QFont());
        }
        grid->setDefaultRowHeight(design_.rowHeight);
        for (int c = 0; c < grid->colCount() && c < static_cast<int>(design_.colWidths.size()); ++c)
            grid->setColWidths(c, design_.colWidths[static_cast<size_t>(c)]);
        pages->tabBar()->setStyleSheet(QString());
    }

    struct Design {
        struct Shape {
            QWidget* widget;
            QRect geometry;
            bool ownFont;
            QFont font;
        };
        std::map<int, frame::testing::TestItemStore::Item> items;
        QString caption, bore, name, simple;
        int kind = 0, rows = 0, cols = 0, page = 0;
        std::vector<QString> cells;  // by column
        bool dry = false, radio = false, down[2] = {};
        std::vector<Shape> shapes;
        int rowHeight = 0;
        std::vector<int> colWidths;

        Design() = default;
        explicit Design(FuzzForm& w)
            : items(w.store.items), caption(w.label->caption()), bore(w.bore->text()), name(w.name->getText()),
              simple(w.simple->text()), kind(w.kind->itemIndex()), rows(w.grid->rowCount()),
              cols(w.grid->colCount()), page(w.pages->activePageIndex()) {
            for (int c = 0; c < cols; ++c)
                for (int r = 0; r < rows; ++r)
                    cells.push_back(w.grid->cells(c, r));
            dry = w.dry->checked();
            radio = w.radio->checked();
            for (int b = 0; b < 2; ++b)
                down[b] = w.buttons[b]->down();
            std::vector<QWidget*> widgets{&w.form};
            for (ui::Component* c : w.form.components())
                if (auto* widget = qobject_cast<QWidget*>(c->object()))
                    widgets.push_back(widget);
            for (QWidget* widget : widgets)
                shapes.push_back({widget, widget->geometry(), widget->testAttribute(Qt::WA_SetFont), widget->font()});
            rowHeight = w.grid->defaultRowHeight();
            for (int c = 0; c < w.grid->colCount(); ++c)
                colWidths.push_back(w.grid->colWidths(c));
        }
    };
    Design design_;
};

// The results a case shows in the window's list, as a calculator binds
// them: a pressure (calculated in MPa(G), category 1000) in cells [0,1]
// and [0,2], its unit named in cell [1,1], the unit names those of the
// program database.
struct FuzzResults {
    static constexpr int kCategory = 1000;
    static constexpr int kBaseUnit = 0;
    db::Connection connection;
    db::Query query{&connection};
    std::unique_ptr<frame::TUnitControl> units;
    frame::ResultGrid grid;
    std::vector<frame::ResultGrid::Cell> cells;
    frame::ResultGrid::Cell unitCell;

    explicit FuzzResults(FuzzForm& w)
        : connection(db::Connection::MakeConnectionString(QStringLiteral(VRX_FUZZ_DATA_DIR "/Vrx.mdb"),
                                                          QStringLiteral(VRX_FUZZ_DATA_DIR "/Database.ini"))),
          cells{{w.grid, 0, 1}, {w.grid, 0, 2}}, unitCell{w.grid, 1, 1} {
        connection.open();
        auto* menu = new ui::TPopupMenu(&w.form, QStringLiteral("popResult"));
        units = std::make_unique<frame::TUnitControl>(menu, &query);
        grid.attach(units.get(), menu, &query);
    }

    // Before each case: the quantity as the window binds it, no value yet.
    void reset() {
        grid.removeAll();
        frame::ResultQuantity q;
        q.category = kCategory;
        q.baseUnit = q.unit = kBaseUnit;
        q.unitName = units->UnitName(kCategory, kBaseUnit, false);
        q.decimals = 3;
        grid.add(q, cells, unitCell);
    }
};

// The application and the program folder, once per process.
inline void StartFrame() {
    vrx::testing::EnsureApplication();
    Folder();
}

// The window of the run, in its design state.
inline FuzzForm& Window() {
    StartFrame();
    static FuzzForm* window = new FuzzForm;
    window->reset();
    return *window;
}

}  // namespace vrx::fuzz
