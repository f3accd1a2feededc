/*
 * Checks the framework's default localisation table for completeness. The table is loaded straight
 * from its CSV file, so no game manager or current language is involved. A list of keys, partly
 * written out and partly generated, is then looked up in each of the table's languages, and every
 * text is formatted with as many arguments as its callers are expected to supply. A missing
 * translation or a placeholder numbered too high therefore fails with its key and language.
 */
#include "Brantel/FrameworkResources.h"
#include "Brantel/Localisation/ObjectModel/LocalisationData.h"
#include "Brantel/Text/CompositeFormat.h"
#include "support/EngineTest.h"

using Brantel::Localisation::ObjectModel::LocalisationData;

namespace {

class DefaultTableTest : public Testing::EngineTest {};

TEST_F(DefaultTableTest, HoldsEveryFrameworkTextInFourLanguages)
{
    auto table = LocalisationData::LoadCsv(Brantel::FrameworkResourcesRoot() + "/Default/Localisation.csv");
    ASSERT_TRUE(table) << log().Dump();
    // An empty optional means that the table's self-check found nothing to complain about.
    EXPECT_EQ(table->InternalVerifyState(), std::nullopt);
    EXPECT_EQ(table->GetLanguageNames(), (std::vector<std::string>{"English", "French", "German", "Spanish"}));

    // Keys the framework's dialogs, game over, unlock flows, prizes, adverts and rating prompt ask for,
    // with the highest placeholder each text may use.
    std::vector<std::pair<std::string, int>> keys = {{"Language.LocalisedName", -1},
                                                     {"Button.Ok", -1},
                                                     {"Button.Cancel", -1},
                                                     {"Button.Yes", -1},
                                                     {"Button.No", -1},
                                                     {"GeneralMessage.Error.Title", -1},
                                                     {"GeneralMessage.Info.Title", -1},
                                                     {"GameOver.Achievement", 1},
                                                     {"GameOver.ScoreResult", 0},
                                                     {"GameOver.NewHighScore", -1},
                                                     {"GameOver.TargetCoins", 0},
                                                     {"GameOver.TargetCoinsGot", 0},
                                                     {"FreePrize.Title", -1},
                                                     {"FreePrize.Text1", 0},
                                                     {"FreePrize.Text2", -1},
                                                     {"FreePrize.NewPrize", 2},
                                                     {"Advertising.VideoAds.UnableToShow", -1},
                                                     {"Advertising.VideoAds.WatchForCoins.UnableToShow", -1},
                                                     {"Advertising.VideoAds.WatchForCoins.Skipped", -1},
                                                     {"Advertising.VideoAds.WatchForCoins.Finished", 0},
                                                     {"GameFeedback.FeedbackTitle", -1},
                                                     {"GameFeedback.RateTitle", -1},
                                                     {"GameFeedback.AssumeLike", 0},
                                                     {"GameFeedback.AssumeLikeOptionaliOS", 0},
                                                     {"GameFeedback.AssumeLikeOptionalAndroid", 0},
                                                     {"GameFeedback.Unsure.No", -1}};
    // Adds 4 kinds times 7 suffixes, or 28 keys such as "World.Unlock.New.Text2", to the 26 listed
    // above. The 54 keys in 4 languages make 216 texts to check. All generated keys may use
    // placeholders up to 2.
    for (const char* kind : {"Level", "World", "Character", "Player"})
        for (const char* suffix : {".Unlock.Title", ".Unlock.Confirm.Text1", ".Unlock.New.Text1", ".Unlock.New.Text2",
                                   ".Unlock.NotEnoughCoins", ".Unlock.Existing.Text1", ".Unlock.Existing.Text2"})
            keys.emplace_back(std::string(kind) + suffix, 2);

    // Holds one value for each placeholder from 0 to 2. The largest `highest` in the list must
    // stay below the size of this vector, or the range copied in the loop would run past its end.
    const std::vector<Brantel::Text::FormatArgument> arguments = {"A", "B", 3};
    for (const auto& [key, highest] : keys) {
        for (const std::string& language : table->GetLanguageNames()) {
            const std::optional<std::string> text = table->GetText(key, language);
            // Stops the test at the first absent or empty text, because the lines below
            // dereference the optional. Formatting errors use EXPECT, so the loop goes on and
            // reports them together.
            ASSERT_TRUE(text && !text->empty()) << key << " in " << language;
            std::string error;
            // Placeholders count from 0, so `highest` + 1 arguments are given: -1 gives none, 0
            // gives "A", and 2 gives all three. A text may use fewer than it is given, but one
            // that refers to a later placeholder fails to format.
            const std::vector<Brantel::Text::FormatArgument> given(arguments.begin(),
                                                                   arguments.begin() + (highest + 1));
            EXPECT_TRUE(Brantel::Text::CompositeFormat::TryFormat(*text, given, error))
                << key << " in " << language << ": " << error;
        }
    }
    // The literal is split because a hex escape takes in as many hex digits as follow it. Written
    // in one piece, the "a" of "ais" would be read as part of the escape.
    EXPECT_EQ(table->GetText("Language.LocalisedName", "French"), "Fran\xC3\xA7"
                                                                  "ais");
}

} // namespace
