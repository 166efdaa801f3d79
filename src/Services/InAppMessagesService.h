#pragma once

#include "Platform/Rx/Rx.h"
#include "Services/Dtos/InAppMessage.h"

namespace Korvane::Tallorin::Services {

// Where in-app messages would come from; nothing implements it yet, and no part of the game fills a message.
class InAppMessagesService {
public:
    virtual ~InAppMessagesService() = default;
    virtual void RequestInAppMessages() = 0;
    virtual Rx::Observable<Dtos::InAppMessage> OnMessageReceived() = 0;
};

}  // namespace Korvane::Tallorin::Services
