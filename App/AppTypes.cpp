/*
 * Passes one registry to the RegisterType function of each component class included here, and each
 * class then adds its own description to it. The list is written by hand, with no automatic
 * discovery of classes. Results gather in the caller's registry, and this code keeps no state of
 * its own.
 */
#include "App/AppTypes.h"

#include "App/AdMobBanner.h"
#include "App/AdMobInterstitial.h"
#include "App/HideAdmobBanner.h"
#include "App/Plugins/ButtonSoundsEditor/ButtonClickSound.h"
#include "App/ChangeMultiMaterialsButton.h"
#include "App/ClickObjectToChangeColor.h"
#include "App/ColorPickerItems.h"
#include "App/FrameModel.h"
#include "App/ModelPicture.h"
#include "App/LaunchURL.h"
#include "App/LoadSceneButton.h"
#include "App/MoveObjectYAxis.h"
#include "App/MusicAcrossScenes.h"
#include "App/Open_Panel.h"
#include "App/OrientationLayout.h"
#include "App/PauseAudio.h"
#include "App/QuitApplication.h"
#include "App/RememberPainting.h"
#include "App/RotateObject.h"
#include "App/SelfDestruct.h"
#include "App/ShadowUnderModel.h"
#include "App/SoundManager.h"
#include "App/TimerChangeScene.h"

// A new component needs both an include above and a call here; with the include alone it compiles
// but this function does not register it.
void RegisterAppTypes(Engine::TypeRegistry& registry)
{
    ChangeMultiMaterialsButton::RegisterType(registry);
    ClickObjectToChangeColor::RegisterType(registry);
    ColorPickerItems::RegisterType(registry);
    MoveObjectYAxis::RegisterType(registry);
    RotateObject::RegisterType(registry);
    TimerChangeSceneBase::RegisterType(registry);
    SelfDestruct::RegisterType(registry);
    SoundManager::RegisterType(registry);
    PauseAudio::RegisterType(registry);
    Open_Panel::RegisterType(registry);
    LaunchURL::RegisterType(registry);
    QuitApplication::RegisterType(registry);
    LoadSceneButton::RegisterType(registry);
    AdMobBanner::RegisterType(registry);
    AdMobInterstitial::RegisterType(registry);
    HideAdmobBanner::RegisterType(registry);
    RememberPainting::RegisterType(registry);
    MusicAcrossScenes::RegisterType(registry);
    FrameModel::RegisterType(registry);
    OrientationLayout::RegisterType(registry);
    ShadowUnderModel::RegisterType(registry);
    ModelPicture::RegisterType(registry);
    // The only class here reached through a namespace path, which has to match its declaration.
    Assets::Plugins::ButtonSoundsEditor::ButtonClickSound::RegisterType(registry);
}
