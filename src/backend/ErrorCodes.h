#pragma once

// The status and reason codes that the game branches on.
struct ErrorCodes {
    static constexpr int SUCCES = 200;
    static constexpr int TIMEOUT = 90001;      // the reason of a network failure
    static constexpr int TIMEOUT_STATUS = 900; // and its status
    static constexpr int ACCESS_DENIED = 403;
    static constexpr int NOT_FOUND = 404; // the backend is not available
    static constexpr int ARGS_ERROR = 405;
    static constexpr int BANNED = 406;
    static constexpr int DUPLICATE = 407;
    static constexpr int ERROR = 500;
    static constexpr int CRASH = 502;
    static constexpr int LOGIN_FB_ERROR = 708;
    static constexpr int CANCEL_LOGIN_FB = 709;
    static constexpr int INSUFFICIENT_FUND = 40385;
    static constexpr int SWITCHING_PROFILE = 40207;  // another profile owns that identity
    static constexpr int DUPLICATE_IDENTITY = 40211; // this profile already has such an identity

    static constexpr const char* NotAvailableText = "Braincloud not available";
    static constexpr const char* FormatText = "ERROR FORMAT RESPONSE";
};
