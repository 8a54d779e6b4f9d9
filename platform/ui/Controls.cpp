/*
 * Implements the concrete controls: label, edits, memo, combo box, buttons, containers, image,
 * string grid, spin edit and menus. Each one is a Qt widget joined with Control, or with Component
 * for menus, and is named through nameIt. Qt signals become the control's events through Fire.
 * Where code changes a value that Qt would report, the flags and counters quiet_, trimming_,
 * applyingAlignment_ and stepping_ decide which changes reach OnChange. Text that is stored in ini
 * files is kept on one line by os::ToSingleLine. The string grid draws its fixed rows through
 * GridFixedRows, and its delegate routes cell painting, editor keys and typed text back to the
 * grid.
 */
#include "Controls.h"

#include "Form.h"
#include "GridFixedRows.h"
#include "os/SingleLine.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextBlock>

namespace vrx::ui {

namespace {

// taLeftJustify and any other value map to left.
Qt::Alignment toQt(TAlignment a) {
    switch (a) {
    case TAlignment::taRightJustify: return Qt::AlignRight;
    case TAlignment::taCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

template <class W>
void nameIt(W* w, const QString& name) {
    // An empty name leaves the object's name unchanged.
    if (!name.isEmpty())
        w->setObjectName(name);
}

// A one-line field takes no line break or control character, however it
// comes (typed, pasted, dropped, set by code): its text ends in ini files,
// one key a line. True when the text had to be changed (the change to the
// kept text is then a change of its own).
bool KeepOnOneLine(QLineEdit* edit) {
    const QString text = edit->text();
    const QString kept = os::ToSingleLine(text);
    if (kept == text)
        return false;
    // The new cursor position is the length of the single-line form of the text left of the old
    // cursor, so the cursor stays after the same character.
    const int cursor = static_cast<int>(os::ToSingleLine(text.left(edit->cursorPosition())).size());
    // setText emits textChanged again; that nested call finds the text already on one line, and a
    // connected handler fires its event then, once, for the kept text.
    edit->setText(kept);
    edit->setCursorPosition(cursor);
    return true;
}

}  // namespace

// ------------------------------------------------------------------ TLabel

TLabel::TLabel(QWidget* parent, const QString& name) : QLabel(parent), Control(this) {
    // QLabel is already built with its parent, so Component finds the owner form through the
    // parent chain.
    nameIt(this, name);
    QLabel::setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::setCaption(const QString& c) {
    setText(c);
    fit();
}

void TLabel::setAutoSize(bool a) {
    autoSize_ = a;
    fit();
}

void TLabel::setAlignment(TAlignment a) {
    alignment_ = a;
    // Vertical alignment is always top; only the horizontal part follows TAlignment.
    QLabel::setAlignment(toQt(a) | Qt::AlignTop);
}

// A transparent label fills no background, so its parent shows through.
void TLabel::setTransparent(bool t) { setAutoFillBackground(!t); }

void TLabel::setTFont(const TFont& font) {
    // A new font can change the text's size, so an autosized label is fitted again.
    Control::setTFont(font);
    fit();
}

void TLabel::fit() {
    // A word-wrapped label keeps the size it was given.
    if (!autoSize_ || wordWrap())
        return;
    const QSize s = sizeHint();
    // A right-aligned label keeps its right edge, as the platform's does.
    if (alignment_ == TAlignment::taRightJustify)
        QLabel::setGeometry(x() + width() - s.width(), y(), s.width(), s.height());
    else
        QLabel::resize(s);
    // Where it stands now is where its anchors keep it: a later resize of
    // the parent must not move it by what the text changed.
    rememberAnchorGaps();
}

// ------------------------------------------------------------------- TEdit

TEdit::TEdit(QWidget* parent, const QString& name) : QLineEdit(parent), Control(this) {
    nameIt(this, name);
    // textChanged is also sent for text set by code, so OnChange fires for those changes as well,
    // once the text is on one line.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!KeepOnOneLine(this))
            Fire(OnChange, this);
    });
}

// Vertically centred; only the horizontal part follows TAlignment.
void TEdit::setAlignment(TAlignment a) { QLineEdit::setAlignment(toQt(a) | Qt::AlignVCenter); }

// --------------------------------------------------------------- TRichEdit

TRichEdit::TRichEdit(QWidget* parent, const QString& name) : QTextEdit(parent), Control(this) {
    nameIt(this, name);
    // Plain text only, so nothing but characters is ever pasted or dropped in.
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(1);
    setTabChangesFocus(true);  // Tab and Shift+Tab move through the window
    connect(this, &QTextEdit::textChanged, this, [this] {
        // Merging block formats emits textChanged; that is not a change of the text, so OnChange
        // is skipped.
        if (applyingAlignment_)
            return;
        // Removes characters from the end, not where they were typed. Example: with maxLength_ 5
        // and text "abcdefg", the last two characters go and "abcde" is left.
        if (maxLength_ > 0 && toPlainText().size() > maxLength_) {
            QTextCursor c = textCursor();
            c.movePosition(QTextCursor::End);
            c.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor,
                           toPlainText().size() - maxLength_);
            c.removeSelectedText();
            return;  // the removal fires again
        }
        Fire(OnChange, this);
    });
}

void TRichEdit::keyPressEvent(QKeyEvent* e) {
    // Enter is ignored and passed to the parent, so the field never gets a second line and the
    // window can handle the key.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->ignore();
        return;
    }
    QTextEdit::keyPressEvent(e);
}

void TRichEdit::insertFromMimeData(const QMimeData* source) {
    // A drop or paste without text is ignored; text is inserted on one line with surrounding
    // spaces trimmed.
    if (!source || !source->hasText())
        return;
    textCursor().insertText(os::ToSingleLine(source->text()).trimmed());
}

void TRichEdit::setText(const QString& t) {
    // Equal text is skipped, so no OnChange fires and the cursor stays where it is.
    if (t == toPlainText())
        return;
    setPlainText(t);
    // setPlainText resets the block formats, so any alignment other than left is applied again.
    if (alignment_ != TAlignment::taLeftJustify)
        setAlignment(alignment_);
}

void TRichEdit::setAlignment(TAlignment a) {
    alignment_ = a;
    applyingAlignment_ = true;
    // The user's cursor and selection are put back after the whole document has been selected for
    // the format change.
    const QTextCursor saved = textCursor();
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    QTextBlockFormat f;
    f.setAlignment(toQt(a));
    all.mergeBlockFormat(f);
    setTextCursor(saved);
    applyingAlignment_ = false;
}

// ------------------------------------------------------------------- TMemo

TMemo::TMemo(QWidget* parent, const QString& name) : QPlainTextEdit(parent), Control(this) {
    nameIt(this, name);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText inside the cut emits textChanged; the flag keeps that nested call from
        // firing OnChange a second time.
        if (trimming_)
            return;
        if (maxLength_ > 0 && toPlainText().size() > maxLength_) {
            trimming_ = true;
            // Keeps the first maxLength_ characters and puts the cursor at the end.
            const QString cut = toPlainText().left(maxLength_);
            setPlainText(cut);
            moveCursor(QTextCursor::End);
            trimming_ = false;
        }
        Fire(OnChange, this);
    });
}

void TMemo::setText(const QString& t) {
    if (t != toPlainText())
        setPlainText(t);
}

QStringList TMemo::lines() const {
    const QString t = toPlainText();
    // Empty text gives no lines rather than one empty line; "a\n" gives "a" and "".
    return t.isEmpty() ? QStringList() : t.split(u'\n');
}

// --------------------------------------------------------------- TComboBox

TComboBox::TComboBox(QWidget* parent, const QString& name) : QComboBox(parent), Control(this) {
    nameIt(this, name);
    // Editable by default.
    setStyle(TComboBoxStyle::csDropDown);
    // activated: the user chose an entry (never sent for changes by code).
    connect(this, &QComboBox::activated, this, [this] {
        Fire(OnClick, this);
        Fire(OnChange, this);
    });
}

void TComboBox::setStyle(TComboBoxStyle s) {
    style_ = s;
    // Only csDropDownList is not editable.
    setEditable(s != TComboBoxStyle::csDropDownList);
    // textEdited: the user typed (the edit field is made anew with the style).
    if (QLineEdit* e = lineEdit(); e && e != watchedEdit_) {
        // textChanged catches text set by code as well, so it is kept on one line too.
        connect(e, &QLineEdit::textChanged, e, [e] { KeepOnOneLine(e); });
        // textEdited is sent only for typing, so only typing fires OnChange here.
        connect(e, &QLineEdit::textEdited, this, [this, e] {
            KeepOnOneLine(e);
            Fire(OnChange, this);
        });
        watchedEdit_ = e;
    }
}

QStringList TComboBox::items() const {
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << itemText(i);
    return out;
}

void TComboBox::setItems(const QStringList& items) {
    QComboBox::clear();
    QComboBox::addItems(items);
    // After new items, nothing is selected.
    setCurrentIndex(-1);
}

void TComboBox::addItem(const QString& item) {
    // QComboBox selects the first item added to an empty box; putting back the old index (-1)
    // keeps it unselected.
    const int keep = currentIndex();
    QComboBox::addItem(item);
    setCurrentIndex(keep);
}

void TComboBox::clear() { QComboBox::clear(); }

void TComboBox::setItemIndex(int i) {
    // An index out of range selects nothing; a negative index on an editable box also clears the
    // typed text.
    setCurrentIndex(i >= 0 && i < count() ? i : -1);
    if (i < 0 && isEditable())
        setEditText(QString());
}

void TComboBox::setText(const QString& t) {
    if (!isEditable()) {
        // findText gives -1 when no item matches, which clears the selection.
        setCurrentIndex(findText(t));
        return;
    }
    if (t == currentText())
        return;
    setEditText(t);
    Fire(OnChange, this);  // as an edit's text does
}

void TComboBox::selectAll() {
    if (lineEdit())
        lineEdit()->selectAll();
}

// ----------------------------------------------------------------- buttons

TButton::TButton(QWidget* parent, const QString& name) : QPushButton(parent), Control(this) {
    nameIt(this, name);
    // Off, so that focus does not make Enter press this button.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        // OnClick may destroy the button; the modal result is applied only if it still exists.
        QPointer<TButton> alive(this);
        Fire(OnClick, this);
        // A non-zero modal result is passed to the owner form after the handler.
        if (alive && modalResult_ != 0)
            if (TForm* f = owner())
                f->setModalResult(modalResult_);
    });
}

TBitBtn::TBitBtn(QWidget* parent, const QString& name) : TButton(parent, name) {}

TSpeedButton::TSpeedButton(QWidget* parent, const QString& name) : QToolButton(parent), Control(this) {
    nameIt(this, name);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(this, &QToolButton::clicked, this, [this] { userClicked(); });
}

void TSpeedButton::setGroupIndex(int g) {
    groupIndex_ = g;
    // Group 0 makes the button non-checkable, so a click does not leave it down.
    setCheckable(g != 0);
}

void TSpeedButton::setDown(bool d) {
    if (groupIndex_ == 0) {
        setCheckable(d);  // an ungrouped button can only be shown down
        setChecked(d);
        return;
    }
    if (!d && !allowAllUp_)
        return;  // one button of the group stays down
    setChecked(d);
    if (d)
        releaseOthers();
}

// The group is the sibling speed buttons under the same parent with the same group index; without
// a parent there is none.
void TSpeedButton::releaseOthers() {
    if (!parentWidget())
        return;
    for (TSpeedButton* b : parentWidget()->findChildren<TSpeedButton*>(Qt::FindDirectChildrenOnly))
        if (b != this && b->groupIndex_ == groupIndex_)
            b->setChecked(false);
}

void TSpeedButton::userClicked() {
    if (groupIndex_ != 0) {
        // Qt toggled the button already; a group keeps one button down.
        if (!isChecked() && !allowAllUp_)
            setChecked(true);
        if (isChecked())
            releaseOthers();
    }
    Fire(OnClick, this);
}

TCheckBox::TCheckBox(QWidget* parent, const QString& name) : QCheckBox(parent), Control(this) {
    nameIt(this, name);
    // clicked is sent only for user clicks, not for setChecked.
    connect(this, &QCheckBox::clicked, this, [this] { Fire(OnClick, this); });
}

namespace {

// The radio buttons of one parent form one exclusive group, as on the
// desktop the forms were designed for. Qt's auto-exclusive rule would also
// take in the radio buttons of child panels, so that choosing one of a pair
// could leave its partner checked; a button group per parent keeps the
// group to the parent's own radio buttons.
QButtonGroup* radioGroupOf(QWidget* parent) {
    static const QString kName = QStringLiteral("vrxRadioGroup");
    auto* g = parent->findChild<QButtonGroup*>(kName, Qt::FindDirectChildrenOnly);
    if (!g) {
        // The parent owns the group; a QButtonGroup is exclusive from the start.
        g = new QButtonGroup(parent);
        g->setObjectName(kName);
    }
    return g;
}

}  // namespace

TRadioButton::TRadioButton(QWidget* parent, const QString& name) : QRadioButton(parent), Control(this) {
    nameIt(this, name);
    // Joins when created; a later reparent joins again through event().
    joinParentsGroup();
    connect(this, &QRadioButton::clicked, this, [this] { Fire(OnClick, this); });
}

void TRadioButton::joinParentsGroup() {
    // Leaves the old parent's group first, so the button belongs to one group only.
    if (QButtonGroup* old = group())
        old->removeButton(this);
    if (QWidget* p = parentWidget())
        radioGroupOf(p)->addButton(this);
}

bool TRadioButton::event(QEvent* e) {
    // On a new parent, the button moves to that parent's group.
    if (e->type() == QEvent::ParentChange)
        joinParentsGroup();
    return QRadioButton::event(e);
}

void TRadioButton::setChecked(bool c) {
    // An exclusive group refuses to clear its checked button directly.
    QButtonGroup* g = group();
    if (!c && isChecked() && g) {
        // Exclusivity is switched off just for the uncheck and then on again.
        g->setExclusive(false);
        QRadioButton::setChecked(false);
        g->setExclusive(true);
        return;
    }
    QRadioButton::setChecked(c);
}

// -------------------------------------------------------------- containers

TPanel::TPanel(QWidget* parent, const QString& name) : QFrame(parent), Control(this) {
    nameIt(this, name);
    // Raised bevel and button face by default; setColor marks the colour as set, so the panel
    // fills its background.
    setBevelOuter(TBevelCut::bvRaised);
    setColor(clBtnFace);
}

void TPanel::setCaption(const QString& c) {
    // The caption is painted, not shown by a child, so a repaint is enough.
    caption_ = c;
    update();
}

void TPanel::setBevelOuter(TBevelCut b) {
    switch (b) {
    case TBevelCut::bvNone: setFrameStyle(QFrame::NoFrame); break;
    case TBevelCut::bvLowered: setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    case TBevelCut::bvRaised: setFrameStyle(QFrame::Panel | QFrame::Raised); break;
    }
}

void TPanel::setAlignment(TAlignment a) {
    alignment_ = a;
    update();
}

void TPanel::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    if (caption_.isEmpty())
        return;
    QPainter p(this);
    // A disabled panel draws its caption in the disabled text colour.
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // Inset by 2 pixels on each side, centred vertically, aligned horizontally by alignment_.
    p.drawText(contentsRect().adjusted(2, 0, -2, 0), toQt(alignment_) | Qt::AlignVCenter, caption_);
}

TGroupBox::TGroupBox(QWidget* parent, const QString& name) : QGroupBox(parent), Control(this) {
    nameIt(this, name);
}

TScrollBox::TScrollBox(QWidget* parent, const QString& name) : QScrollArea(parent), Control(this) {
    nameIt(this, name);
    // The content widget is not resized with the view: its children keep their positions, and
    // scroll bars appear when it is larger than the view.
    setWidget(new QWidget);
    setWidgetResizable(false);
    setFrameStyle(QFrame::NoFrame);
}

TPageControl::TPageControl(QWidget* parent, const QString& name) : QTabWidget(parent), Control(this) {
    nameIt(this, name);
    connect(this, &QTabWidget::currentChanged, this, [this] {
        // quiet_ counts calls in progress that change the page by code; only changes made by the
        // user fire OnChange.
        if (quiet_ == 0)
            Fire(OnChange, this);
    });
}

// Null for an index without a page, or for a page that is not a TTabSheet.
TTabSheet* TPageControl::page(int i) const { return dynamic_cast<TTabSheet*>(QTabWidget::widget(i)); }

void TPageControl::setActivePageIndex(int i) {
    ++quiet_;
    setCurrentIndex(i);
    --quiet_;
}

TTabSheet* TPageControl::activePage() const { return page(currentIndex()); }

void TPageControl::setActivePage(TTabSheet* p) { setActivePageIndex(indexOf(p)); }

TTabSheet::TTabSheet(TPageControl* pageControl, const QString& name)
    : QWidget(pageControl), Control(this), pageControl_(pageControl) {
    nameIt(this, name);
    // Adding the first page moves the current index from -1 to 0; the counter keeps that from
    // firing OnChange.
    ++pageControl->quiet_;
    // Added with an empty title; setCaption gives it one.
    pageControl->addTab(this, QString());
    --pageControl->quiet_;
}

QString TTabSheet::caption() const { return pageControl_->tabText(pageIndex()); }

void TTabSheet::setCaption(const QString& c) { pageControl_->setTabText(pageIndex(), c); }

// Looked up on each call, so it follows pages that move.
int TTabSheet::pageIndex() const { return pageControl_->indexOf(const_cast<TTabSheet*>(this)); }

void TTabSheet::setTabVisible(bool v) { pageControl_->setTabVisible(pageIndex(), v); }

TCustomControl::TCustomControl(QWidget* parent, const QString& name) : QWidget(parent), Control(this) {
    nameIt(this, name);
}

// ------------------------------------------------------------------ TImage

TImage::TImage(QWidget* parent, const QString& name) : QLabel(parent), Control(this) {
    nameIt(this, name);
    QLabel::setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

bool TImage::loadFromFile(const QString& file) {
    QPixmap p;
    // A file that fails to load clears the picture, and false is returned.
    if (!p.load(file)) {
        clearPicture();
        return false;
    }
    setPicture(p);
    return true;
}

void TImage::clearPicture() {
    picture_ = QPixmap();
    QLabel::clear();
}

void TImage::setPicture(const QPixmap& p) {
    picture_ = p;
    refresh();
}

void TImage::setStretch(bool s) { stretch_ = s; refresh(); }
void TImage::setCenter(bool c) { center_ = c; refresh(); }
void TImage::setProportional(bool p) { proportional_ = p; refresh(); }

void TImage::resizeEvent(QResizeEvent* e) {
    // A stretched picture is scaled again to the new size.
    QLabel::resizeEvent(e);
    refresh();
}

void TImage::refresh() {
    // Centred or at the top left, following center_.
    QLabel::setAlignment(center_ ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop));
    if (picture_.isNull()) {
        QLabel::clear();
        return;
    }
    // Scaled to the widget's size, keeping the aspect ratio when proportional_; an empty size
    // shows the picture unscaled.
    if (stretch_ && !size().isEmpty())
        setPixmap(picture_.scaled(size(), proportional_ ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio,
                                  Qt::SmoothTransformation));
    else
        setPixmap(picture_);
}

// ------------------------------------------------------------- TStringGrid

namespace {

// Hands the painting of each cell to the grid's OnDrawCell when it is set.
class GridCellPainter : public QStyledItemDelegate {
public:
    explicit GridCellPainter(TStringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Without OnDrawCell, cells are drawn the standard way.
        if (!grid_->OnDrawCell) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        TStringGrid::DrawState state;
        state.selected = option.state & QStyle::State_Selected;
        state.focused = option.state & QStyle::State_HasFocus;
        // A cell is fixed when it lies in the fixed rows or the fixed columns.
        state.fixed = index.row() < grid_->fixedRows() || index.column() < grid_->fixedCols();
        // save and restore keep the handler's pen, brush and clip from reaching the next cell.
        painter->save();
        // The handler gets the column first, then the row, as the grid's own cells() does.
        Fire(grid_->OnDrawCell, grid_, index.column(), index.row(), option.rect, *painter, state);
        painter->restore();
    }

    // Keys typed in the editor pass the grid's OnKeyPress; what the user
    // types goes into the cell at once.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            // The line editor owns the filter and deletes it with itself.
            line->installEventFilter(new EditorKeys(grid_, line));
            const int col = index.column(), row = index.row();
            // The editor can outlive the grid; the guarded pointer keeps a late edit from reaching
            // a destroyed grid.
            QPointer<TStringGrid> grid(grid_);
            connect(line, &QLineEdit::textEdited, line, [grid, line, col, row] {
                KeepOnOneLine(line);
                if (grid)
                    grid->editorTextEdited(col, row, line->text());
            });
        }
        return editor;
    }
    // The cell follows the editor as the user types: the editor keeps its
    // cursor when the cell already holds its text.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // The cell already holds the typed text; setting it into the editor again would reset the
        // text and move the cursor to the end.
        if (auto* line = qobject_cast<QLineEdit*>(editor); line && line->text() == index.data().toString())
            return;
        QStyledItemDelegate::setEditorData(editor, index);
    }

private:
    class EditorKeys : public QObject {
    public:
        EditorKeys(TStringGrid* grid, QObject* parent) : QObject(parent), grid_(grid) {}
        bool eventFilter(QObject* watched, QEvent* e) override {
            // The key that opened the editor has already passed the grid's own filter; Qt then
            // sends that same event to the editor, where it is skipped so OnKeyPress runs once.
            if (e->type() != QEvent::KeyPress || !grid_ || e == grid_->startingKey())
                return false;
            return grid_->filterKeyPress(watched, static_cast<QKeyEvent*>(e));
        }

    private:
        QPointer<TStringGrid> grid_;
    };
    TStringGrid* grid_;
};

}  // namespace


TStringGrid::TStringGrid(QWidget* parent, const QString& name) : QTableWidget(parent), Control(this) {
    nameIt(this, name);
    // Headers are hidden; fixed rows and columns are drawn as cells instead.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Not editable until setEditing(true).
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new GridCellPainter(this));
    QTableWidget::setColumnCount(5);
    QTableWidget::setRowCount(5);
    setDefaultRowHeight(defaultRowHeight_);
    setDefaultColWidth(defaultColWidth_);
    styleFixed();
    // The overlay for the fixed rows is kept in line on every scroll and on every row or column
    // resize.
    fixedView_ = new GridFixedRows(this);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { fixedView_->follow(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { fixedView_->follow(); });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this] { fixedView_->follow(); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { fixedView_->follow(); });
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int col, int oldRow, int oldCol) {
        if (row < 0 || col < 0)
            return;
        bool can = true;
        // Fixed cells cannot be selected; OnSelectCell may also refuse a cell by setting can to
        // false.
        if (row < fixedRows_ || col < fixedCols_)
            can = false;
        else
            Fire(OnSelectCell, this, col, row, can);
        // The old cell is restored with signals blocked, so this handler does not run again; with
        // no old cell the new one stays current.
        if (!can && oldRow >= 0 && oldCol >= 0) {
            const QSignalBlocker block(this);
            setCurrentCell(oldRow, oldCol);
        }
    });
    connect(this, &QTableWidget::cellClicked, this, [this] { Fire(OnClick, this); });
}

void TStringGrid::setColCount(int n) {
    QTableWidget::setColumnCount(std::max(0, n));
    // New columns that come with width 0 get the default width.
    for (int c = 0; c < n; ++c)
        if (columnWidth(c) == 0)
            setColumnWidth(c, defaultColWidth_);
    styleFixed();
}

void TStringGrid::setRowCount(int n) {
    QTableWidget::setRowCount(std::max(0, n));
    styleFixed();
}

void TStringGrid::setFixedCols(int n) {
    fixedCols_ = std::max(0, n);
    styleFixed();
}

void TStringGrid::setFixedRows(int n) {
    fixedRows_ = std::max(0, n);
    styleFixed();
    fixedView_->follow();
}

void TStringGrid::updateGeometries() {
    QTableWidget::updateGeometries();
    // fixedView_ is null until the constructor creates it, and Qt may lay out before then.
    if (fixedView_)
        fixedView_->follow();
}

void TStringGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QTableWidget::scrollTo(index, hint);
    // Rows inside the fixed area need no correction.
    if (!index.isValid() || index.row() < fixedRows_)
        return;
    // A row scrolled to the top would lie under the fixed rows.
    QScrollBar* bar = verticalScrollBar();
    // Scrolls back one step at a time until the row's top clears the fixed rows' height or the bar
    // reaches 0.
    while (bar->value() > 0 && visualRect(index).top() < fixedView_->fixedHeight())
        bar->setValue(bar->value() - 1);
}

QTableWidgetItem* TStringGrid::cellItem(int col, int row) {
    // Qt takes (row, column); this grid takes (column, row). A missing item is created.
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(row, col, it);
    }
    return it;
}

QString TStringGrid::cells(int col, int row) const {
    const QTableWidgetItem* it = item(row, col);
    // Does not create an item; a missing cell reads as empty.
    return it ? it->text() : QString();
}

void TStringGrid::setCells(int col, int row, const QString& text) {
    // Cells outside the grid are ignored.
    if (col < 0 || row < 0 || col >= colCount() || row >= rowCount())
        return;
    // One cell styled, not the whole grid: filling a grid stays linear.
    QTableWidgetItem* it = cellItem(col, row);
    styleCell(it, row, col);
    it->setText(text);
}

void TStringGrid::setDefaultRowHeight(int h) {
    defaultRowHeight_ = h;
    // A minimum of 1 lets heights below Qt's own minimum take effect.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(h);
    // Every existing row is reset to the new height, including rows that were sized one by one.
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, h);
}

void TStringGrid::setDefaultColWidth(int w) {
    defaultColWidth_ = w;
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(w);
    for (int c = 0; c < colCount(); ++c)
        setColumnWidth(c, w);
}

// Keeps the current column, but never one inside the fixed columns.
void TStringGrid::setRow(int r) { setCurrentCell(r, std::max(currentColumn(), fixedCols_)); }
void TStringGrid::setCol(int c) { setCurrentCell(std::max(currentRow(), fixedRows_), c); }

bool TStringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const QEvent* before = startingKey_;
    // Only a key that starts editing is recorded; the previous value is restored for nested calls.
    startingKey_ = trigger == AnyKeyPressed ? event : nullptr;
    const bool editing = QTableWidget::edit(index, trigger, event);
    startingKey_ = before;
    return editing;
}

void TStringGrid::editorTextEdited(int col, int row, const QString& text) {
    // The grid may have shrunk while the editor was open.
    if (col < 0 || row < 0 || col >= colCount() || row >= rowCount())
        return;
    cellItem(col, row)->setText(text);
    Fire(OnSetEditText, this, col, row, text);
}

void TStringGrid::setEditing(bool e) {
    // As the platform's grid: typing, F2, a double click or a click on the
    // selected cell edits it; moving to a cell does not.
    setEditTriggers(e ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                      : QAbstractItemView::NoEditTriggers);
}

void TStringGrid::styleCell(QTableWidgetItem* it, int row, int col) {
    if (row < fixedRows_ || col < fixedCols_) {
        // Fixed cells take the button colour and can be neither selected nor edited.
        it->setBackground(palette().brush(QPalette::Button));
        it->setFlags(Qt::ItemIsEnabled);
    } else {
        it->setBackground(QBrush());
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    }
}

void TStringGrid::styleFixed() {
    // Only the fixed cells and the cells that exist: a count change costs
    // one pass over the grid, and the view is updated once at its end.
    setUpdatesEnabled(false);
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < colCount(); ++c) {
            const bool fixed = r < fixedRows_ || c < fixedCols_;
            QTableWidgetItem* it = item(r, c);
            // Missing ordinary cells are not created, so a large empty grid stays cheap.
            if (!it && !fixed)
                continue;
            if (!it) {
                it = new QTableWidgetItem;
                // Creating the item emits no signals.
                const QSignalBlocker block(this);
                setItem(r, c, it);
            }
            styleCell(it, r, c);
        }
    setUpdatesEnabled(true);
}

// --------------------------------------------------------------- TSpinEdit

TSpinEdit::TSpinEdit(QWidget* parent, const QString& name) : QSpinBox(parent), Control(this) {
    nameIt(this, name);
    connect(this, &QSpinBox::valueChanged, this, [this] {
        // Only stepping, from the arrows, wheel or step keys, fires OnChange; values typed in or
        // set by code do not.
        if (stepping_)
            Fire(OnChange, this);
    });
}

// A read-only field still steps with the arrows.
void TSpinEdit::setTypable(bool typable) { lineEdit()->setReadOnly(!typable); }

void TSpinEdit::stepBy(int steps) {
    stepping_ = true;
    QSpinBox::stepBy(steps);
    stepping_ = false;
}

// ------------------------------------------------------------------ menus

TPopupMenu::TPopupMenu(QWidget* parent, const QString& name) : QMenu(parent), Component(this) {
    nameIt(this, name);
}

std::vector<TMenuItem*> TPopupMenu::items() const {
    std::vector<TMenuItem*> out;
    // Only TMenuItem actions are returned; any other action in the menu is left out.
    for (QAction* a : actions())
        if (auto* m = dynamic_cast<TMenuItem*>(a))
            out.push_back(m);
    return out;
}

void TPopupMenu::clearItems() {
    for (TMenuItem* m : items()) {
        // Only TMenuItem actions are removed and deleted; others stay in the menu.
        removeAction(m);
        delete m;
    }
}

TMenuItem::TMenuItem(TPopupMenu* menu, const QString& name) : QAction(menu), Component(this) {
    nameIt(this, name);
    // The menu is the action's parent and lists it in its actions.
    menu->addAction(this);
    connect(this, &QAction::triggered, this, [this] { Fire(OnClick, this); });
}

void RevealAndFocus(QWidget* widget) {
    if (!widget)
        return;
    // Activates every enclosing tab sheet, from the inside out, so the widget is on screen before
    // it takes focus; setActivePage fires no OnChange. A null widget does nothing.
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* sheet = dynamic_cast<TTabSheet*>(w))
            sheet->pageControl()->setActivePage(sheet);
    widget->setFocus(Qt::OtherFocusReason);
}

}  // namespace vrx::ui
