// Decides when to hold and when to let go, by flying copies of the bus a few seconds ahead.
#pragma once

#include <deque>
#include <vector>

#include "drive/bot/course.h"
#include "game/bus_run/flight/flight.h"

namespace quindle::drive {

// The finger changes its mind only this often, as a person's does.
inline constexpr int kFramesPerMove = 6;

class FlightPlanner {
public:
    // For each move, whether the finger is down.
    using Plan = std::deque<bool>;

    FlightPlanner(const Course& course, const Flight& flight);

    Plan Search() const;
    // What following the plan would cost in wrecks and passengers, as things stand now.
    float Harm(const Plan& plan) const;
    bool Wrecks(const Plan& plan) const;

private:
    // One way that the run may go.
    struct Future {
        Flight flight;
        std::vector<bool> moves = {};
        float reward = 0;
        float harm = 0;
        // Wrecked, or hooked at the finish.
        bool isOver = false;
    };

    void Fly(Future& future, bool hold) const;
    void Judge(Future& future, float seconds) const;
    float Score(const Future& future) const;

    const Course& _course;
    Flight _start;
    std::vector<Course::Obstacle> _obstacles;
    std::vector<Vec3> _stars;
};

}  // namespace quindle::drive
