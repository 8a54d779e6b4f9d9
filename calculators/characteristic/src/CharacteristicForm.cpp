// The characteristic window: its steps in the calculator lifecycle, the
// input page's switches and pictures, the composition of a pipe through
// Drovin2's composition window, and the calculation.
#include "CharacteristicForm.h"

#include "persist/FormInfo.h"
#include "locale/MainDB.h"
#include "persist/RunFiles.h"
#include "units/UnitControl.h"
#include "locale/SystemSettings.h"
#include "os/AppPaths.h"
#include "os/IniFile.h"
#include "os/NumberText.h"
#include "ui/Application.h"

#include <drovin/Composition.h>

#include <QFile>

namespace vrx::charact {

TCharacteristicForm::~TCharacteristicForm() = default;

// ================================================================ lifecycle

void TCharacteristicForm::calcCreated() {
    labVersion->setCaption(QStringLiteral("Version: ") + frame::Settings().versionText);
    InRec = {};
    OutRec = {};
}

void TCharacteristicForm::calcShowing() {
    SetCompositionGridLayout();
    UpdateClearButtons();
}

void TCharacteristicForm::calcItemsLoaded() {
    // Pipes B and C have the quantities of pipe A, each in an item of its own.
    frame::TUnitControl* u = units();
    if (u) {
        u->AliasItem(item::SonicA, item::SonicB);
        u->AliasItem(item::CritA, item::CritB);
        u->AliasItem(item::SonicA, item::SonicC);
        u->AliasItem(item::CritA, item::CritC);
    }
    for (int i = item::FirstResult; u && i <= item::LastResult; ++i)
        u->MarkResult(i);
    Results->attach(units(), popShellMenu, &frame::DataModule()->QryTemp2);
    Results->setUpUnits(item::FirstResult, true);
}

void TCharacteristicForm::calcInputsReset(bool full) {
    RbNotUsed->setChecked(true);
    RbSymmetry->setChecked(true);
    if (frame::TVrxDataModule* dm = frame::DataModule())
        dm->LoadPicture(QStringLiteral("412001"), Image2, true, false);
    for (ui::TStringGrid* g : StringGrid)
        g->setRowCount(1);
    parts_.fill(0);
    Notebook1->setActivePage(PageInput);
    ResetCompositionRecords();
    replayRadios();
    if (full)
        return;
    EdtNumberPipingChange();
    for (int pipe = 0; pipe < kPipes; ++pipe)
        ClearComposition(pipe);
}

void TCharacteristicForm::calcInputsRestored(frame::RestoredFrom from, const QByteArray&) {
    replayRadios();
    ShowDistanceValue();
    UpdateCircuitPictures();
    const bool history = from == frame::RestoredFrom::History;
    ReadCompositionKeys(history ? frame::HistorySectionValues(QStringLiteral("History"))
                                : os::IniFile(frame::FormInfoPath()).readSectionValues(objectName()),
                        CurRecordData);
    // The rows keep the units they were saved in; a case is calculated again.
    Results->takeRestoredGrids(calc().restoredSection(from), false);
    takeRestoredCompositions();
    // The fields of a single end piping and of composed pipes are set
    // before anything is checked.
    EdtNumberPipingChange();
    UpdatePipeFields();
    if (history)
        BtnCalculationClick();
    else
        Notebook1->setActivePage(PageInput);
}

frame::CaseKeys TCharacteristicForm::calcCaseKeys(frame::RestoredFrom) { return CharacteristicCaseKeys(); }

void TCharacteristicForm::calcShown(bool) {
    EdtNumberPipingChange();
    UpdatePipeFields();
}

void TCharacteristicForm::calcClosing() {
    // The data module goes now: nothing may read through it afterwards.
    Results->attach(nullptr, nullptr, nullptr);
}

frame::HistoryExtras TCharacteristicForm::calcHistoryExtras() {
    frame::HistoryExtras extras;
    // The compositions close the section.
    extras.keyLines = Results->results().savedLines(true) + CompositionKeyLines(CurRecordData);
    return extras;
}

QStringList TCharacteristicForm::calcFormInfoKeyLines() {
    return Results->results().savedLines(false) + CompositionKeyLines(CurRecordData);
}

void TCharacteristicForm::BtnMainClick() {
    // The compositions handed over end with the window's session.
    QFile::remove(drovin::HandOverFilePath());
    close();
}

// ============================================================= input page

Circuit TCharacteristicForm::circuit() const {
    Circuit c;
    c.regulator = RbUsed->checked();
    c.symmetric = RbSymmetry->checked();
    return c;
}

void TCharacteristicForm::RadioClick() {
    UpdateCircuitPictures();
    LblSupply->setCaption(RbUsed->checked() ? LblRegdownPress->caption() : LblSupplypressure->caption());
}

void TCharacteristicForm::replayRadios() { RadioClick(); }

void TCharacteristicForm::ShowDistanceValue() {
    if (units() && EdtDistance->isEnabled())
        units()->DisplayItem(item::Distance);
}

void TCharacteristicForm::UpdateCircuitPictures() {
    frame::TVrxDataModule* dm = frame::DataModule();
    if (!dm)
        return;
    const CircuitPictures p = PicturesFor(circuit(), EndCountOf(EdtNumberPiping->text()));
    dm->LoadPicture(p.regulator, Image1, true, false);
    if (p.branches.isEmpty())
        Image3->setPicture(Image1->picture());
    else
        dm->LoadPicture(p.branches, Image3, true, false);
}

void TCharacteristicForm::CopyCircuitPictures() {
    Image4->setPicture(Image1->picture());
    Image5->setPicture(Image2->picture());
    Image6->setPicture(Image3->picture());
}

void TCharacteristicForm::EdtNumberPipingChange() {
    if (!units())
        return;
    int n = 0;
    if (os::TryStrToInt(EdtNumberPiping->text().trimmed(), n))
        UpdateCircuitPictures();
    // One end piping has no middle pipe: its fields are empty, and come
    // back as they were (as typed where they were typed).
    const bool middle = n != 1;
    for (int i : {item::SonicB, item::CritB})
        units()->SetItemEnabled(i, middle, false);
    BtnSerch[kPipeB]->setEnabled(middle);
    StringGrid[kPipeB]->setEnabled(middle);
    StringGrid[kPipeB]->setColor(middle ? ui::clWhite : ui::clSilver);
    // A composed middle pipe keeps its composed fields.
    if (middle)
        setPipeFields(kPipeB, composed(kPipeB));
    else
        BtnClear[kPipeB]->setEnabled(false);
}

// ============================================================ compositions

void TCharacteristicForm::ResetCompositionRecords() {
    for (TCurParm& r : CurRecordData) {
        const std::array<bool, kMaxParts> isNew = r.IsNew;
        r = ResetRecord();
        r.IsNew = isNew;
    }
}

void TCharacteristicForm::SetCompositionGridLayout() {
    const bool large = frame::ReadBigFont() == 1;
    for (ui::TStringGrid* g : StringGrid) {
        g->setColWidths(0, 50);
        g->setColWidths(1, large ? 220 : 150);
        g->setColWidths(2, large ? 110 : g->viewport()->width() - 50 - 150);
        g->setCells(0, 0, captionOf("LblNo"));
        g->setCells(1, 0, captionOf("LblModelnumber"));
        g->setCells(2, 0, captionOf("LblLength") + QStringLiteral("(m)"));
    }
}

void TCharacteristicForm::setPipeFields(int pipe, bool isComposed) {
    const size_t i = static_cast<size_t>(pipe);
    // A composed pipe's fields show its composed values, greyed; cleared,
    // they are the user's again, and what is typed into them is used.
    if (frame::TUnitControl* u = units())
        for (int item : {kSonicItem[i], kCritItem[i]})
            u->SwitchInput(item, !isComposed, true);
    BtnClear[i]->setEnabled(isComposed);
}

void TCharacteristicForm::UpdatePipeFields() {
    for (int pipe = 0; pipe < kPipes; ++pipe)
        if (pipe != kPipeB || EdtNumberPiping->text().trimmed() != QLatin1String("1"))
            setPipeFields(pipe, composed(pipe));
}

void TCharacteristicForm::UpdateClearButtons() {
    for (int pipe = 0; pipe < kPipes; ++pipe)
        BtnClear[static_cast<size_t>(pipe)]->setEnabled(composed(pipe));
}

void TCharacteristicForm::showComposition(int pipe) {
    ui::TStringGrid* g = StringGrid[static_cast<size_t>(pipe)];
    const std::vector<CompositionRow> rows = RowsOf(record(pipe));
    parts_[static_cast<size_t>(pipe)] = static_cast<int>(rows.size());
    g->setRowCount(static_cast<int>(rows.size()) + 1);
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
        g->setCells(0, r, QString::number(r));
        g->setCells(1, r, rows[static_cast<size_t>(r - 1)].model);
        g->setCells(2, r, rows[static_cast<size_t>(r - 1)].length);
    }
}

void TCharacteristicForm::takeRestoredCompositions() {
    for (int pipe = 0; pipe < kPipes; ++pipe) {
        const ui::TStringGrid* g = StringGrid[static_cast<size_t>(pipe)];
        std::vector<CompositionRow> rows;
        // A grid of composed parts numbers its first row.
        if (g->rowCount() > 1 && !g->cells(0, 1).isEmpty())
            for (int r = 1; r < g->rowCount(); ++r)
                rows.push_back({g->cells(1, r), g->cells(2, r)});
        TCurParm& rec = CurRecordData[static_cast<size_t>(pipe)];
        parts_[static_cast<size_t>(pipe)] = TakeRestoredRows(rec, rows);
        if (rows.empty())
            StringGrid[static_cast<size_t>(pipe)]->setRowCount(1);
        else
            showComposition(pipe);
    }
}

void TCharacteristicForm::ComposePipe(int pipe) {
    if (!units() || pipe < 0 || pipe >= kPipes)
        return;
    const size_t i = static_cast<size_t>(pipe);
    const TCurParm image = HandOverImage(CurRecordData[i], parts_[i], EdtSonic[i]->text(), EdtCrit[i]->text());
    const QString file = drovin::HandOverFilePath();
    // The file lives between compositions; the main program removes it at exit.
    frame::RegisterRunFile(QStringLiteral("Tmp_R.ini"));
    if (!drovin::WriteHandOverFile(file, image)) {
        calc().message(QStringLiteral("R_ERR41_1"), ui::TMsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    int32_t unitC = 0, unitS = 0, unitB = 0;
    uintptr_t window = 0;
    if (!ShowCompositionCaclForm_GetValue_41(ui::Application::HostHandle(), &unitC, &unitS, &unitB, &window, true))
        return;
    // Closing the composition window may have closed this one's controller.
    if (!units())
        return;
    TakeComposition(CurRecordData[i], drovin::ReadHandOverFile(file, 0));
    const TCurParm& r = CurRecordData[i];
    // The composed C comes in the unit the composition window showed it in;
    // this window's field may show another.
    double c = r.ResC;
    if (const frame::TMyItem* e = units()->Item(kSonicItem[pipe]);
        e && e->CurUnit != unitC && !units()->ConvertValue(e->Category, unitC, e->CurUnit, r.ResC, c))
        c = r.ResC;
    units()->SetValue(kSonicItem[pipe], c);
    units()->SetValue(kCritItem[pipe], r.ResB);
    showComposition(pipe);
    setPipeFields(pipe, true);
}

void TCharacteristicForm::ClearComposition(int pipe) {
    if (pipe < 0 || pipe >= kPipes)
        return;
    StringGrid[static_cast<size_t>(pipe)]->setRowCount(1);
    parts_[static_cast<size_t>(pipe)] = 0;
    setPipeFields(pipe, false);
}

// ============================================================ calculation

void TCharacteristicForm::BtnCalculationClick() {
    frame::TUnitControl* u = units();
    if (!calc().takeInputs())
        return;
    const EngineRecords r = BuildEngineRecords(circuit(), [u](int i) {
        const frame::TMyItem* e = u->Item(i);
        return e ? e->BaseValue : 0.0;
    });
    if (r.badItem) {
        calc().messageText(r.message, ui::TMsgDlgType::mtWarning, ui::mbOK);
        if (const frame::TMyItem* e = u->Item(r.badItem))
            ui::RevealAndFocus(e->Input);
        return;
    }
    TUpperPipeInRec in = r.in;
    TUpperPipeOutRec out = r.out;
    const int32_t code = GET_UPPERPIPE_SPCALC(&in, &out);
    if (code != 0) {
        calc().engineFailed(code);
        return;
    }
    InRec = in;
    OutRec = out;
    units()->BaseToDisplay(false);
    FillInputSummary();
    FillCompositionList();
    FillResultsAndChart();
    CopyCircuitPictures();
    Notebook1->setActivePage(PageResult);
    focusPark_->setFocus();
}

}  // namespace vrx::charact
