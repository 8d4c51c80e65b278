#pragma once

#include "engine/ui/Kit.h"

// The animations of the tournament pop-ups: a tier's trophy makes its entrance over a ribbon with the
// tier's name. Each `Build` adds one to `parent`, and it plays at once.
class TrophyScene : public engine::Component {
protected:
    enum class Mood { Shining, Faded };

    void AddTrophy(ui::Parent column, const std::string& tCode, Mood mood);
    void ShowName(const std::string& strTorneo);

private:
    engine::Ref<ui::Label> nameTorneo;
};

// The tournament on offer.
class SubscribeTorneo : public TrophyScene {
public:
    static SubscribeTorneo& Build(ui::Parent parent, const std::string& tCode);
    void Initialize(const std::string& strTorneo) { ShowName(strTorneo); }
};

// A tournament that has ended: two headlines above the trophy, and the player's rank below it.
class ResultTorneo : public TrophyScene {
protected:
    void Fill(ui::Parent column, const std::string& tCode, Mood mood);
    void ShowResult(std::string_view titleKey, std::string_view outcomeKey, int pos);

private:
    engine::Ref<ui::Label> title, labelOutcome, labelPos, posText;
};

class ClaimTorneo : public ResultTorneo {
public:
    static ClaimTorneo& Build(ui::Parent parent, const std::string& tCode);
    void Initialize(const std::string& strTorneo, int pos);
};

class LostTorneo : public ResultTorneo {
public:
    static LostTorneo& Build(ui::Parent parent, const std::string& tCode);
    // A `pos` of -1 shows no rank.
    void Initialize(const std::string& strTorneo, int pos);
};
