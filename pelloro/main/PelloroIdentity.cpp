/*
 * Builds the product's identity from fixed values, except the home address, which is looked up on
 * every call.
 */
#include "PelloroIdentity.h"

namespace pelloro {

harnox::AppSpec pelloroIdentity()
{
    return harnox::AppSpec{
        .id = "pelloro",
        .name = "Pelloro",
        .version = "0.1.0",
        .company = "Harnox",
        .homeUrl = harnox::configuredHomeUrl(),
        .defaultSize = {1100, 760},
        .minSize = {680, 480},
    };
}

} // namespace pelloro
