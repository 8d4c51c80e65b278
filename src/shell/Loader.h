#pragma once

// What the screens and the running deck download tell each other.
struct Loader {
    static inline int progress = 0;               // percent
    static inline bool cancelDownload = false;    // the loader clears it when it has stopped
    static inline bool errorLoadingLocal = false; // the cache was unusable, and a download has taken over
};
