#pragma once

#include "Moment.h"

// The moment the sample previews of onboarding and settings show: 13:40 today in the
// current calendar and time zone (the next existing time on a day where 13:40 does not
// exist, the first of two on a day where it repeats).
Moment sampleDate(Moment now);
