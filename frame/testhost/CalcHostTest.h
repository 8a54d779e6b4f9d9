#pragma once
// The shared calculator host as a GoogleTest fixture: a program folder of
// its own copied from the built one, the host, and failures of the host
// reported as test failures.
#include "testhost/CalcHost.h"
#include "testhost/HistoryFileText.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <cmath>
#include <map>
#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vrx::testing {

// A number with `places` decimals as a test expects it written: without
// trailing zeros and never with an exponent.
inline QString PlacesText(double v, int places) {
    QString t = QString::number(v, 'f', places);
    if (t.contains(u'.')) {
        while (t.endsWith(u'0'))
            t.chop(1);
        if (t.endsWith(u'.'))
            t.chop(1);
    }
    return t;
}
// The decimal exponent of a number's first significant digit (0 for 0).
inline int Magnitude(double v) { return v == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(v)))); }

class CalcHostTest : public ::testing::Test {
protected:
    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<CalcHost> host;

    void SetUp() override {
        EnsureApplication();
        folder = std::make_unique<ProgramFolder>(QStringLiteral(VRX_APP_DIR_FOR_TESTS));
        host = std::make_unique<CalcHost>();
        host->fail = [](const QString& what) { ADD_FAILURE() << what.toStdString(); };
    }
    void TearDown() override {
        host.reset();
        folder.reset();
    }
    QString path(const QString& relative) const { return folder->path(relative); }

    // The host's reading and working in the few words every test uses.
    QString Text(const QString& name) const { return host->text(name); }
    bool Enabled(const QString& name) const { return host->enabled(name); }
    void Type(const QString& name, const QString& text) { host->type(name, text); }
    void Click(const QString& name) { host->click(name); }
    // Types every field of `fields` with its text but `last`, then `last`
    // with `text`: the field typed last is not left (what a switch clicked
    // next must keep).
    void TypeLast(const std::vector<std::pair<const char*, const char*>>& fields, const char* last,
                  const QString& text) {
        for (const auto& [field, t] : fields)
            if (QLatin1String(field) != QLatin1String(last))
                host->type(QLatin1String(field), QLatin1String(t));
        host->type(QLatin1String(last), text);
    }
    QString Label(const QString& name) const {
        auto* l = qobject_cast<QLabel*>(host->widget(name));
        return l ? l->text() : QString();
    }
    QTableWidget* Grid(const QString& name) const { return qobject_cast<QTableWidget*>(host->widget(name)); }
    // The rows of a grid; -1 when there is no such grid.
    int RowCount(const QString& grid) const {
        const QTableWidget* g = Grid(grid);
        return g ? g->rowCount() : -1;
    }
    // The current page of a page control: its index (-1: none) and its name.
    int PageIndex(const QString& pages) const {
        const auto* p = qobject_cast<QTabWidget*>(host->widget(pages));
        return p ? p->currentIndex() : -1;
    }
    QString PageName(const QString& pages) const { return host->shownPage(pages); }
    QString Cell(const QString& grid, int col, int row) const { return host->cell(grid, col, row); }
    void ClickCell(const QString& grid, int col, int row) { host->clickCell(grid, col, row); }
    // The text the digits rule gives a result, worked out apart from the
    // frame's own: `decimals` places and at least four significant
    // digits, without trailing zeros.
    static QString Digits(double v, int decimals) { return PlacesText(v, std::max(decimals, 3 - Magnitude(v))); }
    // A number as shown; NaN for a text that is none, so that an empty
    // cell never passes for a zero.
    static double Number(const QString& text) {
        bool ok = false;
        const double v = text.toDouble(&ok);
        return ok ? v : std::nan("");
    }
    double Number(const QString& grid, int col, int row) const { return Number(Cell(grid, col, row)); }
    // The number a field or a list shows (NaN for none).
    double FieldNumber(const QString& name) const { return Number(Text(name)); }
    // Shown in its window as it stands (its parents shown too).
    bool Visible(const QString& name) const {
        QWidget* w = host->widget(name);
        return w && w->isVisibleTo(w->window());
    }
    bool Checked(const QString& name) const {
        auto* b = qobject_cast<QAbstractButton*>(host->widget(name));
        return b && b->isChecked();
    }
    // Where a control stands in its parent.
    QRect Place(const QString& name) const {
        QWidget* w = host->widget(name);
        return w ? w->geometry() : QRect();
    }
    // The languages a window's tests save a case in and reopen it in: one
    // for each way the database names the pressure units (seven more
    // languages name them as English does).
    static QStringList UnitNameLanguages() {
        return {QStringLiteral("English"), QStringLiteral("Chinese"), QStringLiteral("ChineseTraditional"),
                QStringLiteral("Russian")};
    }
    // A case saved in each language of UnitNameLanguages() by `save` (which
    // works the window to the case and saves it into the file it is given),
    // then opened in each of them by `open`, every file also as one written
    // before result cells kept their units by number.
    void SaveAndOpenInEachLanguage(const QString& extension, const std::function<void(const QString& file)>& save,
                                   const std::function<void(const QString& language, const QString& file)>& open) {
        std::vector<QString> files;
        for (const QString& language : UnitNameLanguages()) {
            UseLanguage(language);
            const QString file = path(language + extension);
            save(file);
            files.push_back(file);
            const QString older = path(language + QStringLiteral("-older") + extension);
            EXPECT_TRUE(WriteHistoryFile(older, WithoutResultUnitKeys(ReadHistoryFile(file)))) << older.toStdString();
            files.push_back(older);
        }
        for (const QString& language : UnitNameLanguages()) {
            UseLanguage(language);
            for (const QString& file : files) {
                SCOPED_TRACE((QFileInfo(file).fileName() + QStringLiteral(" opened in ") + language).toStdString());
                open(language, file);
            }
        }
    }
    // The database's names of the gauge pressures MPa (unit 0) and kPa
    // (unit 1) in a language, where a saved case names its units.
    static QString PressureUnitName(const QString& language, int unit) {
        static const std::map<QString, std::pair<const char*, const char*>> names = {
            {"Chinese", {"MPa(表压)", "kPa(表压)"}},
            {"ChineseTraditional", {"MPa(錶壓)", "kPa(錶壓)"}},
            {"Russian", {"МПа (изб.)", "кПа (изб.)"}}};
        const auto it = names.find(language);
        const std::pair<const char*, const char*> n = it == names.end() ? std::pair{"MPa(G)", "kPa(G)"} : it->second;
        return QString::fromUtf8(unit == 0 ? n.first : n.second);
    }
    // What a range message states, typed back as a user would (inside a
    // run): in the unit `entry` of `unitLabel`, `over` typed into `field`
    // and `calculate` clicked shows the message "name(low ~ high)"; each
    // limit it states is then typed and calculated, and `result` read.
    struct StatedLimits {
        QString message, low, high, atLow, atHigh;
    };
    StatedLimits TypeTheStatedLimits(const QString& field, const QString& unitLabel, const QString& entry,
                                     const QString& over, const QString& calculate, const QString& result) {
        StatedLimits s;
        ChooseUnit(unitLabel, entry);
        Type(field, over);
        Click(calculate);
        s.message = host->lastBox();
        const qsizetype open = s.message.lastIndexOf(u'('), tilde = s.message.lastIndexOf(QStringLiteral(" ~ "));
        if (open < 0 || tilde < open || !s.message.endsWith(u')'))
            return s;
        s.low = s.message.mid(open + 1, tilde - open - 1);
        s.high = s.message.mid(tilde + 3, s.message.size() - tilde - 4);
        Type(field, s.low);
        Click(calculate);
        s.atLow = Text(result);
        Type(field, s.high);
        Click(calculate);
        s.atHigh = Text(result);
        return s;
    }
    // A unit picked in the menu of a unit label or of a grid's unit cell
    // ("n_" + unit number).
    void ChooseUnit(const QString& label, const QString& entry) { host->chooseUnit(label, entry); }
    void ChooseUnit(const QString& grid, int col, int row, const QString& entry) {
        EXPECT_TRUE(host->chooseCellUnit(grid, col, row, entry))
            << grid.toStdString() << " " << col << "," << row << " " << entry.toStdString();
    }
};

}  // namespace vrx::testing
