/*
 * Defines the two log categories that the header declares.
 */
#include "AppLog.h"

Q_LOGGING_CATEGORY(lifecycleLog, VELOTIDE_APP_GROUP ".lifecycle")
Q_LOGGING_CATEGORY(widgetsLog, VELOTIDE_APP_GROUP ".widgets")
