#include "ui/UrlLink.hpp"

#include "platform/base/Log.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/Services.hpp"

namespace ellor {

PLATFORM_REGISTER(UrlLink, type) {
    type.Field("Url", &UrlLink::Url).Operation("OpenLink", &UrlLink::OpenLink);
}

void UrlLink::OpenLink() {
    // Scene data must never make the game start a program or open a local file.
    if (!platform::Services::IsWebUrl(Url)) {
        Logger().WarningOnce("UrlLink:" + Url,
                             "UrlLink: \"" + Url + "\" is not an http or https address; not opened");
        return;
    }
    Context().Platform().OpenUrl(Url);
}

} // namespace ellor
