#pragma once
// The phone host of a desktop (or headless) run: there is no phone, so calls do nothing and every
// answer is no or 0.
#include "platform/host/PhoneHost.h"

namespace engine {

class DesktopPhoneHost : public PhoneHost {
public:
    void CallVoid(const std::string&, const Args& = {}) override {}
    bool CallBool(const std::string&, const Args& = {}) override { return false; }
    int CallInt(const std::string&, const Args& = {}) override { return 0; }
    bool HasActivity() const override { return false; }
};

} // namespace engine
