// The compositions of the characteristic window: a pipe composed in
// Drovin2's composition window (its record handed over through
// "Tmp_R.ini"), cleared, restored from a saved case, and the pipe's fields
// as its composition leaves them.
#include "CharacteristicForm.h"

#include "locale/SystemSettings.h"
#include "persist/RunFiles.h"
#include "ui/Application.h"
#include "units/UnitControl.h"

#include <drovin/Composition.h>

namespace vrx::charact {

void TCharacteristicForm::ResetCompositionRecords() {
    for (TCurParm& r : CurRecordData) {
        const std::array<bool, kMaxParts> isNew = r.IsNew;
        r = ResetRecord();
        r.IsNew = isNew;
    }
}

void TCharacteristicForm::SetCompositionGridLayout() {
    const PartsCaptions captions{captionOf("LblNo"), captionOf("LblModelnumber"), captionOf("LblLength")};
    for (int pipe = 0; pipe < kPipes; ++pipe)
        input_->pipe(pipe).setGridHeader(captions, frame::ReadBigFont() == 1);
}

void TCharacteristicForm::setPipeFields(int pipe, bool isComposed) {
    const size_t i = static_cast<size_t>(pipe);
    // A composed pipe's fields show its composed values, greyed; cleared,
    // they are the user's again, and what is typed into them is used.
    if (frame::TUnitControl* u = units())
        for (int item : {kSonicItem[i], kCritItem[i]})
            u->SwitchInput(item, !isComposed, true);
    input_->pipe(pipe).setClearEnabled(isComposed);
}

void TCharacteristicForm::UpdatePipeFields() {
    for (int pipe = 0; pipe < kPipes; ++pipe)
        if (pipe != kPipeB || input_->endCountText().trimmed() != QLatin1String("1"))
            setPipeFields(pipe, composed(pipe));
}

void TCharacteristicForm::UpdateClearButtons() {
    for (int pipe = 0; pipe < kPipes; ++pipe)
        input_->pipe(pipe).setClearEnabled(composed(pipe));
}

void TCharacteristicForm::showComposition(int pipe) {
    const std::vector<CompositionRow> rows = RowsOf(record(pipe));
    parts_[static_cast<size_t>(pipe)] = static_cast<int>(rows.size());
    input_->pipe(pipe).showParts(rows);
}

void TCharacteristicForm::takeRestoredCompositions() {
    for (int pipe = 0; pipe < kPipes; ++pipe) {
        const std::vector<CompositionRow> rows = input_->pipe(pipe).restoredParts();
        parts_[static_cast<size_t>(pipe)] = TakeRestoredRows(CurRecordData[static_cast<size_t>(pipe)], rows);
        if (rows.empty())
            input_->pipe(pipe).clearParts();
        else
            showComposition(pipe);
    }
}

void TCharacteristicForm::ComposePipe(int pipe) {
    if (!units() || pipe < 0 || pipe >= kPipes)
        return;
    const size_t i = static_cast<size_t>(pipe);
    const PipeRow& row = input_->pipe(pipe);
    const TCurParm image = HandOverImage(CurRecordData[i], parts_[i], row.sonicText(), row.critText());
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
    input_->pipe(pipe).clearParts();
    parts_[static_cast<size_t>(pipe)] = 0;
    setPipeFields(pipe, false);
}

}  // namespace vrx::charact
