/*
 * Keeps a bounded int or float amount together with its best and a saved copy of both. A setter
 * clamps the request, stores it, tells the owner and then raises the best if it was passed. The
 * preference store is reached through the saved copies: LoadFromPrefs fills them, PushToSaved
 * refreshes them from the live values and UpdatePlayerPrefs writes them out.
 */
#include "Brantel/GameStructure/GameItems/ObjectModel/Counter.h"

#include "Brantel/Preferences/PreferencesFactory.h"
#include "Engine/Core/Math.h"

namespace Brantel::GameStructure::GameItems::ObjectModel {

namespace {
using SaveType = Game::ObjectModel::CounterConfiguration::SaveType;
using OwnerType = ICounterChangedCallback::CounterOwnerType;
using Brantel::Preferences::PreferencesFactory;
} // namespace

Counter::Counter(const CounterConfiguration& counterConfigurationEntry, std::string prefsPrefix, int32_t identifier,
                 ICounterChangedCallback* counterChangedCallbacks)
    : m_configuration(counterConfigurationEntry), m_identifier(identifier)
{
    // Done while no owner is set, so the initial default is not announced as a change.
    Reset();
    m_prefsPrefix = std::move(prefsPrefix);
    m_callbacks = counterChangedCallbacks;
    BuildKeys();
}

void Counter::BuildKeys()
{
    // An int counter "Gems" with prefix "L3." gets "L3.CI.Gems" and "L3.CIH.Gems"; a Level's
    // "Score" gets "L3.TotalScore" and "L3.HS". Values already stored are found by these exact
    // strings, so changing one loses them.
    const std::string& name = m_configuration.Name;
    std::string key = (IsFloat() ? "CF." : "CI.") + name;
    std::string bestKey = (IsFloat() ? "CFH." : "CIH.") + name;
    if (m_callbacks) {
        // A player is recognised before a level; anything else is a plain game item.
        switch (m_callbacks->CounterOwnerKind()) {
        case OwnerType::Player:
            if (name == "Score") {
                key = "TotalScore";
                bestKey = "HS";
            } else if (name == "Coins") {
                key = "TotalCoins";
            } else if (name == "Lives" || name == "Health") {
                key = name;
            }
            break;
        case OwnerType::Level:
            if (name == "Score") {
                key = "TotalScore";
                bestKey = "HS";
            } else if (name == "Progress") {
                bestKey = "ProgressBest";
            }
            break;
        case OwnerType::GameItem:
            if (name == "Score")
                bestKey = "HS";
            break;
        }
    }
    m_key = m_prefsPrefix + key;
    m_bestKey = m_prefsPrefix + bestKey;
}

// The 64-bit parameter lets a sum beyond the 32-bit range be clamped rather than wrap. With a
// maximum of 100, an amount of 90 and a best of 95, a request of 150 stores 100, reports 90 as the
// old amount and then raises the best to 100.
void Counter::SetIntAmountRequested(int64_t value)
{
    // The "unchanged" test looks at the requested value, so a change clamped back to the current
    // amount still reaches the owner.
    if (value == m_intAmount)
        return;
    int64_t clamped = value;
    if (clamped < m_configuration.IntMinimum)
        clamped = m_configuration.IntMinimum;
    else if (clamped > m_configuration.IntMaximum)
        clamped = m_configuration.IntMaximum;

    const int32_t oldAmount = m_intAmount;
    m_intAmount = static_cast<int32_t>(clamped);
    if (m_configuration.Save == SaveType::Always)
        m_intAmountSaved = m_intAmount;
    // During this call the owner sees the new amount but still the old best.
    if (m_callbacks)
        m_callbacks->CounterIntAmountChanged(*this, oldAmount);
    if (m_intAmount > m_intAmountBest)
        SetIntAmountBest(m_intAmount);
}

// Takes lower values as well and does not clamp; raising only is the rule of the amount setter.
void Counter::SetIntAmountBest(int32_t value)
{
    if (value == m_intAmountBest)
        return;
    const int32_t oldBest = m_intAmountBest;
    m_intAmountBest = value;
    if (m_configuration.SaveBest == SaveType::Always)
        m_intAmountBestSaved = value;
    if (m_callbacks)
        m_callbacks->CounterIntAmountBestChanged(*this, oldBest);
}

void Counter::SetFloatAmount(float value)
{
    // Near-equal values count as unchanged, so rounding noise raises no callback; a step that
    // small is dropped, not accumulated.
    if (Engine::Mathf::Approximately(value, m_floatAmount))
        return;
    if (value < m_configuration.FloatMinimum)
        value = m_configuration.FloatMinimum;
    else if (value > m_configuration.FloatMaximum)
        value = m_configuration.FloatMaximum;

    const float oldAmount = m_floatAmount;
    m_floatAmount = value;
    if (m_configuration.Save == SaveType::Always)
        m_floatAmountSaved = value;
    if (m_callbacks)
        m_callbacks->CounterFloatAmountChanged(*this, oldAmount);
    if (m_floatAmount > m_floatAmountBest)
        SetFloatAmountBest(m_floatAmount);
}

void Counter::SetFloatAmountBest(float value)
{
    if (Engine::Mathf::Approximately(value, m_floatAmountBest))
        return;
    const float oldBest = m_floatAmountBest;
    m_floatAmountBest = value;
    if (m_configuration.SaveBest == SaveType::Always)
        m_floatAmountBestSaved = value;
    if (m_callbacks)
        m_callbacks->CounterFloatAmountBestChanged(*this, oldBest);
}

void Counter::Reset()
{
    if (IsFloat())
        SetFloatAmount(m_configuration.FloatDefault);
    else
        SetIntAmount(m_configuration.IntDefault);
}

float Counter::GetNormalisedAmount() const
{
    if (IsFloat())
        return (m_floatAmount - m_configuration.FloatMinimum) /
               (m_configuration.FloatMaximum - m_configuration.FloatMinimum);
    // 64-bit differences: a negative minimum with the default maximum would overflow 32 bits.
    const int64_t offset = int64_t{m_intAmount} - m_configuration.IntMinimum;
    // This is the divisor, so the limits must differ. With limits -50 and 150, an amount of 0
    // gives 50 / 200 = 0.25.
    const int64_t range = int64_t{m_configuration.IntMaximum} - m_configuration.IntMinimum;
    return static_cast<float>(offset) / static_cast<float>(range);
}

void Counter::LoadFromPrefs()
{
    const bool loadAmount = m_configuration.Save != SaveType::None;
    const bool loadBest = m_configuration.SaveBest != SaveType::None;
    if (IsFloat()) {
        const float fallback = m_configuration.FloatDefault;
        const float amount = loadAmount ? PreferencesFactory::GetFloat(m_key, fallback) : fallback;
        // Has to precede the best: setting the amount may raise the best, and the stored best then
        // replaces that.
        SetFloatAmount(amount);
        m_floatAmountSaved = amount;
        const float best = loadBest ? PreferencesFactory::GetFloat(m_bestKey, fallback) : fallback;
        SetFloatAmountBest(best);
        m_floatAmountBestSaved = best;
    } else {
        const int32_t fallback = m_configuration.IntDefault;
        const int32_t amount = loadAmount ? PreferencesFactory::GetInt(m_key, fallback) : fallback;
        SetIntAmount(amount);
        // Set directly because the setter fills the saved copy just for Always, and not at all
        // when the value is unchanged.
        m_intAmountSaved = amount;
        const int32_t best = loadBest ? PreferencesFactory::GetInt(m_bestKey, fallback) : fallback;
        SetIntAmountBest(best);
        m_intAmountBestSaved = best;
    }
}

void Counter::UpdatePlayerPrefs()
{
    const bool saveAmount = m_configuration.Save != SaveType::None;
    const bool saveBest = m_configuration.SaveBest != SaveType::None;
    if (IsFloat()) {
        // Writes the saved copy, not the live amount: loaded as 10 and raised to 25 under a mode
        // that isn't Always, the counter still writes 10 until PushToSaved.
        if (saveAmount)
            PreferencesFactory::SetFloat(m_key, m_floatAmountSaved);
        if (saveBest)
            PreferencesFactory::SetFloat(m_bestKey, m_floatAmountBestSaved);
    } else {
        if (saveAmount)
            PreferencesFactory::SetInt(m_key, m_intAmountSaved);
        if (saveBest)
            PreferencesFactory::SetInt(m_bestKey, m_intAmountBestSaved);
    }
}

void Counter::PushToSaved()
{
    if (m_configuration.Save != SaveType::None) {
        // Both types are copied without a check; UpdatePlayerPrefs writes the pair that matches
        // the counter.
        m_intAmountSaved = m_intAmount;
        m_floatAmountSaved = m_floatAmount;
    }
    if (m_configuration.SaveBest != SaveType::None) {
        m_intAmountBestSaved = m_intAmountBest;
        m_floatAmountBestSaved = m_floatAmountBest;
    }
}

} // namespace Brantel::GameStructure::GameItems::ObjectModel
