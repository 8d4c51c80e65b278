/*
 * Holds offers in one table and clears them without a timer: Make, Take and Searchers delete what
 * has reached its lifetime first, so they work on standing offers alone.
 */
#include "server/topics/Offers.h"

namespace server::Offers {
namespace {

void DropLapsed(Call& call)
{
    call.db.Execute("DELETE FROM offers WHERE created <= ?", call.now - lifetime);
}

} // namespace

void Make(Call& call, Kind kind, const std::string& sender, const std::string& target)
{
    DropLapsed(call);
    // Replacing an earlier offer gives it a fresh time, so asking again restarts its 20 seconds.
    call.db.Execute("INSERT OR REPLACE INTO offers VALUES (?, ?, ?, ?)", sender, int(kind), target, call.now);
}

bool Take(Call& call, Kind kind, const std::string& sender, const std::string& target)
{
    DropLapsed(call);
    return call.db.Execute("DELETE FROM offers WHERE sender = ? AND kind = ? AND target = ?", sender,
                           int(kind), target) > 0;
}

void WithdrawAll(Call& call, const std::string& sender)
{
    call.db.Execute("DELETE FROM offers WHERE sender = ?", sender);
}

std::vector<std::string> Searchers(Call& call)
{
    DropLapsed(call);
    return call.db.FindTexts("SELECT sender FROM offers WHERE kind = ? ORDER BY rowid", int(Search));
}

} // namespace server::Offers
