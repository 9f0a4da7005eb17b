/*
 * Multiplies a colour by the context's tint, then desaturates it if the context asks for that.
 */
#include "platform/ui/Graphic.hpp"

#include "platform/ui/UiColor.hpp"

namespace platform {

Color Graphic::Final(Color base, const UiDrawContext& context) {
    Color c = Multiply(base, context.tint);
    return context.desaturate > 0 ? Desaturate(c, context.desaturate) : c;
}

} // namespace platform
