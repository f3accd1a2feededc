/*
 * Pins the name and text of the messages about resolution, orientation, volume, language and
 * updates. A table pairs a message with its expected strings, and a loop compares them through the
 * base class, so a changed wording or swapped old and new values shows up.
 */
#include "Brantel/Audio/Messages/BackgroundVolumeChangedMessage.h"
#include "Brantel/Audio/Messages/EffectVolumeChangedMessage.h"
#include "Brantel/GameStructure/Game/Messages/DeviceOrientationChangedMessage.h"
#include "Brantel/GameStructure/Game/Messages/ResolutionChangedMessage.h"
#include "Brantel/GameStructure/GameItems/Messages/UpdateMessage.h"
#include "Brantel/Localisation/Messages/LocalisationChangedMessage.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Brantel;

TEST(MessageTextTest, EachMessageHasItsFixedStringFormAndShortName)
{
    struct Case {
        std::shared_ptr<Messaging::BaseMessage> message;
        std::string name;
        std::string text;
    };
    using Engine::DeviceOrientation;
    // Vector parts are written with one decimal, 600 as 600.0, while volumes drop trailing zeros,
    // 1.0f as 1. The sample fractions .5 and .25 are exact in binary, so rounding cannot disturb
    // the texts. The language message does not start with its own name, and a plain UpdateMessage
    // has nothing but its name.
    const Case cases[] = {
        {std::make_shared<GameStructure::Game::Messages::ResolutionChangedMessage>(Engine::Vector2(800, 600),
                                                                                   Engine::Vector2(1024, 768.5f)),
         "ResolutionChangedMessage", "ResolutionChangedMessage Old: (800.0, 600.0), New: (1024.0, 768.5)"},
        {std::make_shared<GameStructure::Game::Messages::DeviceOrientationChangedMessage>(
             DeviceOrientation::LandscapeLeft, DeviceOrientation::Portrait),
         "DeviceOrientationChangedMessage", "DeviceOrientationChangedMessage Old: LandscapeLeft, New: Portrait"},
        {std::make_shared<Audio::Messages::BackgroundVolumeChangedMessage>(1.0f, 0.5f),
         "BackgroundVolumeChangedMessage", "BackgroundVolumeChangedMessage Old: 1, New: 0.5"},
        {std::make_shared<Audio::Messages::EffectVolumeChangedMessage>(0.25f, 0.0f), "EffectVolumeChangedMessage",
         "EffectVolumeChangedMessage Old: 0.25, New: 0"},
        // The constructor takes the new language first.
        {std::make_shared<Localisation::Messages::LocalisationChangedMessage>("French", "English"),
         "LocalisationChangedMessage", "Old Localisation English, New Localisation French"},
        {std::make_shared<GameStructure::GameItems::Messages::UpdateMessage>(), "UpdateMessage", "UpdateMessage"},
    };
    for (const Case& c : cases) {
        // Called through a pointer to BaseMessage, so the strings have to come from the derived
        // classes by virtual dispatch.
        EXPECT_EQ(c.message->Name(), c.name);
        EXPECT_EQ(c.message->ToString(), c.text);
    }
}
