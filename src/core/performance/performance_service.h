#pragma once

#include <string>

#include "base/task.h"
#include "core/performance/hardware_info.h"

namespace PL {

enum class PerformanceGroup { NotDetermined, Low, High };

enum class CalculateGroupMethod { Hardware, CPU, GPU };

/// The settings member "performance".
struct PerformanceSettings {
    void MapJson(JsonFields& f);

    CalculateGroupMethod calculateGroupMethod = CalculateGroupMethod::Hardware;
    float upperGroupScore = 10;
    bool useComplexHardwareData = false;
    HardwareComparisonWeights comparisonWeights;
    SimpleHardwareInfo referenceConfiguration;
};

/// The grade of the device, by which costly effects are switched.
class IPerformanceService {
public:
    virtual ~IPerformanceService() = default;

    virtual PerformanceGroup CurrentGroup() const = 0;
    virtual float Score() const = 0;
    virtual Task<PerformanceGroup> CalculateGroup() = 0;

    /// After every calculation, also when the group stays the same.
    Event<PerformanceGroup> groupChanged;
};

/// Grades the device by one of its scores. The grade is not stored: every run makes its own.
class PerformanceService final : public IPerformanceService {
public:
    PerformanceService(const Device& device, const PerformanceSettings& settings);

    PerformanceGroup CurrentGroup() const override { return currentGroup; }
    float Score() const override { return score; }
    Task<PerformanceGroup> CalculateGroup() override;

    std::string DebugGetScoreInfo() const;
    /// The scores alone unless the settings ask for the full description.
    std::string DebugComplexUserInfo() const;

private:
    float ChosenScore() const;

    HardwareInfo info;
    CalculateGroupMethod calculateGroupMethod;
    float upperGroupScore;
    PerformanceGroup currentGroup = PerformanceGroup::NotDetermined;
    float score = 0;
};

}  // namespace PL
