/*
 * Creates the controls of a calculator window, each at its design place in one call: labels,
 * number fields, drop-down lists, buttons, panels, hidden-tab page controls, grids and picture
 * boxes. The composite builders stack these basic ones. AddInputPageButtons and
 * AddResultPageButtons place fixed button sets, and AddNumberRows lays out label, field and unit
 * rows kRowHeight apart. FitListToEntries is separate: it resizes an existing list to its entries,
 * so it must run after the entries and font are set.
 */
#include "Layout.h"

#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTextDocument>
#include <algorithm>

namespace vrx::frame::layout {

namespace {

// Object names are taken as Latin-1 bytes.
QString Name(const char* name) { return QString::fromLatin1(name); }

}  // namespace

ui::TLabel* Label(QWidget* parent, const char* name, int tag, const QString& caption, int x, int y) {
    auto* l = new ui::TLabel(parent, Name(name));
    l->setTag(tag);
    l->setCaption(caption);
    l->setTransparent(true);
    // Only the position comes from the caller. The width and height are the label's own as they
    // stand after the caption is set.
    l->setBounds(x, y, l->width(), l->height());
    return l;
}

ui::TLabel* HiddenCaption(QWidget* parent, const char* name, int tag, const QString& caption) {
    ui::TLabel* l = Label(parent, name, tag, caption, 0, 0);
    l->setVisible(false);
    return l;
}

ui::TRichEdit* NumberField(QWidget* parent, const char* name, int item, int x, int y, int width) {
    auto* e = new ui::TRichEdit(parent, Name(name));
    e->setTag(item);
    e->setLineWrapMode(QTextEdit::NoWrap);
    e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    e->setAcceptRichText(false);
    e->setTabChangesFocus(true);
    // A one-pixel document margin replaces Qt's default of 4, so the text has more room in a field
    // kFieldHeight (22) high.
    e->document()->setDocumentMargin(1);
    e->setAlignment(ui::TAlignment::taRightJustify);
    e->setColor(ui::clWhite);
    e->setBounds(x, y, width, kFieldHeight);
    return e;
}

ui::TComboBox* List(QWidget* parent, const char* name, int x, int y, int width, bool visible) {
    auto* c = new ui::TComboBox(parent, Name(name));
    // A drop-down list: entries are picked from the list, not typed.
    c->setStyle(ui::TComboBoxStyle::csDropDownList);
    c->setBounds(x, y, width, kFieldHeight);
    c->setVisible(visible);
    return c;
}

ui::TButton* Button(QWidget* parent, const char* name, int tag, const QString& caption, int x, int y, int width,
                    int height) {
    auto* b = new ui::TButton(parent, Name(name));
    b->setTag(tag);
    b->setCaption(caption);
    b->setBounds(x, y, width, height);
    return b;
}

TSkinButton* SkinButton(QWidget* parent, const char* name, int tag, const QString& caption, int x, int y,
                        int width) {
    auto* b = new TSkinButton(parent, Name(name));
    b->setSkinButtonStyle(TSkinButtonStyle::sbsBtn);
    b->setTag(tag);
    b->setCaption(caption);
    b->setBounds(x, y, width, 34);
    return b;
}

ui::TPanel* Panel(QWidget* parent, const char* name, const QRect& bounds, ui::TColor color, ui::TBevelCut bevel) {
    auto* p = new ui::TPanel(parent, Name(name));
    p->setBevelOuter(bevel);
    p->setColor(color);
    p->setBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    return p;
}

ui::TPanel* Heading(QWidget* parent, const char* name, int tag, const QString& caption, const QRect& bounds) {
    ui::TPanel* p = Panel(parent, name, bounds, colour::Heading, ui::TBevelCut::bvNone);
    p->setTag(tag);
    p->setCaption(caption);
    p->setFontColor(ui::clWhite);
    p->setFontStyle(true, false, false);
    return p;
}

ui::TPageControl* Pages(QWidget* parent, const char* name, const QRect& bounds) {
    auto* pages = new ui::TPageControl(parent, Name(name));
    // With the tab bar hidden, only code can switch between the pages.
    pages->tabBar()->hide();
    pages->setDocumentMode(true);
    pages->setBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    return pages;
}

ui::TTabSheet* Page(ui::TPageControl* pages, const char* name, ui::TColor color, const QString& caption) {
    auto* page = new ui::TTabSheet(pages, Name(name));
    page->setColor(color);
    // An empty caption leaves the page's caption untouched.
    if (!caption.isEmpty())
        page->setCaption(caption);
    return page;
}

ui::TStringGrid* Grid(QWidget* parent, const char* name, const QRect& bounds, int cols, int rows, int fixedRows,
                      std::initializer_list<int> colWidths) {
    auto* g = new ui::TStringGrid(parent, Name(name));
    g->setBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    g->setColCount(cols);
    g->setFixedCols(0);
    g->setFixedRows(fixedRows);
    g->setRowCount(rows);
    g->setDefaultRowHeight(20);
    int col = 0;
    // Widths apply in order from column 0. Columns past the end of `colWidths` keep their default
    // width.
    for (int w : colWidths)
        g->setColWidths(col++, w);
    return g;
}

void FitListToEntries(ui::TComboBox* list, int right, int left) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    const QRect text =
        list->QComboBox::style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    const QFontMetrics metrics(list->font());
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(list->itemText(i)));
    // The box's frame and arrow around the text stay as they are; the
    // style paints the text a pixel inside its field on either side.
    constexpr int kInset = 2;
    const int needed = widest + kInset + list->width() - text.width();
    // With a negative `left` the list keeps its x. Otherwise it moves left just enough to end at
    // `right`, but never past `left` and never to the right of where it is.
    const int x = left < 0 ? list->x() : std::clamp(right - needed, std::min(left, list->x()), list->x());
    // Example: list at x 300, width 120, text field 96 (so 24 of frame and arrow), widest entry
    // 150: needed = 150 + 2 + 24 = 176. With right 450 and left 250, x = clamp(274, 250, 300) =
    // 274 and width = max(120, min(176, 176)) = 176, ending at 450.
    const int width = std::max(list->width(), std::min(needed, right - x));
    list->setBounds(x, list->y(), width, list->height());
}

ui::TImage* PictureBox(QWidget* parent, const char* name, const QRect& b) {
    auto* img = new ui::TImage(parent, Name(name));
    img->setBounds(b.x(), b.y(), b.width(), b.height());
    img->setStretch(true);
    img->setProportional(true);
    img->setCenter(true);
    return img;
}

ui::TStringGrid* DisplayGrid(QWidget* parent, const char* name, const QRect& bounds, int cols, int rows,
                             int fixedRows, std::initializer_list<int> colWidths) {
    ui::TStringGrid* g = Grid(parent, name, bounds, cols, rows, fixedRows, colWidths);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setFocusPolicy(Qt::NoFocus);
    g->setColor(colour::WorkArea);
    g->setFrameShape(QFrame::NoFrame);
    return g;
}

QWidget* FocusPark(QWidget* page) {
    auto* park = new QWidget(page);
    park->setObjectName(QStringLiteral("FocusPark"));
    park->setFocusPolicy(Qt::StrongFocus);
    // At -10,-10 and 1 by 1 pixel the widget lies outside the page's visible area. StrongFocus
    // still lets it take the keyboard focus.
    park->setGeometry(-10, -10, 1, 1);
    return park;
}

InputPageButtons AddInputPageButtons(QWidget* page) {
    InputPageButtons b;
    // The version label starts with an empty caption and sits bottom left in grey.
    b.version = Label(page, "labVersion", 0, QString(), 14, 590);
    b.version->setFontColor(ui::clGray);
    // Two columns at x 696 and 852, each 150 wide, with rows at y 488 and 538.
    b.reset = SkinButton(page, "BtnReset", 820010002, QStringLiteral("Reset"), 696, 488, 150);
    b.calculation = SkinButton(page, "BtnCalculation", 820010003, QStringLiteral("Calculation Start"), 852, 488, 150);
    b.calculation->setFontStyle(true, false, false);
    b.history = SkinButton(page, "BtnDispay", 820010007, QStringLiteral("Display History"), 696, 538, 150);
    b.mainMenu = SkinButton(page, "BtnMain", 820010008, QStringLiteral("Main Menu"), 852, 538, 150);
    return b;
}

ResultPageButtons AddResultPageButtons(QWidget* page, const ResultPageButtonNames& n) {
    ResultPageButtons b;
    const int y = 590;
    // All five buttons sit at y 590, starting 140 apart from x 312. The default width of 128
    // leaves 12-pixel gaps.
    b.back = SkinButton(page, n.back, 820010009, QStringLiteral("Return"), 312, y);
    b.print = SkinButton(page, n.print, 820010005, QStringLiteral("Print"), 452, y);
    b.save = SkinButton(page, n.save, 820010006, QStringLiteral("Save"), 592, y);
    b.history = SkinButton(page, n.history, 820010007, QStringLiteral("Display History"), 732, y);
    b.mainMenu = SkinButton(page, n.mainMenu, 820010008, QStringLiteral("Main Menu"), 872, y);
    return b;
}

void BreakIntoLines(ui::TLabel* label, const QRect& box) {
    // Auto-size is off and word wrap is on, so the label keeps `box`'s size and breaks its caption
    // inside it.
    label->setAutoSize(false);
    label->setWordWrap(true);
    // The QLabel base's setAlignment is called by qualified name, so it takes Qt flags directly.
    label->QLabel::setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setBounds(box.x(), box.y(), box.width(), box.height());
}

NumberRow AddNumberRow(QWidget* parent, const RowColumns& columns, int y, const NumberRowSpec& spec) {
    NumberRow row;
    // Captions sit 3 pixels below the field's top, which lines them up with the text of the
    // 22-pixel field.
    row.label = Label(parent, spec.label, spec.labelTag, QString::fromUtf8(spec.caption), columns.label, y + 3);
    row.field = NumberField(parent, spec.field, spec.item, columns.field, y, columns.fieldWidth);
    if (spec.unit)
        row.unit = Label(parent, spec.unit, spec.item, QString(), columns.unit, y + 3);
    return row;
}

std::vector<NumberRow> AddNumberRows(QWidget* parent, const RowColumns& columns, int top,
                                     std::initializer_list<NumberRowSpec> specs) {
    std::vector<NumberRow> rows;
    int y = top;
    for (const NumberRowSpec& spec : specs) {
        rows.push_back(AddNumberRow(parent, columns, y, spec));
        // Rows are placed at top, top + 28, top + 56 and so on, in the order of `specs`.
        y += kRowHeight;
    }
    return rows;
}

}  // namespace vrx::frame::layout
