/*
 * Storage for the five screen-property numbers and the associations flag, with the conversion of a
 * stored number into a property number.
 */
#include "language/ScreenProperties.h"

#include <cmath>

#include "language/CurrentEnvironment.h"

namespace quovix {

double dblScreenPropertyXGP = 0;
double dblScreenPropertyYGP = 0;
double dblScreenPropertyColourGP = 0;
double dblScreenPropertyRadiusGP = 0;
double dblScreenPropertyAngleGP = 0;
bool blnPropertyAssociationsDoneGP = false;

// The value is rounded to a whole number first, so 2.6 names property 3 and 0.4 names none; NaN
// and infinities name none.
std::optional<std::int32_t> screenPropertyNumber(double screenProperty) {
    if (!std::isfinite(screenProperty)) return std::nullopt;
    const double whole = std::nearbyint(screenProperty);
    if (whole < 1 || whole > kMaxProperties) return std::nullopt;
    return static_cast<std::int32_t>(whole);
}

void resetScreenProperties() {
    dblScreenPropertyXGP = 0;
    dblScreenPropertyYGP = 0;
    dblScreenPropertyColourGP = 0;
    dblScreenPropertyRadiusGP = 0;
    dblScreenPropertyAngleGP = 0;
    blnPropertyAssociationsDoneGP = false;
}

}  // namespace quovix
