#pragma once
// The subscription mode a message class may ask of the components that react to it. A message
// class declares it as a static member:
//     static constexpr RunOnMessageAttribute runOnMessageAttribute{SubscribeTypeOptions::AwakeDestroy};
// Without one, components listen while they are enabled.

#include <concepts>
#include <cstdint>

namespace Brantel::Messaging::Components::AbstractClasses {

/// When a run-on-message component adds and removes its listener.
enum class SubscribeTypeOptions : int32_t {
    AwakeDestroy = 0, ///< added at creation, removed on destruction
    StartDestroy = 1, ///< added when first enabled, before the first frame; removed on destruction
    EnableDisable = 2, ///< added every time the component is enabled, removed every time it is disabled
};

struct RunOnMessageAttribute {
    SubscribeTypeOptions SubscribeType = SubscribeTypeOptions::EnableDisable;
};

/// The mode a component listening for T takes: T's declared attribute, else EnableDisable.
template <class T>
constexpr SubscribeTypeOptions SubscribeTypeFor()
{
    if constexpr (requires {
                      {
                          T::runOnMessageAttribute.SubscribeType
                          } -> std::convertible_to<SubscribeTypeOptions>;
                  })
        return T::runOnMessageAttribute.SubscribeType;
    else
        return SubscribeTypeOptions::EnableDisable;
}

} // namespace Brantel::Messaging::Components::AbstractClasses
