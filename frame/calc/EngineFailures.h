#pragma once
// What a calculator window says when the engine refuses a calculation: the
// suite's fixed text "ErrorCode=" with the code and, for each failure a
// user can reach with values within the items' limits, what the engine
// refused in the user's words (a message of the database). One table for
// every calculator: a window names the calculation it asked for and hands
// over the code.
#include <QString>
#include <cstdint>
#include <vector>

namespace vrx::frame {

// The engine's calculations as the calculator windows ask for them.
enum class EngineCalculation {
    AirConsumption,          // GET_KUUKISYOUHI
    TankCharge,              // GET_TANKINOUT, by the record's TYPEID
    TankDischarge,
    TankToTank,
    TankCycle,
    Composition,             // GET_CONDMIX
    Flow,                    // GET_RYURYOCOND, by the quantity sought: Q
    FlowConductance,         // C
    FlowUpstreamPressure,    // P1
    FlowDownstreamPressure,  // P2
    PipeRequirements,        // GET_UPPERPIPESENTEI_1
    PipePressures,           // GET_UPPERPIPESENTEI_2
    PipePressureDrop,        // GET_UPPERPIPESENTEI_3
    CircuitPressures,        // GET_UPPERPIPE_SPCALC
};

// One failure that has words: the calculation, its code and the id of the
// message that explains it.
struct EngineFailureReason {
    EngineCalculation calculation;
    int32_t code;
    const char* messageId;
};

// Every failure that has words.
const std::vector<EngineFailureReason>& EngineFailureReasons();

// The id of the message that explains the failure; empty when it has
// none (no values within the limits reach it).
QString EngineFailureMessageId(EngineCalculation calculation, int32_t code);

// The text of the warning: "ErrorCode=" and the code, then the
// explanation (`reason`, when there is one) on a line of its own.
QString EngineFailureText(int32_t code, const QString& reason);

}  // namespace vrx::frame
