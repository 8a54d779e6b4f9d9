#pragma once
// The control classes, named after the classes the forms were designed
// with, so that routines treating controls by class (localisation, layout,
// persistence) find them by those names.
//
// Which change fires which event -- one rule for every control:
//   * A change made by the user fires the control's event: typing fires
//     OnChange; choosing a list entry fires OnClick then OnChange; clicking
//     a button, check box, radio button or speed button fires OnClick (a
//     check box toggles first, a grouped speed button goes down first);
//     choosing a tab fires the page control's OnChange; stepping a spin
//     edit fires its OnChange; typing in a grid cell fires OnSetEditText.
//   * A change made by code fires nothing, except the text of an edit, rich
//     edit, memo or editable combo box: setting it to a different text fires
//     OnChange. Setting Checked, ItemIndex, Down, the active page, a spin
//     edit's value or a grid cell fires no event, and setting a text equal
//     to the current one fires none either.
#include "ui/UiExport.h"
#include "Component.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>

namespace vrx::ui {

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// ------------------------------------------------------------------ TLabel
class VRX_UI_EXPORT TLabel : public QLabel, public Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TLabel(QWidget* parent, const QString& name = {});
    QString caption() const override { return text(); }
    void setCaption(const QString& c) override;
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool a);
    TAlignment alignment() const { return alignment_; }
    void setAlignment(TAlignment a);
    void setTransparent(bool t);
    void setWordWrap(bool w) { QLabel::setWordWrap(w); }
    void setTFont(const TFont& font) override;

private:
    bool autoSize_ = true;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    void fit();
};

// ------------------------------------------------------------------- TEdit
// One line: a line break or control character that comes in (pasted,
// dropped, set by code) becomes a blank or goes (os/SingleLine.h), as in
// the edit field of a combo box and a grid cell's editor.
class VRX_UI_EXPORT TEdit : public QLineEdit, public Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TEdit(QWidget* parent, const QString& name = {});
    QString getText() const { return QLineEdit::text(); }
    void setText(const QString& t) { QLineEdit::setText(t); }
    void setMaxLength(int n) { QLineEdit::setMaxLength(n > 0 ? n : 32767); }
    void setReadOnly(bool r) { QLineEdit::setReadOnly(r); }
    void setAlignment(TAlignment a);
    void setPasswordChar(QChar c) { setEchoMode(c.isNull() ? Normal : Password); }
    void selectAll() { QLineEdit::selectAll(); }
    TNotifyEvent OnChange;
};

// --------------------------------------------------------------- TRichEdit
// Plain text in a rich-edit frame; the calculators use it for numbers.
class VRX_UI_EXPORT TRichEdit : public QTextEdit, public Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TRichEdit(QWidget* parent, const QString& name = {});
    QString text() const { return toPlainText(); }
    void setText(const QString& t);
    void setAlignment(TAlignment a);
    void setReadOnly(bool r) { QTextEdit::setReadOnly(r); }
    void setMaxLength(int n) { maxLength_ = n; }
    void selectAll() { QTextEdit::selectAll(); }
    TNotifyEvent OnChange;

protected:
    // One line: Enter goes to the window (its default button), a pasted
    // text loses its line breaks.
    void keyPressEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    int maxLength_ = 0;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    bool applyingAlignment_ = false;
};

// ------------------------------------------------------------------- TMemo
class VRX_UI_EXPORT TMemo : public QPlainTextEdit, public Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TMemo(QWidget* parent, const QString& name = {});
    QString text() const { return toPlainText(); }
    void setText(const QString& t);
    QString caption() const override { return text(); }
    void setCaption(const QString& c) override { setText(c); }
    QStringList lines() const;
    void setLines(const QStringList& lines) { setText(lines.join(u'\n')); }
    void setMaxLength(int n) { maxLength_ = n; }
    void setReadOnly(bool r) { QPlainTextEdit::setReadOnly(r); }
    TNotifyEvent OnChange;

private:
    int maxLength_ = 0;
    bool trimming_ = false;
};

// --------------------------------------------------------------- TComboBox
enum class TComboBoxStyle { csDropDown, csSimple, csDropDownList };

class VRX_UI_EXPORT TComboBox : public QComboBox, public Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TComboBox(QWidget* parent, const QString& name = {});
    TComboBoxStyle style() const { return style_; }
    void setStyle(TComboBoxStyle s);
    QStringList items() const;
    void setItems(const QStringList& items);
    void addItem(const QString& item);
    void clear();
    int itemCount() const { return count(); }
    int itemIndex() const { return currentIndex(); }
    void setItemIndex(int i);
    QString text() const { return currentText(); }
    void setText(const QString& t);
    void selectAll();
    TNotifyEvent OnChange;

protected:
    bool nativeClick() const override { return true; }  // a click is choosing an entry

private:
    TComboBoxStyle style_ = TComboBoxStyle::csDropDown;
    QPointer<QLineEdit> watchedEdit_;
};

// ----------------------------------------------------------------- buttons
class VRX_UI_EXPORT TButton : public QPushButton, public Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TButton(QWidget* parent, const QString& name = {});
    QString caption() const override { return text(); }
    void setCaption(const QString& c) override { setText(c); }
    int modalResult() const { return modalResult_; }
    // A button with a modal result ends its form's modal loop when clicked.
    void setModalResult(int r) { modalResult_ = r; }
    void click() { QPushButton::click(); }

protected:
    bool nativeClick() const override { return true; }

private:
    int modalResult_ = 0;
};

class TBitBtn : public TButton {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TBitBtn(QWidget* parent, const QString& name = {});
    void setGlyph(const QPixmap& p) { setIcon(QIcon(p)); }
};

// Speed buttons with the same non-zero GroupIndex under one parent form a
// group in which one button is down (or none, with AllowAllUp).
class VRX_UI_EXPORT TSpeedButton : public QToolButton, public Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TSpeedButton(QWidget* parent, const QString& name = {});
    QString caption() const override { return text(); }
    void setCaption(const QString& c) override { setText(c); }
    int groupIndex() const { return groupIndex_; }
    void setGroupIndex(int g);
    bool allowAllUp() const { return allowAllUp_; }
    void setAllowAllUp(bool a) { allowAllUp_ = a; }
    bool down() const { return isChecked(); }
    void setDown(bool d);
    void setFlat(bool f) { setAutoRaise(f); }
    void setGlyph(const QPixmap& p) { setIcon(QIcon(p)); setIconSize(p.size()); }
    void click() { QToolButton::click(); }

protected:
    bool nativeClick() const override { return true; }

private:
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    void releaseOthers();
    void userClicked();
};

class VRX_UI_EXPORT TCheckBox : public QCheckBox, public Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TCheckBox(QWidget* parent, const QString& name = {});
    QString caption() const override { return text(); }
    void setCaption(const QString& c) override { setText(c); }
    bool checked() const { return isChecked(); }
    void setChecked(bool c) { QCheckBox::setChecked(c); }

protected:
    bool nativeClick() const override { return true; }
};

class VRX_UI_EXPORT TRadioButton : public QRadioButton, public Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TRadioButton(QWidget* parent, const QString& name = {});
    QString caption() const override { return text(); }
    void setCaption(const QString& c) override { setText(c); }
    bool checked() const { return isChecked(); }
    // Checking one clears the other radio buttons of the same parent.
    void setChecked(bool c);

protected:
    bool nativeClick() const override { return true; }
    bool event(QEvent* e) override;

private:
    void joinParentsGroup();
};

// ------------------------------------------------------------- containers
enum class TBevelCut { bvNone, bvLowered, bvRaised };

class VRX_UI_EXPORT TPanel : public QFrame, public Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TPanel(QWidget* parent, const QString& name = {});
    QString caption() const override { return caption_; }
    void setCaption(const QString& c) override;
    void setBevelOuter(TBevelCut b);
    void setAlignment(TAlignment a);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString caption_;
    TAlignment alignment_ = TAlignment::taCenter;
};

class VRX_UI_EXPORT TGroupBox : public QGroupBox, public Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TGroupBox(QWidget* parent, const QString& name = {});
    QString caption() const override { return title(); }
    void setCaption(const QString& c) override { setTitle(c); }
};

class VRX_UI_EXPORT TScrollBox : public QScrollArea, public Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TScrollBox(QWidget* parent, const QString& name = {});
    // Parent for the controls inside; it grows to hold them.
    QWidget* client() const { return QScrollArea::widget(); }
    void setClientSize(int w, int h) { QScrollArea::widget()->resize(w, h); }
};

class TTabSheet;

class VRX_UI_EXPORT TPageControl : public QTabWidget, public Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TPageControl(QWidget* parent, const QString& name = {});
    int pageCount() const { return count(); }
    TTabSheet* page(int i) const;
    int activePageIndex() const { return currentIndex(); }
    void setActivePageIndex(int i);
    TTabSheet* activePage() const;
    void setActivePage(TTabSheet* page);
    TNotifyEvent OnChange;

private:
    friend class TTabSheet;
    int quiet_ = 0;
};

class VRX_UI_EXPORT TTabSheet : public QWidget, public Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TTabSheet(TPageControl* pageControl, const QString& name = {});
    QString caption() const override;
    void setCaption(const QString& c) override;
    TPageControl* pageControl() const { return pageControl_; }
    int pageIndex() const;
    void setTabVisible(bool v);

private:
    TPageControl* pageControl_;
};

// A windowed control that paints itself (override paintEvent).
class VRX_UI_EXPORT TCustomControl : public QWidget, public Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TCustomControl(QWidget* parent, const QString& name = {});
};

// ---------------------------------------------------------------- TImage
class VRX_UI_EXPORT TImage : public QLabel, public Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TImage(QWidget* parent, const QString& name = {});
    // False (and an empty image) when the file cannot be read.
    bool loadFromFile(const QString& file);
    void clearPicture();
    bool hasPicture() const { return !picture_.isNull(); }
    const QPixmap& picture() const { return picture_; }
    void setPicture(const QPixmap& p);
    void setStretch(bool s);
    void setCenter(bool c);
    void setProportional(bool p);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QPixmap picture_;
    bool stretch_ = false, center_ = false, proportional_ = false;
    void refresh();
};

// ----------------------------------------------------------- TStringGrid
// Cells addressed (column, row) with fixed rows and columns counted in,
// as the platform's grid does; fixed cells are drawn as headers.
class GridFixedRows;
class VRX_UI_EXPORT TStringGrid : public QTableWidget, public Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TStringGrid(QWidget* parent, const QString& name = {});
    int colCount() const { return columnCount(); }
    int rowCount() const { return QTableWidget::rowCount(); }
    void setColCount(int n);
    void setRowCount(int n);
    int fixedCols() const { return fixedCols_; }
    int fixedRows() const { return fixedRows_; }
    void setFixedCols(int n);
    void setFixedRows(int n);
    QString cells(int col, int row) const;
    void setCells(int col, int row, const QString& text);
    int colWidths(int col) const { return columnWidth(col); }
    void setColWidths(int col, int w) { setColumnWidth(col, w); }
    int rowHeights(int row) const { return rowHeight(row); }
    void setRowHeights(int row, int h) { setRowHeight(row, h); }
    int defaultRowHeight() const { return defaultRowHeight_; }
    void setDefaultRowHeight(int h);
    void setDefaultColWidth(int w);
    int col() const { return currentColumn(); }
    int row() const { return currentRow(); }
    void setRow(int r);
    void setCol(int c);
    void setEditing(bool e);
    // Fires when the user moves to a cell; `canSelect` false keeps the old one.
    std::function<void(Component* sender, int col, int row, bool& canSelect)> OnSelectCell;
    // Owner drawing: when set, it paints every cell (text included).
    struct DrawState {
        bool selected = false, focused = false, fixed = false;
    };
    std::function<void(Component* sender, int col, int row, const QRect& rect, QPainter& canvas, DrawState state)>
        OnDrawCell;
    // Fires as the user types in a cell (editing on): the cell already
    // holds the new text. Keys typed in a cell pass OnKeyPress first.
    std::function<void(Component* sender, int col, int row, const QString& value)> OnSetEditText;

    // The cell editor's text was edited by the user (the editor calls it).
    void editorTextEdited(int col, int row, const QString& text);
    // The key event that opened the cell editor, while it is handed on to
    // the editor (it has passed OnKeyPress on the grid already).
    const QEvent* startingKey() const { return startingKey_; }
    using QTableWidget::edit;  // opens the current cell's editor
    // Scrolling to a cell keeps it clear of the fixed rows over the top.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void updateGeometries() override;
    bool nativeClick() const override { return true; }  // a click is on a cell
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    const QEvent* startingKey_ = nullptr;
    GridFixedRows* fixedView_ = nullptr;
    int fixedCols_ = 1, fixedRows_ = 1;
    int defaultRowHeight_ = 24, defaultColWidth_ = 64;
    void styleCell(QTableWidgetItem* it, int row, int col);
    void styleFixed();
    QTableWidgetItem* cellItem(int col, int row);
};

// --------------------------------------------------------------- TSpinEdit
// A whole number stepped by its arrows (or the arrow keys and the wheel).
// Stepping fires OnChange; setting the value by code fires nothing.
class VRX_UI_EXPORT TSpinEdit : public QSpinBox, public Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TSpinEdit(QWidget* parent, const QString& name = {});
    int value() const { return QSpinBox::value(); }
    void setValue(int v) { QSpinBox::setValue(v); }
    void setMinValue(int v) { setMinimum(v); }
    void setMaxValue(int v) { setMaximum(v); }
    // Not typable: only the arrows change the number.
    void setTypable(bool typable);
    TNotifyEvent OnChange;

protected:
    void stepBy(int steps) override;

private:
    bool stepping_ = false;
};

// ------------------------------------------------------------------ menus
class TMenuItem;

class VRX_UI_EXPORT TPopupMenu : public QMenu, public Component {
    Q_OBJECT
public:
    explicit TPopupMenu(QWidget* parent, const QString& name = {});
    std::vector<TMenuItem*> items() const;
    int itemCount() const { return static_cast<int>(items().size()); }
    TMenuItem* item(int i) const { return items().at(i); }
    void clearItems();
    // Shows the menu at screen coordinates.
    void popup(int x, int y) { QMenu::popup(QPoint(x, y)); }
};

class VRX_UI_EXPORT TMenuItem : public QAction, public Component {
    Q_OBJECT
public:
    // An item of a popup menu; its owner form is the menu's.
    explicit TMenuItem(TPopupMenu* menu, const QString& name = {});
    QString caption() const override { return text(); }
    void setCaption(const QString& c) override { setText(c); }
    TNotifyEvent OnClick;
};

// Gives the widget the focus, first bringing to the front every page of a
// page control that holds it (a field on a page not shown cannot take it).
VRX_UI_EXPORT void RevealAndFocus(QWidget* widget);

}  // namespace vrx::ui
