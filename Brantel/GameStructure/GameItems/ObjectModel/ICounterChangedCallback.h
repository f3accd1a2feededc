#pragma once
// What a counter reports to its owner. The new value is read from the counter itself; an amount
// change always arrives before the best-amount change it causes.

#include <cstdint>

namespace Brantel::GameStructure::GameItems::ObjectModel {

class Counter;

class ICounterChangedCallback {
public:
    /// What kind of owner the counter belongs to; some counters of players and levels use fixed
    /// preference keys.
    enum class CounterOwnerType : int32_t { GameItem = 0, Player = 1, Level = 2 };

    virtual ~ICounterChangedCallback() = default;

    /// The integer amount changed from oldAmount (it may have been clamped back to the same value).
    virtual void CounterIntAmountChanged(Counter& counter, int32_t oldAmount) = 0;
    /// The best integer amount changed from oldAmount.
    virtual void CounterIntAmountBestChanged(Counter& counter, int32_t oldAmount) = 0;
    /// The float amount changed from oldAmount.
    virtual void CounterFloatAmountChanged(Counter& counter, float oldAmount) = 0;
    /// The best float amount changed from oldAmount.
    virtual void CounterFloatAmountBestChanged(Counter& counter, float oldAmount) = 0;

    /// The owner's kind for key selection: players and levels answer their own, everything else
    /// counts as a plain game item. Asked once, when a counter is created.
    virtual CounterOwnerType CounterOwnerKind() const { return CounterOwnerType::GameItem; }
};

} // namespace Brantel::GameStructure::GameItems::ObjectModel
