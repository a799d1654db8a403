// A small laptop's screen, the smallest the Library must open whole on.

#include "TextsFitWalk.h"

namespace quovix::test {

const TextsScreen kTextsScreen{1366, 768};
const bool kTextsScreenSet = useTextsScreen(kTextsScreen);

}  // namespace quovix::test
