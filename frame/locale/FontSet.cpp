/*
 * Re-lays out a window from a per-font-size ini file instead of scaling it. chooseLayoutFile reads
 * BigFont from System.ini, records it and the chosen file in a process-wide state, and decides
 * whether a file is applied. applyLayout reads the form's section into a case-insensitive Layout,
 * sets the form's font and geometry, then hands each control to applyControl. FitControlsToFonts
 * always runs afterwards, so inputs are grown and labels centred using the fonts just set.
 * LastFontSetFile and LastBigFont only report what the last chooseLayoutFile stored.
 */
#include "FontSet.h"

#include "LoweredKeys.h"
#include "SystemSettings.h"
#include "os/AppPaths.h"
#include "os/IniFile.h"
#include "os/NumberText.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <QHash>
#include <QHeaderView>
#include <QTabBar>
#include <QTableView>
#include <QTreeView>
#include <optional>

namespace vrx::frame {

namespace {

// Written only by chooseLayoutFile and read by LastFontSetFile/LastBigFont; bigFont starts at 1,
// the same default BigFont has, and file stays empty until a System.ini-driven ApplyFontSet runs.
struct FontSetState {
    QString file;
    int bigFont = 1;
};

FontSetState& state() {
    static FontSetState s;
    return s;
}

// Classes whose font size alone the layout sets (and their descendants).
const char* const kFontOnlyClasses[] = {
    "TSkinButton", "TSpeedButtonEx", "TPanel", "TBitBtn", "TCheckBox", "TRadioButton", "TSpeedButton",
    "TButton", "TGroupBox", "TMemo", "TNotebook", "TEdit", "TDBText", "TComboBox", "TRichEdit",
    "TQuickRep", "TQRLabel", "TQRRichText", "TQRMemo", "TQRSysData", "TTabSheet", "TDateTimePicker",
    "TShellTreeView", "TDBMemo"};

// The window's section read once; keys without regard to case.
class Layout {
public:
    // Keys are lowered once here, so each get through FindLowered matches any case; when a key
    // appears twice, its first line wins.
    explicit Layout(const QStringList& keyValues) : values_(LoweredKeyValues(keyValues)) {}
    // The integer of the key; nothing when the key is missing.
    std::optional<int> get(const QString& key) const {
        if (const QString* value = FindLowered(values_, key))
            return os::StrToInt(*value);
        return std::nullopt;
    }

private:
    QHash<QString, QString> values_;
};

// The key is the control's name plus ".Font.Size", e.g. "Edit1.Font.Size"; without that key the
// control keeps its font.
void fontSize(const Layout& l, const QString& key, ui::Control* c) {
    if (auto v = l.get(key + QStringLiteral(".Font.Size")))
        c->setFontSize(*v);
}

// Labels are handled completely and return early. Every other control first gets its font size
// from the class list, then its class-specific keys, then Top, Left, Height and Width.
void applyControl(const Layout& l, ui::Component* comp, ui::Control* c) {
    const QString n = comp->name();
    auto get = [&](const char* suffix) { return l.get(n + QLatin1String(suffix)); };
    if (auto* label = dynamic_cast<ui::TLabel*>(c)) {
        fontSize(l, n, c);
        if (auto v = get(".Top"))
            c->setTop(*v);
        // An auto-sized label keeps its size; only its position comes from the file.
        if (!label->autoSize()) {
            if (auto v = get(".Height"))
                c->setHeight(*v);
            if (auto v = get(".Width"))
                c->setWidth(*v);
        }
        // Left is read after Width, so a right-aligned label is placed with its new width: Left
        // 300 and width 80 give left 220.
        if (auto v = get(".Left")) {
            // A right-aligned label is placed by its right edge.
            if (label->alignment() == ui::TAlignment::taRightJustify)
                c->setLeft(*v - c->width());
            else
                c->setLeft(*v);
        }
        return;
    }
    for (const char* cls : kFontOnlyClasses)
        if (comp->isA(cls)) {
            fontSize(l, n, c);
            break;
        }
    if (auto* grid = dynamic_cast<ui::TStringGrid*>(c)) {
        fontSize(l, n, c);
        if (auto v = get(".DefaultRowHeight"))
            grid->setDefaultRowHeight(*v);
        // The grid's column keys have no dot ("Grid1ColWidths[0]"), and only columns below the
        // current colCount are read.
        for (int i = 0; i < grid->colCount(); ++i)
            if (auto v = l.get(n + QStringLiteral("ColWidths[%1]").arg(i)))
                grid->setColWidths(i, *v);
    } else if (comp->isA("TDBGrid")) {
        fontSize(l, n, c);
        // Every column's title size is set on the one shared header, so the highest column index
        // that has a key decides the header font for all columns.
        if (auto* view = qobject_cast<QTableView*>(c->qwidget()))
            for (int i = 0; view->model() && i < view->model()->columnCount(); ++i) {
                if (auto v = l.get(n + QStringLiteral("Columns[%1].Title.Font.Size").arg(i))) {
                    QFont f = view->horizontalHeader()->font();
                    f.setPointSize(*v);
                    view->horizontalHeader()->setFont(f);
                }
                if (auto v = l.get(n + QStringLiteral("Columns[%1].Width").arg(i)))
                    view->setColumnWidth(i, *v);
            }
    } else if (comp->isA("TListView")) {
        fontSize(l, n, c);
        // The list view's key is "Column[i].Width", singular, unlike the DB grid's "Columns[i]".
        if (auto* view = qobject_cast<QTreeView*>(c->qwidget()))
            for (int i = 0; view->model() && i < view->model()->columnCount(); ++i)
                if (auto v = l.get(n + QStringLiteral("Column[%1].Width").arg(i)))
                    view->setColumnWidth(i, *v);
    } else if (auto* chart = dynamic_cast<ChartFontSizes*>(c)) {
        using P = ChartFontSizes::Part;
        // A chart takes no control font size, only these four title sizes, plus the general
        // geometry below.
        const std::pair<const char*, P> parts[] = {{".Title.Font.Size", P::Title},
                                                   {".LeftAxis.Title.Font.Size", P::LeftAxis},
                                                   {".RightAxis.Title.Font.Size", P::RightAxis},
                                                   {".BottomAxis.Title.Font.Size", P::BottomAxis}};
        for (auto [suffix, part] : parts)
            if (auto v = get(suffix))
                chart->setTitleFontSize(part, *v);
    } else if (auto* pages = dynamic_cast<ui::TPageControl*>(c)) {
        fontSize(l, n, c);
        // Tab size goes through a style sheet that replaces the tab bar's whole sheet; a size that
        // is not positive is left out. Example: height 24 and width 0 give "QTabBar::tab { height:
        // 24px;}".
        const auto h = get(".TabHeight"), w = get(".TabWidth");
        if (h || w) {
            QString css = QStringLiteral("QTabBar::tab {");
            if (h && *h > 0)
                css += QStringLiteral(" height: %1px;").arg(*h);
            if (w && *w > 0)
                css += QStringLiteral(" width: %1px;").arg(*w);
            pages->tabBar()->setStyleSheet(css + u'}');
        }
    }
    // Every non-label control ends here, grids, charts and page controls included.
    if (auto v = get(".Top"))
        c->setTop(*v);
    if (auto v = get(".Left"))
        c->setLeft(*v);
    if (auto v = get(".Height"))
        c->setHeight(*v);
    if (auto v = get(".Width"))
        c->setWidth(*v);
}

}  // namespace

namespace {

// The height a one-line input needs for its font: the text's line with the
// frame and margins around it, descenders included.
int NeededHeight(ui::Component* c, const QWidget& w) {
    // Uses the widget's current font, so it must run after the layout sets fonts. For a font
    // height of 15, a TEdit needs 21 and a TComboBox 23; a TRichEdit starts from line spacing
    // instead.
    const QFontMetrics fm(w.font());
    if (c->isA("TRichEdit"))
        return fm.lineSpacing() + 8;
    if (c->isA("TComboBox"))
        return fm.height() + 8;
    return fm.height() + 6;  // TEdit
}

bool IsOneLineInput(ui::Component* c) { return c->isA("TRichEdit") || c->isA("TEdit") || c->isA("TComboBox"); }

bool chooseLayoutFile(bool forceSmallLayout);
void applyLayout(ui::TForm& form, const os::IniReader& layout);

}  // namespace

// Two passes: inputs are sized first, so the label pass sees their final heights.
void FitControlsToFonts(ui::TForm& form) {
    const std::vector<ui::Component*> components = form.components();
    std::vector<QWidget*> inputs;
    for (ui::Component* c : components) {
        auto* w = qobject_cast<QWidget*>(c->object());
        ui::Control* ctl = ui::AsControl(c->object());
        if (!w || !ctl || !IsOneLineInput(c))
            continue;
        const int needed = NeededHeight(c, *w);
        // Heights only grow; an input that is already tall enough keeps its height but is still
        // collected for label centring.
        if (w->height() < needed)
            ctl->setHeight(needed);
        inputs.push_back(w);
    }
    // A label on a field's row sits on the field's middle, whatever the
    // language's font does to its height.
    for (ui::Component* c : components) {
        auto* label = qobject_cast<QWidget*>(c->object());
        ui::Control* ctl = ui::AsControl(c->object());
        if (!label || !ctl || !c->isA("TLabel"))
            continue;
        // A label belongs to a field's row when its middle falls within the field's vertical span
        // under the same parent. Example: label y 10, height 14 gives middle 17; a field at y 8,
        // height 23 spans 8 to 31, so the new top is 8 + (23 - 14) / 2 = 12. The first matching
        // field in component order wins.
        const int middle = label->y() + label->height() / 2;
        for (QWidget* field : inputs) {
            if (field->isHidden() || field->parentWidget() != label->parentWidget() || middle < field->y() ||
                middle > field->y() + field->height())
                continue;
            ctl->setTop(field->y() + (field->height() - label->height()) / 2);
            break;
        }
    }
}

void ApplyFontSet(ui::TForm& form, bool forceSmallLayout) {
    // The file is opened only when chooseLayoutFile says so; fitting runs either way.
    if (chooseLayoutFile(forceSmallLayout))
        applyLayout(form, os::IniFile(state().file));
    FitControlsToFonts(form);
}

// Neither reads System.ini nor changes the recorded state.
void ApplyFontSet(ui::TForm& form, const os::IniReader& layout) {
    applyLayout(form, layout);
    FitControlsToFonts(form);
}

namespace {

// The file of the font size that System.ini names, kept as the last one;
// false when that size keeps the design layout.
bool chooseLayoutFile(bool forceSmallLayout) {
    const os::IniFile system(SystemIniPath());
    // BigFont is read on every call, so a changed System.ini affects the next window shown.
    const int big = system.readInteger(QStringLiteral("Version"), QStringLiteral("BigFont"), 1);
    FontSetState& s = state();
    s.bigFont = big;
    // Only 1 selects the large file; 0, 2 or any other value selects the small one. The file is
    // recorded even when the return value is false (BigFont 0, not forced), which skips the
    // layout.
    s.file = os::ProgramFile(big == 1 ? QStringLiteral("FontSetL.ini") : QStringLiteral("FontSetS.ini"));
    return big != 0 || forceSmallLayout;
}

void applyLayout(ui::TForm& form, const os::IniReader& layout) {
    // A form without a section gets nothing from the file, though callers still fit its controls.
    if (!layout.sectionExists(form.name()))
        return;
    const Layout l(layout.readSectionValues(form.name()));
    if (auto v = l.get(QStringLiteral("FontSize"))) {
        QFont f = form.font();
        f.setPointSize(*v);
        form.setFont(f);
    }
    // Each move and resize keeps the other coordinate, so any subset of the four keys applies on
    // its own.
    if (auto v = l.get(QStringLiteral("FormLeft")))
        form.move(*v, form.y());
    if (auto v = l.get(QStringLiteral("FormTop")))
        form.move(form.x(), *v);
    if (auto v = l.get(QStringLiteral("FormHeight")))
        form.resize(form.width(), *v);
    if (auto v = l.get(QStringLiteral("FormWidth")))
        form.resize(*v, form.height());
    // Copy: a layout change may make a control create or free others.
    const std::vector<ui::Component*> components = form.components();
    for (ui::Component* comp : components)
        if (ui::Control* c = ui::AsControl(comp->object()))
            applyControl(l, comp, c);
}

}  // namespace

QString LastFontSetFile() { return state().file; }
int LastBigFont() { return state().bigFont; }

}  // namespace vrx::frame
