#pragma once

#include <map>
#include <string>

class Changes;
class JsonView;

struct DataTorneoConfig {
    std::string nameTorneo;
    std::string titlePrefix;
};

// The names of the tournament tiers in the player's language. A tier's code is "torneo_" + its type.
struct ConfigTorneo {
    static constexpr const char* BeginnerTitle = "Principiante";

    static inline std::string DEFAULT_TITLE = BeginnerTitle;
    static inline std::map<std::string, DataTorneoConfig> dictDataTorneo; // by code

    // `DEFAULT_TITLE` as the screens show it: the built-in one, which no configuration gave, in the player's
    // language.
    static std::string ShownDefaultTitle();

    // Anything but a list leaves the table alone.
    static void Initialize(const JsonView& configList, Changes& changes);

    static std::string CodeOf(const std::string& type) { return "torneo_" + type; }
    // The code itself for a tier that is not in the table.
    static std::string NameOf(const std::string& code);

    // The word that tells the tier: "Regionale" of "Torneo Regionale", "Regional" of "Regional Tournament".
    // Empty for a name of one word, and for a tier that is not in the table.
    static std::string ShortNameOf(const std::string& code);
    // Whether this version of the game can play that tier.
    static bool IsSupported(const std::string& code);
};
