#pragma once
// Opens a web page when clicked. The address for this platform is AndroidUrl; the other two are
// kept for the platforms that use them. Only http, https and mailto addresses are opened.

#include "Brantel/UI/Buttons/Components/AbstractClasses/OnButtonClick.h"

#include <string>

namespace Brantel::UI::Buttons::Components {

class OnButtonClickLoadUrl : public AbstractClasses::OnButtonClick {
public:
    std::string AndroidUrl;
    std::string DesktopUrl;
    std::string IOsUrl;

    void OnClick() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::UI::Buttons::Components
