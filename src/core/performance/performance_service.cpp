/*
 * Grades the device in two stages. The constructor compares it with the reference configuration
 * and keeps the resulting scores; CalculateGroup later picks one of them, sets it against the
 * threshold and announces the result. Until that first calculation the group is NotDetermined and
 * the score 0. The debug methods read the scores kept since construction and need no calculation
 * first.
 */
#include "core/performance/performance_service.h"

#include <stdexcept>

#include "core/dev_log.h"

namespace PL {

void PerformanceSettings::MapJson(JsonFields& f) {
    f("calculateGroupMethod", calculateGroupMethod);
    f("upperGroupScore", upperGroupScore);
    f("useComplexHardwareData", useComplexHardwareData);
    f("comparisonWeights", comparisonWeights);
    f("referenceConfiguration", referenceConfiguration);
}

PerformanceService::PerformanceService(const Device& device, const PerformanceSettings& settings)
    : info(SimpleHardwareInfo::Of(device), settings.referenceConfiguration, settings.comparisonWeights),
      calculateGroupMethod(settings.calculateGroupMethod),
      upperGroupScore(settings.upperGroupScore) {
    if (settings.useComplexHardwareData) {
        info.complexUserConfiguration = ComplexHardwareInfo::Of(device);
    }
}

Task<PerformanceGroup> PerformanceService::CalculateGroup() {
    // An unknown method fails here, before the score, the group or the listeners are touched.
    score = ChosenScore();
    // A score equal to the threshold is Low: with the default of 10, 10 gives Low and 10.5 gives
    // High.
    currentGroup = score > upperGroupScore ? PerformanceGroup::High : PerformanceGroup::Low;
    // Raised after the group is stored, so a listener that asks CurrentGroup gets the new one.
    groupChanged.Raise(currentGroup);
    DevLog::Info(LogCategory("Performance"), "User performance group : {}", EnumName(currentGroup));
    co_return currentGroup;
}

float PerformanceService::ChosenScore() const {
    switch (calculateGroupMethod) {
    case CalculateGroupMethod::Hardware:
        return info.userHardwareScore;
    case CalculateGroupMethod::CPU:
        return info.userCPUScore;
    case CalculateGroupMethod::GPU:
        return info.userGPUScore;
    }
    throw std::out_of_range("calculateGroupMethod");
}

std::string PerformanceService::DebugGetScoreInfo() const {
    return fmt::format("HardwareScore: {} \nCPUScore: {} \nGPUScore: {} \n", FormatNumber(info.userHardwareScore),
                       FormatNumber(info.userCPUScore), FormatNumber(info.userGPUScore));
}

std::string PerformanceService::DebugComplexUserInfo() const {
    std::vector<std::string> lines;
    if (info.complexUserConfiguration) {
        for (const auto& [label, value] : info.complexUserConfiguration->fields) {
            lines.push_back(fmt::format("{}: {} ", label, value));
        }
    }
    return DebugGetScoreInfo() + Join(lines, "\n");
}

}  // namespace PL
