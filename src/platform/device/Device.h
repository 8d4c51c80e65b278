#pragma once

#include "engine/core/Current.h"
#include "engine/core/Event.h"

#include <string>

namespace platform {

// What the game asks of the machine that it runs on.
class Device : public engine::Current<Device> {
public:
    struct Description {
        std::string model, name, operatingSystem, type, processor;
        std::string graphicsName, graphicsVendor, graphicsVersion;
        int graphicsMegabytes = 0;
        int systemLevel = 0; // the operating system's major version
    };

    engine::Event<const std::string&> OnOpenLink; // with the address, whether a browser is started or not

    // An empty `language` stands for the system's.
    Device(std::string language, bool startsBrowser);

    // A two-letter code such as "it".
    static const std::string& Language() { return Get().language; }
    static Description Describe();

    // Opens an http or https address, or "resource:" and the path of a packaged page, in the system's
    // browser. Anything else is refused.
    static void OpenLink(const std::string& link);

private:
    std::string language;
    bool startsBrowser;
};

} // namespace platform
