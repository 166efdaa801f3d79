#pragma once

#include "Foundation/Localization/InvalidLocalizedText.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::EngineTranslationClient {

// The plain text component of the component's object; Errors::InvalidLocalizedText when it has none.
inline Ui::Text& TextOf(const Engine::Component& component) {
    auto text = component.Object().GetComponent<Ui::Text>();
    if (!text) throw Errors::InvalidLocalizedText::MissingTextOn(component.Object().Name());
    return *text;
}

}  // namespace Korvane::EngineTranslationClient
