// Sequences of what a user switches in the converter (quantities, units by
// the list and by Page Up and Down, values typed or pasted, Clear, a
// refused comma, the window reopened), each ending in Convert and compared
// with the engine's conversion of the value the sequence leaves into every
// unit of its quantity; after every click exactly one quantity button is
// down, the last clicked.
#include "UnitConversion.h"
#include "os/NumberText.h"
#include "testhost/CalcHostTest.h"
#include "tolvex/unit_convert.h"

#include <QTableWidget>
#include <QTest>

#include <random>

extern "C" void ShowUnitConversionForm(uintptr_t host) noexcept;

namespace vrx::converter::testing {
namespace {

class ConverterWalk : public vrx::testing::CalcHostTest {
protected:
    using Step = std::function<void()>;
    void SetUp() override {
        CalcHostTest::SetUp();
        host->closeButton = QStringLiteral("sbtnBack");
    }
    void Run(const std::function<void()>& user) {
        host->run(ShowUnitConversionForm, QStringLiteral("frmNewUnitConversion"), user);
    }
    void Key(Qt::Key key) {
        QTest::keyClick(host->widget("edtInputValue"), key);
        QApplication::processEvents();
    }
    Step Quantity(int kind) {
        return [=, this] { host->click(QStringLiteral("skBtnUnit%1").arg(kind + 1)); };
    }
    Step Type(const char* text) {
        return [=, this] { host->type("edtInputValue", text); };
    }
    Step Paste(const char* text) {
        return [=, this] { host->paste("edtInputValue", text); };
    }
    Step Press(Qt::Key key) {
        return [=, this] { Key(key); };
    }
    Step Choose(int unit) {
        return [=, this] { host->choose("cbUnitName", unit); };
    }
    static double Number(const QString& text) { return text.trimmed().replace(u',', u'.').toDouble(); }
    // The quantity buttons drawn down (their left edge in the down picture's
    // colour), the mouse away from them.
    std::vector<int> DownButtons() {
        QWidget* grid = host->widget("strgUnitList");
        QTest::mouseMove(grid, grid->rect().center());
        QApplication::processEvents();
        std::map<QRgb, std::vector<int>> byLook;
        for (int i = 0; i < kCategoryCount; ++i) {
            QWidget* b = host->widget(QStringLiteral("skBtnUnit%1").arg(i + 1));
            const QImage look = b->grab().toImage();
            byLook[look.pixel(3, look.height() / 2)].push_back(i);
        }
        // All up but one: that one is down.
        if (byLook.size() != 2)
            return {};
        for (const auto& [colour, buttons] : byLook)
            if (buttons.size() == 1)
                return buttons;
        return {};
    }
};

struct WalkCase {
    const char* name;
    std::vector<std::vector<std::function<void()>>> sessions;  // one window opening each
    int kind, unit;
    double value;
};

TEST_F(ConverterWalk, EverySequenceEndsInTheEnginesConversionOfTheValueItLeaves) {
    const WalkCase cases[] = {
        {"temperature in degrees F by Page Down, typed",
         {{Quantity(2), Press(Qt::Key_PageDown), Press(Qt::Key_PageDown), Press(Qt::Key_PageDown), Type("212")}},
         2, 3, 212},
        {"a length typed, its unit changed twice without converting",
         {{Quantity(3), Type("2.5"), Choose(4), Press(Qt::Key_PageUp)}}, 3, 3, 2.5},
        {"another quantity starts again from 1 of its first unit",
         {{Quantity(7), Choose(2), Type("9"), Press(Qt::Key_Return), Quantity(10)}}, 10, 0, 1},
        {"cleared with Esc, then a value pasted in psi",
         {{Type("5"), Press(Qt::Key_Escape), Paste("7.25"), Choose(6)}}, 0, 6, 7.25},
        {"a refused comma put right",
         {{Quantity(4), Type("1,5"), Press(Qt::Key_Return), Type("1.5"), Choose(3)}}, 4, 3, 1.5},
        {"reopened: the first pressure unit and 1 again",
         {{Quantity(16), Choose(2), Type("3")}, {}}, 0, 0, 1},
        {"an exponent in kgf/cm2, through the power quantity and back",
         {{Quantity(8), Type("4"), Quantity(0), Choose(3), Type("2e-1")}}, 0, 3, 0.2},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<QString> shown;
        int unit = -1;
        std::vector<int> down;
        for (size_t s = 0; s < c.sessions.size(); ++s) {
            Run([&] {
                for (const auto& step : c.sessions[s])
                    step();
                if (s + 1 < c.sessions.size())
                    return;
                host->click("sbtnOk");
                unit = host->find<QComboBox>("cbUnitName")->currentIndex();
                auto* g = qobject_cast<QTableWidget*>(host->widget("strgUnitList"));
                for (int r = 1; r < g->rowCount(); ++r)
                    shown.push_back(g->item(r, 1) ? g->item(r, 1)->text() : QString());
                down = DownButtons();
            });
        }
        EXPECT_EQ(unit, c.unit);
        EXPECT_EQ(down, std::vector<int>{c.kind});
        const int units = EngineUnitCount(kFirstCategory + c.kind);
        ASSERT_EQ(static_cast<int>(shown.size()), units);
        for (int to = 0; to < units; ++to) {
            TUnitConvertRec src{}, dst{};
            src.Value = c.value;
            src.UnitNo = c.unit;
            dst.UnitNo = to;
            ASSERT_EQ(GET_UNITCONVERT(&src, &dst, c.kind), 0);
            EXPECT_NEAR(Number(shown[static_cast<size_t>(to)]), dst.Value, 5e-6 * std::fabs(dst.Value))
                << "unit " << to << ": " << shown[static_cast<size_t>(to)].toStdString();
        }
    }
}

// Any sequence of clicks on the quantity buttons leaves one down: the last
// clicked, whose units the list shows.
TEST_F(ConverterWalk, AnyClickSequenceLeavesExactlyOneQuantityDown) {
    std::mt19937 draw(9);
    Run([&] {
        EXPECT_EQ(DownButtons(), std::vector<int>{0});
        for (int i = 0; i < 30; ++i) {
            const int kind = static_cast<int>(draw() % kCategoryCount);
            host->click(QStringLiteral("skBtnUnit%1").arg(kind + 1));
            EXPECT_EQ(DownButtons(), std::vector<int>{kind}) << i;
            EXPECT_EQ(host->find<QComboBox>("cbUnitName")->count(), EngineUnitCount(kFirstCategory + kind)) << i;
        }
    });
}

}  // namespace
}  // namespace vrx::converter::testing
