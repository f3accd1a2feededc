#pragma once
// One bounded, named amount owned by a game item (coins, score, lives, ...). It clamps every
// change to its configured bounds, tracks the best amount reached, reports changes to its owner
// and reads and writes its amounts in the preferences store. It sends no messages itself.

#include "Brantel/GameStructure/Game/ObjectModel/CounterConfiguration.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/ICounterChangedCallback.h"

#include <cstdint>
#include <string>

namespace Brantel::GameStructure::GameItems::ObjectModel {

class Counter {
public:
    using CounterConfiguration = Game::ObjectModel::CounterConfiguration;

    /// Starts at the configured default (the best amount follows it) and builds the preference
    /// keys from the name, the owner's kind and prefsPrefix. The owner, when given, must outlive
    /// the counter; it is not called during construction.
    Counter(const CounterConfiguration& counterConfigurationEntry, std::string prefsPrefix, int32_t identifier,
            ICounterChangedCallback* counterChangedCallbacks);

    /// The configuration this counter was made from (a copy: a reloaded configuration leaves
    /// existing counters intact).
    const CounterConfiguration& Configuration() const { return m_configuration; }
    /// Index of the counter in its owner's list.
    int32_t Identifier() const { return m_identifier; }
    /// Full preference key of the amount.
    const std::string& Key() const { return m_key; }
    /// Full preference key of the best amount.
    const std::string& BestKey() const { return m_bestKey; }

    int32_t IntAmount() const { return m_intAmount; }
    /// Ignored when value equals the current amount; otherwise clamps, stores, notifies the
    /// owner, then raises the best amount if exceeded.
    void SetIntAmount(int32_t value) { SetIntAmountRequested(value); }
    int32_t IntAmountSaved() const { return m_intAmountSaved; }
    int32_t IntAmountBest() const { return m_intAmountBest; }
    int32_t IntAmountBestSaved() const { return m_intAmountBestSaved; }

    float FloatAmount() const { return m_floatAmount; }
    /// As SetIntAmount, with approximate equality.
    void SetFloatAmount(float value);
    float FloatAmountSaved() const { return m_floatAmountSaved; }
    float FloatAmountBest() const { return m_floatAmountBest; }
    float FloatAmountBestSaved() const { return m_floatAmountBestSaved; }

    /// IntAmount + amount; the sum is taken without overflow and then clamped.
    void Increase(int32_t amount) { SetIntAmountRequested(int64_t{m_intAmount} + amount); }
    /// IntAmount - amount; the difference is taken without overflow and then clamped.
    void Decrease(int32_t amount) { SetIntAmountRequested(int64_t{m_intAmount} - amount); }
    void Set(int32_t amount) { SetIntAmount(amount); }
    void Increase(float amount) { SetFloatAmount(m_floatAmount + amount); }
    void Decrease(float amount) { SetFloatAmount(m_floatAmount - amount); }
    void Set(float amount) { SetFloatAmount(amount); }

    /// Back to the configured default of the counter's type, through the setters.
    void Reset();

    float GetFloat() const { return m_floatAmount; }
    /// IntAmount as a float.
    float GetInt() const { return static_cast<float>(m_intAmount); }
    /// Position of the amount of the counter's type between its minimum (0) and maximum (1).
    float GetNormalisedAmount() const;
    float GetAsPercent() const { return GetNormalisedAmount() * 100.0f; }

    /// Reads the persisted amounts (or the defaults where persistence is off); the best amount
    /// ends as stored even when the loaded amount is higher.
    void LoadFromPrefs();
    /// Writes the saved values under the keys their persistence rules allow; does not commit.
    void UpdatePlayerPrefs();
    /// Copies the current amounts into the saved values their persistence rules allow.
    void PushToSaved();

private:
    bool IsFloat() const { return m_configuration.CounterType == CounterConfiguration::CounterTypeEnum::Float; }
    void SetIntAmountRequested(int64_t value);
    void SetIntAmountBest(int32_t value);
    void SetFloatAmountBest(float value);
    void BuildKeys();

    CounterConfiguration m_configuration;
    int32_t m_identifier;
    std::string m_prefsPrefix;
    ICounterChangedCallback* m_callbacks = nullptr;
    std::string m_key;
    std::string m_bestKey;

    int32_t m_intAmount = 0;
    int32_t m_intAmountSaved = 0;
    int32_t m_intAmountBest = 0;
    int32_t m_intAmountBestSaved = 0;
    float m_floatAmount = 0.0f;
    float m_floatAmountSaved = 0.0f;
    float m_floatAmountBest = 0.0f;
    float m_floatAmountBestSaved = 0.0f;
};

} // namespace Brantel::GameStructure::GameItems::ObjectModel
