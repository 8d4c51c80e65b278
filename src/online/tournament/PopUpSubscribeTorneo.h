#pragma once

#include "online/tournament/PopUpTorneo.h"
#include "state/records/TournamentRecords.h"

class BarCoins;
namespace ui {
class Image;
class Label;
} // namespace ui

// Offers the tournament of `User::dataGetNextTorneo`, with its prize and its fee. Every way out of it
// answers the backend; a refusal enrols the player among the beginners.
class PopUpSubscribeTorneo : public PopUpTorneo {
public:
    // P, R and N are the beginners', the regional and the national tier.
    enum class TYPE_SUB { P_R_WON, P_P_LOST, R_N_WON, R_P_LOST, N_N_WON, N_R_LOST };

    static constexpr const char* INSUFFICIENT_FUNDS = "insufficientFunds";

    static void Build(engine::Node& root);
    void CorrectionCanvasScaler() override;

    // `current` is the code of the tier that has ended, if it is known.
    static TYPE_SUB DefineCase(bool won, const std::string& next, const std::optional<std::string>& current);

private:
    void OnStart() override { HandleDataRuntime(); }
    void HandleDataRuntime();
    void UpdateUserData();
    void ShowAutomaticOffer();
    void ShowChoice();

    void PressButtonAccept();
    void PressButtonRefuse() { Subscribe(true); }
    void PressButtonAutoSubscribe() { Subscribe(false); }
    void PressBtClose() { Subscribe(!data.autoSubscribe); }
    void OnChooseRegion(const std::string& region);
    void HandleError(const std::string& error) override;

    const NextTorneoConfigs& Terms() const { return *data.nextTorneoConfigs; }
    bool LacksCoins() const;
    bool LacksGems() const;

    DataGetNextTorneo data;
    TYPE_SUB typeSub = TYPE_SUB::P_R_WON;
    engine::Ref<BarCoins> coinsBar, gemsBar;
    engine::Ref<ui::Label> title, textFooter, labelFee, gemsPrize, torneoPrize, textBtRefuse;
    engine::Ref<ui::Image> imgTrophy;
    engine::Ref<ui::Box> GO_ContainerAnim, GO_ButtonAutoSubscribe, GO_ContainerChoice, containerFee;
};
