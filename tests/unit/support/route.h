// The fewest clicks of the walking buttons that take a player from a place of the
// upper map to a place that a goal accepts: 0 Walk Forward, 1 Turn Left, 2 Turn Right.
// Mouse holes are never tried, locked doors only when asked (a lock that holds springs
// its trap), and a forward step out of a room the caller keeps shut never (a boss
// waiting there would start a fight instead).
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "shell/walking.h"
#include "world/maps.h"

namespace testsupport {

struct Place {
    int room;
    char facing;
    bool operator<(const Place& o) const { return room != o.room ? room < o.room : facing < o.facing; }
};

struct RouteStep {
    int click;   // the lblWALK index
    Place to;    // where the click leaves the player
};

// Empty when the goal cannot be reached (or the start already is one).
inline std::vector<RouteStep> Route(Place start, const std::function<bool(const Place&)>& goal,
                                    const std::function<bool(int room)>& shut = [](int) { return false; },
                                    bool throughLocks = false) {
    const mg::MoveTable& map = mg::UpperMap();
    std::map<Place, RouteStep> from;
    std::deque<Place> todo{start};
    from[start] = {-1, start};
    while (!todo.empty()) {
        const Place p = todo.front();
        todo.pop_front();
        std::vector<RouteStep> next;
        for (int turn : {1, 2}) next.push_back({turn, {p.room, mg::TurnTable(std::string(1, p.facing), turn)[0]}});
        const mg::RoomExit* e = map.find(p.room, p.facing);
        const bool passable = e && e->Kind != mg::ExitKind::MouseHole && (throughLocks || e->Kind != mg::ExitKind::LockedDoor);
        if (passable && !shut(p.room)) next.push_back({0, {e->Target, p.facing}});
        for (const RouteStep& n : next) {
            if (from.count(n.to)) continue;
            from[n.to] = {n.click, p};   // the click, and the place it was made from
            if (goal(n.to)) {
                std::vector<RouteStep> route;
                for (Place at = n.to; from[at].click >= 0; at = from[at].to) route.push_back({from[at].click, at});
                std::reverse(route.begin(), route.end());
                return route;
            }
            todo.push_back(n.to);
        }
    }
    return {};
}

}  // namespace testsupport
