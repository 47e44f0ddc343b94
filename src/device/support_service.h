#pragma once

#include "api/device/support_service.h"
#include "base/scope.h"

namespace PL {

struct Device;
class IAdjustIdConfig;
class ILevelsController;
class INativeShim;
class IPreferences;
class ISupportDesk;

/// Opens the support desk, and attaches to the ticket what support would otherwise have to ask for.
class ZendeskService final : public ISupportService {
public:
    struct Setup {
        Scheduler& scheduler;
        ISupportDesk& desk;
        const Device& device;
        INativeShim& shim;
        const IAdjustIdConfig& adjustIdConfig;
        const ILevelsController& levelsController;
        const IPreferences& preferences;
    };

    explicit ZendeskService(const Setup& setup) : setup(setup), scope(setup.scheduler) {}

    /// Does nothing while the desk is open.
    void OpenSupport() override;

private:
    Task<> AttachFields();
    Task<> ShowDesk();

    Setup setup;
    bool isShowing = false;
    Scope scope;
};

}  // namespace PL
