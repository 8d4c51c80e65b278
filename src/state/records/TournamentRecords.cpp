/*
 * Reads the current tournament, the result of the ended one and the terms of the next.
 * DataGetNextTorneo builds the other two records from nested parts of the same reply, and a
 * required key missing there makes the whole construction throw.
 */
#include "state/records/TournamentRecords.h"

#include "engine/core/Json.h"
#include "state/config/ConfigTorneo.h"

DataTorneoAttributes::DataTorneoAttributes(const JsonView& data, bool hide)
    : endTime(data.Object()["endTime"].LongOr(0)), version(data["version"].IntOr(0)),
      type(data["type"].TextOr()), division(data["division"].TextOr()), hide(hide)
{
}

// nameTorneo is looked up from the member tCode, which works because tCode is declared, and so
// initialised, before it.
PreviousResult::PreviousResult(const JsonView& data)
    : tCode(data["tCode"].Text()), tRank(data["tRank"].Int()), score(data["score"].Int()),
      tClaimedAt(data["tClaimedAt"].Long()), gems(data["rewards"]["currency"]["gems"].IntOr(0)),
      coins(data["rewards"]["currency"]["coins"].IntOr(0)), nameTorneo(ConfigTorneo::NameOf(tCode))
{
}

NextTorneoConfigs::NextTorneoConfigs(const JsonView& data)
    : tournamentCode(data["tournamentCode"].Text()), nameTorneo(ConfigTorneo::NameOf(tournamentCode)),
      gemsEntryFee(data["entryFee"].Object()["gems"].IntOr(0)),
      coinsEntryFee(data["entryFee"]["coins"].IntOr(0))
{
    // Each rule overrides only the currencies it names: gems 5, then coins 100 alone, ends as gems
    // 5 and coins 100.
    for (const JsonView& rule : data["payoutRules"].List()) {
        const JsonView currency = rule["reward"]["currency"];
        gemsReward = currency["gems"].IntOr(gemsReward);
        coinsReward = currency["coins"].IntOr(coinsReward);
    }
}

DataGetNextTorneo::DataGetNextTorneo(const JsonView& data)
    : won(data.Object()["won"].BoolOr(false)), tipoNext(data["tipoNext"].TextOr()),
      regione(data["regione"].TextOr()), autoSubscribe(data["autoSubscribe"].BoolOr(false)),
      skip(!data["won"].AsBool())
{
    if (data["previousResults"].IsObject()) previousResult.emplace(data["previousResults"]);
    // Only the first entry of the list is used; an empty list leaves the optional unset.
    if (const auto terms = data["tournamentConfigs"].Items(); !terms.empty())
        nextTorneoConfigs.emplace(terms.front());
}
