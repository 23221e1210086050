#pragma once

#include <set>
#include <string>

namespace Drive {

// Writes what the player gains, and when, to standard error: the record by which the game's pace is tuned.
class Timeline {
public:
    Timeline();

    // Notes whatever is new since the last call.
    void Observe();
    double SecondsSinceGain() const;
    static void Note(const std::string& text);

private:
    static std::set<std::string> Achievements();

    std::set<std::string> _known;
    double _lastGainAt;
    float _lowestHpRate = 1;
};

} // namespace Drive
