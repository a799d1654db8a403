// The desktop the program is tried on.

#include "TextsFitWalk.h"

namespace quovix::test {

const TextsScreen kTextsScreen{1600, 1000};
const bool kTextsScreenSet = useTextsScreen(kTextsScreen);

}  // namespace quovix::test
