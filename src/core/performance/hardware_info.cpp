/*
 * Describes a device and rates it against a reference device. The raw device data is first reduced
 * to a SimpleHardwareInfo, which feeds both a table of texts for reporting and the comparison in
 * HardwareInfo. The comparison builds ratios of user to reference, multiplies in penalties for
 * missing features and scales the result so that 100 means equal to the reference. Scores are not
 * capped, so a stronger device goes above 100.
 */
#include "core/performance/hardware_info.h"

namespace PL {
namespace {

// Converting before dividing keeps the fraction: 2048 against 4096 gives 0.5, where integers would
// give 0. The reference must not be zero.
float Ratio(int user, int reference) {
    return static_cast<float>(user) / static_cast<float>(reference);
}

/// What is left of a score when the user lacks a feature that the reference has.
float AfterPenalty(bool userHas, bool referenceHas, float penalty) {
    // A penalty of 0.2 leaves 0.8 of the score. A feature that only the user has earns nothing
    // extra.
    return !userHas && referenceHas ? 1 - penalty : 1;
}

float DeviceWeight(DeviceType user, DeviceType reference, const HardwareComparisonWeights& weights) {
    // Equal types are mapped to Other and so reach the default weight of 1. For different types
    // the weight is that of the user's device, not of the reference.
    switch (user == reference ? DeviceType::Other : user) {
    case DeviceType::Handheld:
        return weights.handheldWeight;
    case DeviceType::Console:
        return weights.consoleWeight;
    case DeviceType::Desktop:
        return weights.desktopWeight;
    default:
        return 1;
    }
}

// Spelled out because std::to_string would turn a bool into 1 or 0.
std::string Text(bool value) {
    return value ? "True" : "False";
}

}  // namespace

SimpleHardwareInfo SimpleHardwareInfo::Of(const Device& device) {
    // Multithreading, image effects and shadows are fixed values here, not read from the device.
    // The SLI scalar is not named, so it keeps the default from its declaration.
    return {.deviceType = device.system.type,
            .gpuDeviceType = device.graphics.api,
            .gpuMemory = device.graphics.memoryMegabytes,
            .gpuMultiThread = false,
            .gpuShaderLevel = device.graphics.shaderLevel,
            .maxTextureSize = device.graphics.maxTextureSize,
            .systemMemory = device.system.memoryMegabytes,
            .processorCount = device.system.processorCount,
            .processorFrequency = device.system.processorFrequencyMegahertz,
            .supportsComputeShaders = device.graphics.supportsComputeShaders,
            .supportsImageEffects = true,
            .supportsShadows = true};
}

void SimpleHardwareInfo::MapJson(JsonFields& f) {
    f("deviceType", deviceType);
    f("gpuDeviceType", gpuDeviceType);
    f("gpuMemory", gpuMemory);
    f("gpuMultiThread", gpuMultiThread);
    f("gpuShaderLevel", gpuShaderLevel);
    f("maxTextureSize", maxTextureSize);
    f("systemMemory", systemMemory);
    f("processorCount", processorCount);
    f("processorFrequency", processorFrequency);
    f("supportsComputeShaders", supportsComputeShaders);
    f("supportsImageEffects", supportsImageEffects);
    f("supportsShadows", supportsShadows);
    // This key is not spelled like its member, so renaming it to match would stop existing data
    // from being read.
    f("SLIScalar", sliScalar);
}

ComplexHardwareInfo ComplexHardwareInfo::Of(const Device& device) {
    // Values found in both descriptions are taken from the simple one, so the two cannot disagree
    // about the same device.
    const auto simple = SimpleHardwareInfo::Of(device);
    // The plain values are what OpenGL ES 3 promises, or what a desktop does not tell.
    return {{{"DeviceModel", device.system.model},
             {"DeviceName", device.system.name},
             {"DeviceType", EnumName(simple.deviceType)},
             {"DeviceID", device.uniqueIdentifier},
             {"GPUDeviceID", "0"},
             {"GPUDeviceName", device.graphics.name},
             {"GPUDeviceType", simple.gpuDeviceType},
             {"GPUDeviceVendor", device.graphics.vendor},
             {"GPUDeviceVendorID", "0"},
             {"GPUDeviceVersion", device.graphics.version},
             {"GPUMemory", std::to_string(simple.gpuMemory)},
             {"GPUMultiThread", Text(simple.gpuMultiThread)},
             {"GPUShaderLevel", std::to_string(simple.gpuShaderLevel)},
             {"MaxTextureSize", std::to_string(simple.maxTextureSize)},
             {"NPOTSupport", "Full"},
             {"OperatingSystem", device.system.operatingSystem},
             {"ProcessorCount", std::to_string(simple.processorCount)},
             {"ProcessorFrequency", std::to_string(simple.processorFrequency)},
             {"ProcessorType", device.system.processorType},
             {"SupportedRenderTargetCount", std::to_string(device.graphics.renderTargetCount)},
             {"Supports2DArrayTextures", Text(true)},
             {"Supports3DTextures", Text(true)},
             {"SupportsAudio", Text(true)},
             {"SupportsComputeShaders", Text(simple.supportsComputeShaders)},
             {"SupportsGyroscope", Text(false)},
             {"SupportsImageEffects", Text(simple.supportsImageEffects)},
             {"SupportsInstancing", Text(true)},
             {"SupportsLocationService", Text(false)},
             {"SupportsMotionVectors", Text(false)},
             {"SupportsRawShadowDepthSampling", Text(true)},
             {"SupportsRenderToCubemap", Text(true)},
             {"SupportsShadows", Text(simple.supportsShadows)},
             {"SupportsSparseTextures", Text(false)},
             {"SupportsVibration", Text(false)},
             {"SystemMemory", std::to_string(simple.systemMemory)}}};
}

void HardwareComparisonWeights::MapJson(JsonFields& f) {
    f("desktopWeight", desktopWeight);
    f("consoleWeight", consoleWeight);
    f("handheldWeight", handheldWeight);
    f("ignoreCoresAbove", ignoreCoresAbove);
    f("gpuMultithreadPenalty", gpuMultithreadPenalty);
    f("computePenalty", computePenalty);
    f("imageEffectPenalty", imageEffectPenalty);
    f("shadowPenalty", shadowPenalty);
}

// The user's description is taken by value because the object keeps it; the reference and the
// weights are only read.
HardwareInfo::HardwareInfo(SimpleHardwareInfo user, const SimpleHardwareInfo& reference,
                           const HardwareComparisonWeights& weights) {
    // The factors multiply, so shortfalls compound: half the memory and half the texture size give
    // 0.25, not 0.5. A description made by Of has no multithreading, so it takes that penalty
    // whenever the reference has the feature.
    const float graphics = Ratio(user.gpuMemory, reference.gpuMemory) *
                           Ratio(user.gpuShaderLevel, reference.gpuShaderLevel) *
                           Ratio(user.maxTextureSize, reference.maxTextureSize) *
                           AfterPenalty(user.gpuMultiThread, reference.gpuMultiThread, weights.gpuMultithreadPenalty) *
                           (user.sliScalar / reference.sliScalar);
    // Above the limit the number of cores drops out and only the frequency counts; a number equal
    // to the limit still takes part.
    const float cores =
        user.processorCount > weights.ignoreCoresAbove ? 1 : Ratio(user.processorCount, reference.processorCount);
    const float processor = cores * Ratio(user.processorFrequency, reference.processorFrequency);
    // The three parts are averaged, so one can make up for another: graphics 0.5, processor 1 and
    // memory 1.5 give 1. The penalties then apply to the whole average, so a shadow penalty of 0.1
    // would leave 0.9.
    const float overall =
        (graphics + processor + Ratio(user.systemMemory, reference.systemMemory)) / 3 *
        AfterPenalty(user.supportsShadows, reference.supportsShadows, weights.shadowPenalty) *
        AfterPenalty(user.supportsComputeShaders, reference.supportsComputeShaders, weights.computePenalty) *
        AfterPenalty(user.supportsImageEffects, reference.supportsImageEffects, weights.imageEffectPenalty);

    userGPUScore = graphics * 100;
    userCPUScore = processor * 100;
    // The device weight affects only this overall score; the GPU and CPU scores above stay free of
    // it.
    userHardwareScore = 100 * DeviceWeight(user.deviceType, reference.deviceType, weights) * overall;
    // Moved last, since the scores above still read from it.
    userConfiguration = std::move(user);
}

}  // namespace PL
