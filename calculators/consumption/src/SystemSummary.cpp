/*
 * Turns one system record into rows of three texts (caption, value, unit) for a summary table, and
 * the result into two such rows. Layout picks the row list by the system's kind: five common rows,
 * then the kind's own rows, then the left and right tube rows, except for air blow. SummaryRows
 * fills each row's value through the optional show callback and puts "-" on a tube side that the
 * chosen type does not use. Captions are looked up by control name through the caption callback.
 */
#include "SystemSummary.h"

#include "ConsumptionRules.h"

namespace vrx::consumption {

namespace {

struct RowDef {
    const char* caption;  // control whose caption is column 0
    int field;            // -1: a header row (caption trimmed, no value)
    const char* unit;     // control whose caption is column 2, or ""
    int side;             // 0 none, 1 left tube, 2 right tube
};

// Side 1 gives the left tube rows; any other value gives the right ones. Both lists are built once
// and shared.
const std::vector<RowDef>& TubeRows(int side) {
    static const std::vector<RowDef> left{
        {"PlLeft", -1, "", 0},
        {"LblLeft_Series", fld::Left_Series, "", 1},
        {"LblLeft_Model", fld::Left_Model, "", 1},
        {"LblLeft_Inner", fld::Left_Inner, "BtnLeft_Inner", 1},
        {"LblLeft_Length", fld::Left_Length, "BtnLeft_Length", 1},
        {"LblLeft_Supply", fld::Left_Supply, "BtnLeft_Supply", 1},
    };
    static const std::vector<RowDef> right{
        {"PlRight", -1, "", 0},
        {"LblRigth_Series", fld::Rigth_Series, "", 2},
        {"LblRigth_Model", fld::Rigth_Model, "", 2},
        {"LblRigth_Inner", fld::Rigth_Inner, "BtnRigth_Inner", 2},
        {"LblRigth_Length", fld::Rigth_Length, "BtnRigth_Length", 2},
        {"LblRigth_Supply", fld::Rigth_Supply, "BtnRigth_Supply", 2},
    };
    return side == 1 ? left : right;
}

std::vector<RowDef> Layout(Kind kind) {
    std::vector<RowDef> rows{
        {"LblSystemName", fld::SystemName, "", 0},
        {"LblAmbient", fld::Ambient, "BtnAmbient", 0},
        {"LblNumber", fld::Number, "", 0},
        {kind == Kind::Cylinder ? "lblActuationg1" : "LblActuationg", fld::Actuationg, "", 0},
        {"LblComponents", fld::Components, "", 0},
    };
    auto append = [&](const std::vector<RowDef>& more) { rows.insert(rows.end(), more.begin(), more.end()); };
    switch (kind) {
    case Kind::Cylinder:
        append({{"LblNt0_Type", fld::Nt0_Type, "", 0},
                {"LblNt0_Series", fld::Nt0_Series, "", 0},
                {"LblNt0_Model", fld::Nt0_Model, "", 0},
                {"LblNt0_Cylinder", fld::Nt0_Cylinder, "BtnNt0_Cylinder", 0},
                {"LblNt0_Rod", fld::Nt0_Rod, "BtnNt0_Rod", 0},
                {"LblNt0_Stroke", fld::Nt0_Stroke, "BtnNt0_Stroke", 0}});
        break;
    case Kind::Rotary:
        // Rotary and gripper reuse the cylinder's captions for type, series and model, and share
        // the volume captions; only the fields read differ.
        append({{"LblNt0_Type", fld::Nt1_Type, "", 0},
                {"LblNt0_Series", fld::Nt1_Series, "", 0},
                {"LblNt0_Model", fld::Nt1_Model, "", 0},
                {"LblNt1_LeftVolume", fld::Nt1_LeftVolume, "BtnNt1_LeftVolume", 0},
                {"LblNt1_RigheVolume", fld::Nt1_RightVolume, "BtnNt1_RigheVolume", 0}});
        break;
    case Kind::Gripper:
        append({{"LblNt0_Type", fld::Nt2_Type, "", 0},
                {"LblNt0_Series", fld::Nt2_Series, "", 0},
                {"LblNt0_Model", fld::Nt2_Model, "", 0},
                {"LblNt1_LeftVolume", fld::Nt2_LeftVolume, "BtnNt1_LeftVolume", 0},
                {"LblNt1_RigheVolume", fld::Nt2_RightVolume, "BtnNt1_RigheVolume", 0}});
        break;
    case Kind::AirBlow:
        append({{"LblNt3_Model", fld::Nt3_Model, "", 0},
                {"LblNt3_NozzleDiameter", fld::Nt3_NozzleDiameter, "BtnNt3_NozzleDiameter", 0},
                {"LblNt3_NumberofNozzle", fld::Nt3_NumberofNozzle, "", 0},
                {"LblNt3_Nozzleinletpress", fld::Nt3_Nozzleinletpress, "BtnNt3_Nozzleinletpress", 0},
                {"LblNt3_BlowTime", fld::Nt3_BlowTime, "BtnNt3_BlowTime", 0}});
        // Air blow has no tubes, so it returns before the tube rows are added.
        return rows;
    }
    append(TubeRows(1));
    append(TubeRows(2));
    return rows;
}

}  // namespace

std::vector<SummaryRow> SummaryRows(const SystemRecord& system, const CaptionOf& caption, const ShowValue& show) {
    const int k = system[fld::Type_Index].toInt();
    // An out-of-range kind index falls back to Cylinder. For example, Type_Index "7" or a negative
    // value shows the cylinder layout.
    const Kind kind = k >= 0 && k < kKindCount ? static_cast<Kind>(k) : Kind::Cylinder;
    bool leftUsed = true, rightUsed = true;
    // Only cylinders and grippers can leave a tube side unused, depending on their type. Rotary
    // keeps both sides, and air blow has no tube rows.
    if (kind == Kind::Cylinder || kind == Kind::Gripper) {
        const int type = system[kind == Kind::Cylinder ? fld::Nt0_TypeIndex : fld::Nt2_TypeIndex].toInt();
        const FieldStates s = StatesFor(kind, type);
        leftUsed = s.left;
        rightUsed = s.right;
    }
    std::vector<SummaryRow> out;
    for (const RowDef& d : Layout(kind)) {
        SummaryRow row;
        // A header row shows its trimmed caption and leaves the value and unit empty.
        if (d.field < 0) {
            row[0] = caption(QLatin1String(d.caption)).trimmed();
        } else {
            row[0] = caption(QLatin1String(d.caption));
            const bool unused = (d.side == 1 && !leftUsed) || (d.side == 2 && !rightUsed);
            // Without a show callback the value is the raw field text with no unit.
            const ValueView view = show ? show(system, d.field) : ValueView{system[d.field], {}};
            // An unused side shows "-" even though its value view was still computed.
            row[1] = unused ? QStringLiteral("-") : view.text;
            // Only rows that name a unit control get a unit: the view's own unit if given, else
            // that control's caption.
            if (*d.unit)
                row[2] = view.unit.isEmpty() ? caption(QLatin1String(d.unit)) : view.unit;
        }
        out.push_back(row);
    }
    return out;
}

// Two rows, air then cost, each with its caption looked up and the text and unit as given.
std::vector<SummaryRow> ResultRows(const CaptionOf& caption, const ValueView& air, const ValueView& cost) {
    return {
        {caption(QStringLiteral("LblAirconsumption")), air.text, air.unit},
        {caption(QStringLiteral("LblCost")), cost.text, cost.unit},
    };
}

}  // namespace vrx::consumption
