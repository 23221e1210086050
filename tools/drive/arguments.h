#pragma once

#include <string_view>

namespace Drive {

// The words of one command line, taken from the front. A word that is missing or unfit throws DriveError.
class Arguments {
public:
    explicit Arguments(std::string_view line) : _rest(line) { SkipBlanks(); }

    bool IsEmpty() const { return _rest.empty(); }
    std::string_view Word();
    // Takes the next word only when it is this one.
    bool Accept(std::string_view word);
    double Number(double min, double max);
    int Integer(int min, int max);
    // All that is left, for names that may hold blanks.
    std::string_view Rest();
    void ExpectEnd() const;

private:
    void SkipBlanks();

    std::string_view _rest;
};

} // namespace Drive
