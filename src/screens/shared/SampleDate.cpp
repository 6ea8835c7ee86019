/*
 * Pins the sample previews' clock to 13:40 on now's day.
 */
#include "SampleDate.h"

#include "Calendar.h"

Moment sampleDate(Moment now)
{
    return Calendar::current().settingTime(13, 40, 0, now);
}
