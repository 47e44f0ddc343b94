#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/json.h"
#include "engine/services/device.h"

namespace PL {

/// The capabilities by which devices are compared. Memory is in megabytes and frequency in megahertz.
struct SimpleHardwareInfo {
    static SimpleHardwareInfo Of(const Device& device);
    void MapJson(JsonFields& f);

    DeviceType deviceType = DeviceType::Other;
    std::string gpuDeviceType;
    int gpuMemory = -1;
    bool gpuMultiThread = false;
    int gpuShaderLevel = -1;
    int maxTextureSize = -1;
    int systemMemory = -1;
    int processorCount = -1;
    int processorFrequency = -1;
    bool supportsComputeShaders = false;
    bool supportsImageEffects = false;
    bool supportsShadows = false;
    float sliScalar = 1;
};

/// The full description of a device, for a person to read: labels and values in a fixed order.
struct ComplexHardwareInfo {
    static ComplexHardwareInfo Of(const Device& device);

    std::vector<std::pair<std::string, std::string>> fields;
};

struct HardwareComparisonWeights {
    void MapJson(JsonFields& f);

    float desktopWeight = 1;
    float consoleWeight = 1;
    float handheldWeight = 0.7f;
    int ignoreCoresAbove = 2;
    float gpuMultithreadPenalty = 0.5f;
    float computePenalty = 0.5f;
    float imageEffectPenalty = 0.25f;
    float shadowPenalty = 0.9f;
};

/// How a device compares with a reference device, which scores 100.
struct HardwareInfo {
    HardwareInfo(SimpleHardwareInfo user, const SimpleHardwareInfo& reference,
                 const HardwareComparisonWeights& weights);

    SimpleHardwareInfo userConfiguration;
    std::optional<ComplexHardwareInfo> complexUserConfiguration;
    float userHardwareScore = 0;
    float userGPUScore = 0;
    float userCPUScore = 0;
};

}  // namespace PL
