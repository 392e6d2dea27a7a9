/*
 * Defines the single zelProvider object that the header declares extern.
 */
#include "pelloro/logic/ZelProvider.h"

namespace pelloro {

const harnox::state::NotifierProvider<ZelController> zelProvider("zelProvider");

} // namespace pelloro
