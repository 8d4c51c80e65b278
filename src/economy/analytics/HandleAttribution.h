#pragma once

#include "engine/scene/Component.h"

// Connects the install-attribution service, once a process.
class HandleAttribution : public engine::Component {
public:
    static inline engine::Ref<HandleAttribution> instance;

private:
    void OnCreate() override;
    void OnStart() override { Connect(); }
    static void Connect();
};
