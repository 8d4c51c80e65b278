#pragma once

#include "app/App.h"
#include "driver/Driver.h"
#include "driver/TemporaryFolder.h"

// The whole game in this process, without a window or a sound device, on a virtual clock of 60 frames a
// second. The game keeps process-wide state, so a process can have only one, ever.
class LocalDriver : public Driver {
public:
    // Noon UTC on 2026-01-15.
    static constexpr std::int64_t DefaultNow = 1'768'478'400;

    // Without a data folder it has a temporary one; the defaults are 450x800, English and seed 1.
    explicit LocalDriver(Options options = {}, std::int64_t nowSeconds = DefaultNow);

    Json Execute(const std::string& line) override;
    bool HasQuit() const;

private:
    Json Dispatch(const std::string& command, const std::string& rest);
    void Step();
    void Advance(double seconds);
    void Touch(engine::Touch::Phase phase, engine::Vec2 point);
    void TapAt(const std::string& target);
    void Drag(engine::Vec2 from, engine::Vec2 to);

    std::optional<TemporaryFolder> temporaryData;
    double wallMilliseconds;
    std::optional<App> app;
};
