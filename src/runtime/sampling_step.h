#pragma once
// The steps of the loops whose steps the user types: a loop that would never
// end, or store billions of points, must not start; and a drawing holds no
// more lines than a user can tell apart.

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <optional>
#include <vector>

namespace merivane {

// The most passes a loop whose step is typed makes.
inline constexpr double kMostPassesOfALoop = 100000;

// The step of a loop from `first` to `last` (last > first) for the typed
// `step`: the step itself, or (last - first) / maxPasses where a finer step
// would make more passes than that. Empty for a step of 0 or less or not
// finite: the loop makes no pass.
std::optional<double> BoundedStep(double first, double last, double step,
                                  double maxPasses = kMostPassesOfALoop);

// One line or row a minute: the finest division of the hour a drawing or a
// table makes. A finer hour fraction counts as this one.
inline constexpr double kFinestHourFraction = 60;

// The most items (segments, dots) one family of lines stores in one call:
// the lines an hour fraction asks for share them, each line's own sampling
// widened where needed, so that the run and its picture stay short.
inline constexpr double kMostItemsOfAFamily = 200000;

// The passes (the maxPasses of BoundedStep) that the loops of a family may
// make when each pass stores up to `itemsPerPass` items of it, so that the
// family stores at most kMostItemsOfAFamily: a loop that widens its step to
// span / maxPasses makes at most maxPasses + 1 passes.
inline double FamilyPasses(double itemsPerPass) {
    return std::max(1.0, kMostItemsOfAFamily / itemsPerPass - 1);
}

// The step of a loop of a family, as BoundedStep, when each of its passes
// stores up to `itemsPerPass` items of the family: widened evenly where the
// typed step would store more than kMostItemsOfAFamily, or make more than
// kMostPassesOfALoop passes.
std::optional<double> FamilyStep(double first, double last, double step, double itemsPerPass);

// One loop of a family that stores its items from several loops: from
// `first` to `last` by the typed `step`, each pass storing up to
// `itemsPerPass` items of the family.
struct FamilyLoop {
    double first = 0, last = 0, step = 0, itemsPerPass = 1;
};

// The steps of the loops of one family, in their order, each as BoundedStep
// gives it: as typed while the loops together store at most
// kMostItemsOfAFamily items; else every step widened by one factor, so that
// the loops keep their shares and the family stores at most that many. Empty
// for a step of 0 or less or not finite.
std::vector<std::optional<double>> FamilySteps(std::initializer_list<FamilyLoop> loops);

// The hour lines of one family: F lines an hour, F typed in the hour-fraction
// box, over the counters `first` to `last`, counted in `unitsPerHour` units
// an hour (1 for hours, 15 for degrees of hour angle); only the lines within
// `low` to `high` are made, the counters at which a line can stand at all.
//
// A fraction of at most kFinestHourFraction is kept as typed: the counter
// starts at `first` (moved up past `low` by whole steps) and grows by
// adding unitsPerHour / F, a running sum, while it has not passed the last.
// A finer fraction counts as kFinestHourFraction, the lines standing at the
// whole minutes k / 60 hours, counted by multiplication, so that every
// whole hour of the range is met exactly, once. A step too small to move the
// counter ends the loop.
class HourLines {
public:
    // Empty for a fraction of 0 or less or not finite, or for a range that
    // holds no line.
    static std::optional<HourLines> Of(double first, double last, double F, double unitsPerHour = 1,
                                       double low = -std::numeric_limits<double>::infinity(),
                                       double high = std::numeric_limits<double>::infinity());

    // At least as many lines as the loop makes.
    double most() const { return most_; }

    // The passes a line's own sampling may make so that the family stores
    // at most kMostItemsOfAFamily items (the maxPasses of BoundedStep).
    double passesPerLine() const { return FamilyPasses(most_); }

    // Runs line(counter) for each line, in order.
    template <class Line>
    void forEach(Line&& line) const {
        if (wholeMinutes_) {
            for (double k = first_;;) {
                line(k * unitsPerHour_ / kFinestHourFraction);
                const double next = k + 1;
                if (next > last_ || next == k) {
                    return;
                }
                k = next;
            }
        }
        for (double counter = first_;;) {
            line(counter);
            const double next = counter + step_;
            if (!(next <= last_) || next == counter) {
                return;
            }
            counter = next;
        }
    }

private:
    HourLines() = default;

    // As typed: the counters from first_ to last_ by step_. Counted as
    // whole minutes: the minutes first_ to last_.
    double first_ = 0, last_ = 0, step_ = 0;
    double unitsPerHour_ = 1;
    bool wholeMinutes_ = false;
    double most_ = 1;
};

}  // namespace merivane
