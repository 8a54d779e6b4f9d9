#include "EngineFailures.h"

namespace vrx::frame {

const std::vector<EngineFailureReason>& EngineFailureReasons() {
    using enum EngineCalculation;
    static const std::vector<EngineFailureReason> reasons = {
        // The nozzles need the whole pressure the supply leaves, or more.
        {PipeRequirements, -1, "R_ERR40_8"},
        // The required index cannot be met at this supply pressure.
        {PipeRequirements, -101, "R_ERR40_9"},
        // No nozzle pressure needs just the supply pressure: pipes so narrow
        // that the searches give up (beyond 100 MPa, or beyond the work they
        // may do), or losing less than the nozzle pressure's step.
        {CircuitPressures, -101, "R_ERR41_2"},
        // The searches for a pressure leave their range: no upstream
        // pressure up to 100 MPa (or a downstream one at full vacuum), no
        // downstream one above full vacuum.
        {FlowUpstreamPressure, -1, "R_ERR13_5"},
        {FlowDownstreamPressure, -1, "R_ERR13_6"},
        // The estimate of a discharge takes the logarithm of b: none at 0.
        {TankDischarge, -1, "R_ERR15_6"},
    };
    return reasons;
}

QString EngineFailureMessageId(EngineCalculation calculation, int32_t code) {
    for (const EngineFailureReason& r : EngineFailureReasons())
        if (r.calculation == calculation && r.code == code)
            return QString::fromLatin1(r.messageId);
    return {};
}

QString EngineFailureText(int32_t code, const QString& reason) {
    const QString fixed = QStringLiteral("ErrorCode=") + QString::number(code);
    return reason.isEmpty() ? fixed : fixed + u'\n' + reason;
}

}  // namespace vrx::frame
